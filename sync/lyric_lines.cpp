/*
 * Reads the lyric lines from the lyrics area and marks one by selecting it.
 */
#include "main_window/win_main.h"
#include "sync/lyric_lines_text.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/window_building.h"

using toolkit::Need;

std::vector<std::string> winMain::GetLyricLines() {
  return lyricsync::LyricLines(Need(txtLyrics()).Text());
}

void winMain::HighlightUpcomingLine(std::int64_t index) {
  // Cleared first, so an index without a line leaves no mark.
  ClearHighlight();
  toolkit::DesktopTextArea& lyrics = Need(txtLyrics());
  if (const auto range = lyricsync::LyricLineRange(lyrics.Text(), index)) {
    lyrics.SetSelectionStart(range->start);
    lyrics.SetSelectionLength(range->length);
  }
}

void winMain::ClearHighlight() { Need(txtLyrics()).SetSelectionLength(0); }
