/*
 * Fills the lyrics area from a chosen file or the clipboard, and copies its text out. A loaded
 * text is converted to LF and checked against the bounds before the window is touched, so a failed
 * load leaves the old lyrics and stamps in place.
 */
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
    // The read stops past the bound: a huge file is refused at once.
    stream->MaximumLength = lyricsync::kMostLyricsBytes;
    text = toolkit::ShownLineBreaksToLF(stream->ReadAll());
    stream->Close();
    // Thrown inside the try, so a text past the bounds ends like a failed read: one message and an
    // early return.
    if (const auto why = LyricsTextBound(text)) throw toolkit::IOException(*why);
  } catch (const toolkit::RuntimeException& error) {
    toolkit::MessageBox("Unable to load text file: " + error.Message());
    return;
  }

  toolkit::DesktopTextArea& lyrics = Need(txtLyrics());
  lyrics.SetText(std::move(text));
  // The stamps belong to the old lines, so they go too, and playback stops. ResetSyncState would
  // also rebuild the preview at once, which is put off below.
  ClearSyncState();
  // The new lyrics are drawn first: the preview of a long text takes about as
  // long again to build and show.
  lyrics.AfterNextDraw([this] { UpdatePreview(); });
}

std::optional<std::string> winMain::LyricsTextBound(std::string_view text) {
  return lyricsync::LyricsTextPastBounds(text);
}

void winMain::btnCopyLyricsText_Pressed(DesktopCustomButton*) {
  const std::string text = Need(txtLyrics()).Text();
  // The trimmed copy only decides whether there is anything to copy; the clipboard gets the text
  // with its outer blanks.
  if (toolkit::Trim(text).empty()) return;

  toolkit::Clipboard clipboard;
  clipboard.SetText(text);
  clipboard.Close();
  toolkit::MessageBox("Lyrics text copied to clipboard");
}

bool winMain::txtLyrics_MouseDown(toolkit::DesktopTextArea*, std::int64_t, std::int64_t) {
  // A contextual click returns true even when the clipboard holds no text to paste.
  if (!toolkit::IsContextualClick()) return false;

  toolkit::Clipboard clipboard;
  if (clipboard.TextAvailable()) Need(txtLyrics()).Paste();
  clipboard.Close();
  return true;
}
