#pragma once

#include <string>
#include <vector>

#include "sync/stamp_time.h"

// The SRT text of a session's stamps, built without a window.
namespace lyricsync {

// "hh:mm:ss,mmm": the time rounded to the nearest millisecond (a half up)
// before it is split, so the carry reaches the larger units. Negative times
// read 00:00:00,000; hours take as many digits as they need.
std::string FormatSrtTimestamp(double seconds);

// One cue per snapshot entry: number, "start --> end", text, empty line. A
// cue ends where the next starts, 0.5 s after its start when the next has the
// same time, 3 s after its start when it is the last; both stamps written
// by `write_stamp`. Empty without stamps.
std::string BuildSrtText(const std::vector<double>& snapshot_seconds,
                         const std::vector<std::string>& snapshot_texts,
                         const StampWriter& write_stamp = FormatSrtTimestamp);

}  // namespace lyricsync
