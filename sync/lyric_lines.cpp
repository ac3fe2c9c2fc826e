#include "main_window/win_main.h"
#include "sync/lyric_lines_text.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/exceptions.h"

namespace {
toolkit::DesktopTextArea& Lyrics(toolkit::DesktopTextArea* area) {
  if (area == nullptr) throw toolkit::NilObjectException("The window has no lyrics area.");
  return *area;
}
}  // namespace

std::vector<std::string> winMain::GetLyricLines() {
  return lyricsync::LyricLines(Lyrics(txtLyrics()).Text());
}

void winMain::HighlightUpcomingLine(std::int64_t index) {
  ClearHighlight();
  toolkit::DesktopTextArea& lyrics = Lyrics(txtLyrics());
  if (const auto range = lyricsync::LyricLineRange(lyrics.Text(), index)) {
    lyrics.SetSelectionStart(range->start);
    lyrics.SetSelectionLength(range->length);
  }
}

// Without a lyrics area there is no highlight to clear.
void winMain::ClearHighlight() {
  if (toolkit::DesktopTextArea* lyrics = txtLyrics()) lyrics->SetSelectionLength(0);
}
