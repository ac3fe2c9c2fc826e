#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

class DesktopWindow;

// --- Run-time start and end ---------------------------------------------

void RuntimeInit(int argc, char** argv, char** envp);

struct InitializerEntry {
  std::string name;
  std::function<void()> run;
};
// Runs the framework's own initialisers, then the program's entries in order.
void RuntimePerformInitializers(const std::vector<InitializerEntry>& program_entries);
void RuntimePerformFinalizers();
// The process exit status: the code the application quit with, or 1 after a
// failure that nothing caught.
int RuntimeExit();

// The helper through which the run-time calls a function of the program and
// receives a failure as an object instead of a pending exception.
using ExceptionHelper = std::exception_ptr (*)(void (*function)(void*), void* argument);
std::exception_ptr _CallFunctionWithExceptionHandling(void (*function)(void*), void* argument);
void _RuntimeSetExceptionHelper(ExceptionHelper helper);
void _RuntimeDeclareFrameworkVersion(double version);

// --- Early start-up -------------------------------------------------------

void _SetSupportsHiDPI(bool on);
void _EnableDarkModeSupport();
void _RuntimeInitExternalClasses();

// One member of a plug-in class, bound at start-up to the library that
// provides it.
struct PluginRow {
  std::string signature;
  std::string plugin_id;
  std::string library;
  void* entry = nullptr;
};
// Binds every row: the library must have been loaded with the executable and
// must provide the member.
void _InitPluginEntrypoints(std::vector<PluginRow>& table);
// Libraries register the members they provide, by signature.
void RegisterPluginLibrary(const std::string& library,
                           std::vector<std::pair<std::string, void*>> members);
// Whether _InitPluginEntrypoints has bound rows of this library.
bool PluginLibraryBound(const std::string& library);

void _NormalizeLinuxControlSizes();

// --- GUI framework --------------------------------------------------------

// Initialises GTK and calls `late_startup` once. A failure of the callback is
// returned, not raised.
std::exception_ptr _RunFrameworkInitialization(const std::function<void()>& late_startup);
// Initialises GTK for a process that does not go through start-up (tests).
void InitializeFrameworkForTests();
void _RuntimeRun();
void RequestQuit(int code);
int QuitCode();
bool QuitRequested();

// Reports an exception that nothing caught: standard error, and a message
// box when GTK is up. Counts the report.
void _UnhandledException(const std::exception_ptr& error);
int UnhandledExceptionReports();

// Runs an event handler at the toolkit's boundary: an escaping exception is
// shown in a message box with its class and message, and the program goes on.
void Guard(const std::function<void()>& handler);
bool GuardBool(const std::function<bool()>& handler);
std::string DescribeException(const std::exception_ptr& error);

// Windows the framework holds.
void RegisterWindow(std::shared_ptr<DesktopWindow> window);
// Lets a window go once the current event is done with it.
void ReleaseWindow(DesktopWindow* window);
std::vector<std::shared_ptr<DesktopWindow>> HeldWindows();

// --- Start-up trace, for tests ---------------------------------------------

// Each start-up step is named to the observer, when one is set. None is set
// in the program: its tests' build sets one to follow the steps.
using StartupObserver = void (*)(const std::string& step);
void SetStartupObserver(StartupObserver observer);
void StartupTrace(const std::string& step);

}  // namespace toolkit
