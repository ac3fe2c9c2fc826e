/*
 * Exports the window's stamps as SRT: takes a snapshot, then has the text builder write every time
 * through the window's own FormatSRTTimestamp.
 */
#include "main_window/win_main.h"
#include "sync/srt_text.h"

std::string winMain::BuildSRTContent() {
  std::vector<double> seconds;
  std::vector<std::string> texts;
  GetTimestampSnapshot(seconds, texts);
  return lyricsync::BuildSrtText(seconds, texts,
                                 [this](double stamp) { return FormatSRTTimestamp(stamp); });
}

std::string winMain::FormatSRTTimestamp(double seconds) {
  return lyricsync::FormatSrtTimestamp(seconds);
}
