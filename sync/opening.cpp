#include <cstddef>
#include <string>

#include "main_window/win_main.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/exceptions.h"
#include "toolkit/folder_item.h"
#include "toolkit/text.h"
#include "toolkit/text_streams.h"
#include "toolkit/window_building.h"

using toolkit::Need;

namespace {

// How much of each line is kept. A text field holds less than 64 KiB of
// text (GTK keeps at most 65534 bytes), so nothing further into a line could
// show; the rest of a longer first line is read past, unkept, to the author.
constexpr std::size_t kSettingsLineBytes = 64 * 1024;

// The settings file in the working directory, or nothing. A working
// directory that has gone away counts as one without the file.
toolkit::FolderItemRef SettingsFile() {
  try {
    return toolkit::CurrentWorkingDirectory()->Child("Settings.txt", true);
  } catch (const toolkit::IOException&) {
    return nullptr;
  }
}

}  // namespace

void winMain::Event_Opening() {
  ResetSyncState();
  Need(txtPreview()).SetText("");

  const toolkit::FolderItemRef settings = SettingsFile();
  if (settings == nullptr || !settings->Exists()) return;

  // The settings only pre-fill two fields: a file that can't be read is
  // passed over without a word. The fields are found first, so that a window
  // lacking one says so instead of passing for a file that can't be read.
  toolkit::DesktopTextField& artist = Need(txtArtist());
  toolkit::DesktopTextField& author = Need(txtAuthor());
  try {
    const auto stream = toolkit::TextInputStream::Open(settings);
    stream->Encoding = "UTF-8";
    artist.SetText(toolkit::ReplaceLineEndings(stream->ReadLine(kSettingsLineBytes), ""));
    author.SetText(toolkit::ReplaceLineEndings(stream->ReadLine(kSettingsLineBytes), ""));
    stream->Close();
  } catch (const toolkit::RuntimeException&) {
    // Unreadable: the fields keep what they were given so far.
  }
}
