#pragma once

#include <string>
#include <vector>

#include "sync/stamp_time.h"

// The LRC text of a session's stamps, built without a window.
namespace lyricsync {

// "[mm:ss.xx]": the time rounded to the nearest hundredth first, then split
// into minutes and seconds, so 59.996 s reads [01:00.00]. Negative times
// read [00:00.00]; minutes take as many digits as they need.
std::string FormatLrcTimestamp(double seconds);

// Copies the stamp list into `out_seconds` and `out_texts`, ordered by time,
// each text kept beside its time. Equal times keep their stamping order.
void StampSnapshot(const std::vector<double>& seconds, const std::vector<std::string>& texts,
                   std::vector<double>& out_seconds, std::vector<std::string>& out_texts);

// The four metadata fields as typed; the builder trims them.
struct LrcMetadata {
  std::string title;
  std::string artist;
  std::string album;
  std::string author;
};

// Tag lines, an empty line after them when there is one, a stamped line per
// snapshot entry (its stamp written by `write_stamp`), then "[00:00.00]" +
// each lyric line whose text was never stamped. Lines joined with LF, nothing
// after the last one.
std::string BuildLrcText(const LrcMetadata& metadata, const std::vector<double>& snapshot_seconds,
                         const std::vector<std::string>& snapshot_texts,
                         const std::vector<std::string>& lyric_lines,
                         const StampWriter& write_stamp = FormatLrcTimestamp);

}  // namespace lyricsync
