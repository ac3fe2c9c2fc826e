/*
 * Builds SRT text from two parallel lists, start times and texts, working out where each cue ends
 * from the start that follows it.
 */
#include "sync/srt_text.h"

#include <cinttypes>
#include <cstdint>
#include <cstdio>

#include "sync/stamp_time.h"
#include "toolkit/text.h"

namespace lyricsync {

std::string FormatSrtTimestamp(double seconds) {
  // The cast drops the fraction, so adding 0.5 rounds: 59.9996 s gives 60000.1, cut to 60000,
  // which reads 00:01:00,000.
  const auto ms = static_cast<std::int64_t>(StampableSeconds(seconds) * 1000.0 + 0.5);
  const std::int64_t hours = ms / 3600000;
  const std::int64_t minutes = (ms % 3600000) / 60000;
  const std::int64_t secs = (ms % 60000) / 1000;
  const std::int64_t millis = ms % 1000;
  char out[64];
  std::snprintf(out, sizeof out, "%02" PRId64 ":%02" PRId64 ":%02" PRId64 ",%03" PRId64, hours,
                minutes, secs, millis);
  return out;
}

std::string BuildSrtText(const std::vector<double>& snapshot_seconds,
                         const std::vector<std::string>& snapshot_texts,
                         const StampWriter& write_stamp) {
  if (snapshot_seconds.empty()) return std::string();
  std::vector<std::string> lines;
  lines.reserve(snapshot_seconds.size() * 4);
  for (std::size_t i = 0; i < snapshot_seconds.size(); ++i) {
    const double start = snapshot_seconds[i];
    double end;
    if (i + 1 == snapshot_seconds.size()) {
      end = start + 3.0;
    } else {
      const double next = snapshot_seconds[i + 1];
      // Starts of 4.2, 4.2 and 7.2 end the first cue at 4.7 and the second at 7.2.
      end = start < next ? next : start + 0.5;
    }
    lines.push_back(std::to_string(i + 1));
    lines.push_back(write_stamp(start) + " --> " + write_stamp(end));
    // Needs a text for every time; the index is not checked.
    lines.push_back(snapshot_texts[i]);
    lines.emplace_back();
  }
  return toolkit::Join(lines, toolkit::EndOfLine);
}

}  // namespace lyricsync
