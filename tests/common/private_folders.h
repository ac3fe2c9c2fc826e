#pragma once

#include <string>

// Each test program runs in folders of its own: HOME, the XDG base folders
// and TMPDIR point into one fresh folder, made at start and removed at exit,
// so that nothing a test does (the file chooser's recently used list, the
// media library's cache, scratch files) reaches the user's own folders or
// stays behind, whether the program runs from the test script or by hand.
namespace private_folders {

// Sets up the folders and points the environment at them; call it first
// thing in main. A test program started by another one (a child test, the
// program under test) inherits the folders and leaves them alone.
void Use();

// A new folder named PREFIX-XXXXXX under `parent`, by default under the
// private temporary folder.
std::string MakeTempFolder(const std::string& prefix, const std::string& parent = {});

// Marks a folder that lives as long as the test program, to be removed when
// it ends, before the check below.
void RemoveAtEnd(const std::string& folder);

// Ends the run: names whatever the tests left in the temporary folder and
// then removes the private folders. Returns `status`, or 1 when something was
// left behind.
int Finish(int status);

// Removes the private folders from a signal handler that is about to end the
// process (the tests' watchdog): only async-signal-safe calls.
void RemoveFromSignalHandler();

}  // namespace private_folders
