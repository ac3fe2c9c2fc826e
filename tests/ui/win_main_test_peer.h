#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "main_window/win_main.h"
#include "toolkit/desktop_text_area.h"

// The tests' window onto winMain's private session state. One definition for
// the whole test program: include this header, never define the struct again.
struct winMainTestPeer {
  static std::int64_t CurrentLine(const class winMain& w) { return w.mCurrentLine; }
  static bool IsPlaying(const class winMain& w) { return w.mIsPlaying; }
  static std::uint64_t StartTicks(const class winMain& w) { return w.mPlaybackStartTicks; }
  static double ElapsedSeconds(const class winMain& w) { return w.mElapsedSeconds; }
  static std::shared_ptr<toolkit::FolderItem> AudioFile(const class winMain& w) { return w.mAudioFile; }
  static std::shared_ptr<toolkit::Movie> LoadedMovie(const class winMain& w) { return w.mLoadedMovie; }
  static const std::vector<double>& StampSeconds(const class winMain& w) { return w.mTimestampSeconds; }
  static const std::vector<std::string>& StampTexts(const class winMain& w) { return w.mTimestampLyrics; }

  // Puts stamps in place as a session would have left them.
  static void SetStamps(class winMain& w, std::vector<double> seconds, std::vector<std::string> texts) {
    // Both lists are taken as given, with no check that their lengths match.
    w.mTimestampSeconds = std::move(seconds);
    w.mTimestampLyrics = std::move(texts);
    // The count comes from the member, since seconds has been moved from by now; three stamps
    // leave the current line at 3, just past the last stamped one.
    w.mCurrentLine = static_cast<std::int64_t>(w.mTimestampSeconds.size());
  }

  static std::string BuildLRCContent(class winMain& w) { return w.BuildLRCContent(); }
  static std::string BuildSRTContent(class winMain& w) { return w.BuildSRTContent(); }
  static std::vector<std::string> GetLyricLines(class winMain& w) { return w.GetLyricLines(); }
  static void HighlightUpcomingLine(class winMain& w, std::int64_t index) {
    w.HighlightUpcomingLine(index);
  }
  // What Load Lyrics Text does with the text it read, bounds aside.
  static void ShowLoadedLyrics(class winMain& w, const std::string& text) {
    w.txtLyrics()->SetText(text);
    w.ClearSyncState();
    w.txtLyrics()->AfterNextDraw([&w] { w.UpdatePreview(); });
  }
  static double CurrentPlaybackSeconds(class winMain& w) { return w.CurrentPlaybackSeconds(); }
  static void SetClock(class winMain& w, bool playing, std::uint64_t start_ticks) {
    w.mIsPlaying = playing;
    w.mPlaybackStartTicks = start_ticks;
  }
};
