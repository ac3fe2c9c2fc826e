#include <string>

#include "main_window/win_main.h"
#include "model/file_type_group1.h"
#include "sync/lyric_lines_text.h"
#include "toolkit/clipboard.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/message_box.h"
#include "toolkit/text.h"
#include "toolkit/text_streams.h"
#include "toolkit/window_building.h"

using toolkit::Need;

namespace {

// The most text the lyrics area and the preview stay responsive with (see
// docs/performance.md). Past 256 KB of very short lines a Space press takes
// longer than 50 ms; GTK lays out a whole line to place the highlight, so
// each press costs a few microseconds per character of the line it marks, and
// drawing a line of tens of thousands of characters takes seconds.
constexpr std::size_t kMostLyricsBytes = 256 * 1024;
constexpr std::int64_t kMostLyricsLineCharacters = 256;

}  // namespace

void winMain::btnLoadText_Pressed(DesktopCustomButton*) {
  toolkit::OpenFileDialog dialog;
  dialog.Title = "Load Lyrics Text";
  dialog.PromptText = "Choose a text file containing the lyrics";
  dialog.Filter = FileTypeGroup1::TextLyrics()->Operator_Convert();
  const toolkit::FolderItemRef file = dialog.ShowModal();
  if (file == nullptr) return;

  std::string text;
  try {
    const auto stream = toolkit::TextInputStream::Open(file);
    stream->Encoding = "UTF-8";
    stream->MaximumLength = kMostLyricsBytes;
    text = stream->ReadAll();
    stream->Close();
    if (const auto line = lyricsync::FirstLineLongerThan(text, kMostLyricsLineCharacters)) {
      throw toolkit::IOException("Line " + std::to_string(*line) + " is longer than " +
                                 std::to_string(kMostLyricsLineCharacters) + " characters.");
    }
  } catch (const toolkit::RuntimeException& error) {
    toolkit::MessageBox("Unable to load text file: " + error.Message());
    return;
  }

  toolkit::DesktopTextArea& lyrics = Need(txtLyrics());
  lyrics.SetText(toolkit::ReplaceLineEndings(text, "\n"));
  ClearSyncState();
  // The new lyrics are drawn first: the preview of a long text takes about as
  // long again to build and show.
  lyrics.AfterNextDraw([this] { UpdatePreview(); });
}

void winMain::btnCopyLyricsText_Pressed(DesktopCustomButton*) {
  const std::string text = Need(txtLyrics()).Text();
  if (toolkit::Trim(text).empty()) return;

  toolkit::Clipboard clipboard;
  clipboard.SetText(text);
  clipboard.Close();
  toolkit::MessageBox("Lyrics text copied to clipboard");
}

bool winMain::txtLyrics_MouseDown(toolkit::DesktopTextArea*, std::int64_t, std::int64_t) {
  if (!toolkit::IsContextualClick()) return false;

  toolkit::Clipboard clipboard;
  if (clipboard.TextAvailable()) Need(txtLyrics()).Paste();
  clipboard.Close();
  return true;
}
