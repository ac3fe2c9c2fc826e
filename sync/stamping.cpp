/*
 * Stamps the lyric lines one after another as space is pressed during playback. mCurrentLine is
 * the index of the next line to stamp; each stamp adds one entry to both parallel lists and moves
 * it on by one.
 */
#include "main_window/win_main.h"
#include "toolkit/clock.h"
#include "toolkit/message_box.h"

double winMain::CurrentPlaybackSeconds() {
  if (!mIsPlaying) return mElapsedSeconds;
  if (mPlaybackStartTicks == 0) return mElapsedSeconds;
  const double reading = toolkit::Microseconds();
  // The clock counts microseconds: a reading 2500000 past the origin adds 2.5 s.
  return mElapsedSeconds + (reading - static_cast<double>(mPlaybackStartTicks)) / 1000000.0;
}

void winMain::EnsureFirstLineTimestamp() {
  if (mCurrentLine != 0) return;
  std::vector<std::string> lines = GetLyricLines();
  if (lines.empty()) return;
  mTimestampSeconds.push_back(0.0);
  mTimestampLyrics.push_back(lines[0]);
  mCurrentLine = 1;
  UpdatePreview();
}

void winMain::RecordTimestamp() {
  if (!mIsPlaying) return;
  std::vector<std::string> lines = GetLyricLines();
  if (lines.empty()) return;
  const std::int64_t k = mCurrentLine;
  // With three lines the valid indexes are 0 to 2, so k = 3 means all are done.
  if (k >= static_cast<std::int64_t>(lines.size())) {
    toolkit::MessageBox("All lyric lines are already timestamped.");
    return;
  }
  const double seconds = CurrentPlaybackSeconds();
  mTimestampSeconds.push_back(seconds);
  mTimestampLyrics.push_back(lines[static_cast<std::size_t>(k)]);
  mCurrentLine = k + 1;
  UpdatePreview();
  HighlightUpcomingLine(k);
}

bool winMain::HandleSpaceKey(const std::string& key) {
  if (key == " " && mIsPlaying) {
    RecordTimestamp();
    // The key counts as handled even when no line was left to stamp.
    return true;
  }
  return false;
}

bool winMain::txtLyrics_KeyDown(toolkit::DesktopTextArea*, std::string key) {
  return HandleSpaceKey(key);
}

bool winMain::Event_KeyDown(std::string key) { return HandleSpaceKey(key); }
