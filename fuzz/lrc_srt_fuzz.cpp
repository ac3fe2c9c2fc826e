// The stamp snapshot and the LRC and SRT builders over arbitrary stamp lists,
// texts and times (NaN, infinities, huge and negative values included).
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <unordered_set>
#include <vector>

#include "fuzz_checks.h"
#include "sync/lrc_text.h"
#include "sync/srt_text.h"
#include "toolkit/text.h"

namespace {

bool Digits(std::string_view s, std::size_t at, std::size_t n) {
  if (at + n > s.size()) return false;
  for (std::size_t i = at; i < at + n; ++i) {
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

// "[m..m:ss.xx]" with two or more minute digits and seconds below 60; its
// value in hundredths, or -1 when malformed.
std::int64_t LrcStampValue(std::string_view s) {
  if (s.size() < 10 || s.front() != '[' || s.back() != ']') return -1;
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon < 3 || !Digits(s, 1, colon - 1)) return -1;
  if (s.size() != colon + 7 || !Digits(s, colon + 1, 2) || s[colon + 3] != '.' ||
      !Digits(s, colon + 4, 2)) {
    return -1;
  }
  const std::int64_t secs = std::stoll(std::string(s.substr(colon + 1, 2)));
  if (secs >= 60) return -1;
  if (colon - 1 > 15) return -1;  // minutes far past the clamp
  const std::int64_t minutes = std::stoll(std::string(s.substr(1, colon - 1)));
  return (minutes * 60 + secs) * 100 + std::stoll(std::string(s.substr(colon + 4, 2)));
}

// "h..h:mm:ss,mmm" with minutes and seconds below 60; milliseconds or -1.
std::int64_t SrtStampValue(std::string_view s) {
  const std::size_t colon = s.find(':');
  if (colon == std::string_view::npos || colon < 2 || colon > 15 || !Digits(s, 0, colon)) return -1;
  if (s.size() != colon + 10 || !Digits(s, colon + 1, 2) || s[colon + 3] != ':' ||
      !Digits(s, colon + 4, 2) || s[colon + 6] != ',' || !Digits(s, colon + 7, 3)) {
    return -1;
  }
  const std::int64_t minutes = std::stoll(std::string(s.substr(colon + 1, 2)));
  const std::int64_t secs = std::stoll(std::string(s.substr(colon + 4, 2)));
  if (minutes >= 60 || secs >= 60) return -1;
  const std::int64_t hours = std::stoll(std::string(s.substr(0, colon)));
  return ((hours * 60 + minutes) * 60 + secs) * 1000 + std::stoll(std::string(s.substr(colon + 7, 3)));
}

double PickTime(FuzzedDataProvider& in) {
  static const double special[] = {
      std::numeric_limits<double>::quiet_NaN(), -std::numeric_limits<double>::quiet_NaN(),
      std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
      std::numeric_limits<double>::max(), std::numeric_limits<double>::lowest(),
      std::numeric_limits<double>::denorm_min(), -0.0, 0.0, 59.995, 59.996, 59.9949999, 3599.9995,
      1.0e13, 1.0e13 + 1, 9.2e16, 9.3e18, -1.0e-9, 0.005, 0.0049999, 0.0005};
  switch (in.ConsumeIntegralInRange<int>(0, 3)) {
    case 0: return special[in.ConsumeIntegralInRange<std::size_t>(0, std::size(special) - 1)];
    case 1: return std::bit_cast<double>(in.ConsumeIntegral<std::uint64_t>());
    case 2: return in.ConsumeFloatingPointInRange<double>(-10.0, 7200.0);
    default: return in.ConsumeIntegralInRange<int>(0, 720000) / 100.0;
  }
}

// A stamp text or a lyric line: one line of text, as the lyrics give them.
std::string PickLine(FuzzedDataProvider& in) {
  std::string s = in.ConsumeRandomLengthString(40);
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\r', ' ');
  return s;
}

void CheckLrcStamp(double t) {
  const std::string stamp = lyricsync::FormatLrcTimestamp(t);
  const std::int64_t value = LrcStampValue(stamp);
  FUZZ_CHECK(value >= 0, "malformed LRC stamp " + stamp + " for " + std::to_string(t));
  if (!(t > 0)) {
    FUZZ_CHECK(stamp == "[00:00.00]", "no-time stamp " + stamp);
  } else if (t < 1.0e9) {
    FUZZ_CHECK(std::fabs(value / 100.0 - t) <= 0.005 + 1e-9 * t,
               "LRC stamp " + stamp + " is not " + std::to_string(t) + " to the hundredth");
  }
}

void CheckSrtStamp(double t) {
  const std::string stamp = lyricsync::FormatSrtTimestamp(t);
  const std::int64_t value = SrtStampValue(stamp);
  FUZZ_CHECK(value >= 0, "malformed SRT stamp " + stamp + " for " + std::to_string(t));
  if (!(t > 0)) {
    FUZZ_CHECK(stamp == "00:00:00,000", "no-time stamp " + stamp);
  } else if (t < 1.0e9) {
    FUZZ_CHECK(std::fabs(value / 1000.0 - t) <= 0.0005 + 1e-9 * t,
               "SRT stamp " + stamp + " is not " + std::to_string(t) + " to the millisecond");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  lyricsync::LrcMetadata meta{in.ConsumeRandomLengthString(20), in.ConsumeRandomLengthString(20),
                              in.ConsumeRandomLengthString(20), in.ConsumeRandomLengthString(20)};
  std::vector<std::string> lyric_lines(in.ConsumeIntegralInRange<std::size_t>(0, 12));
  for (std::string& line : lyric_lines) line = PickLine(in);
  std::vector<double> seconds;
  std::vector<std::string> texts;
  const std::size_t n = in.ConsumeIntegralInRange<std::size_t>(0, 64);
  for (std::size_t i = 0; i < n && in.remaining_bytes() > 0; ++i) {
    seconds.push_back(PickTime(in));
    // Most stamps hold a lyric line, as a session makes them.
    if (!lyric_lines.empty() && in.ConsumeBool()) {
      texts.push_back(lyric_lines[in.ConsumeIntegralInRange<std::size_t>(0, lyric_lines.size() - 1)]);
    } else {
      texts.push_back(PickLine(in));
    }
  }
  for (const double t : seconds) {
    CheckLrcStamp(t);
    CheckSrtStamp(t);
  }

  // Snapshot: the same (time, text) pairs, ordered by time, equal times in
  // stamping order. Times without an order (NaN) must still not break it.
  std::vector<double> snap_seconds;
  std::vector<std::string> snap_texts;
  lyricsync::StampSnapshot(seconds, texts, snap_seconds, snap_texts);
  FUZZ_CHECK(snap_seconds.size() == seconds.size() && snap_texts.size() == texts.size(),
             "snapshot size");
  {
    std::vector<std::pair<std::uint64_t, std::string>> before, after;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
      before.emplace_back(std::bit_cast<std::uint64_t>(seconds[i]), texts[i]);
      after.emplace_back(std::bit_cast<std::uint64_t>(snap_seconds[i]), snap_texts[i]);
    }
    std::sort(before.begin(), before.end());
    std::sort(after.begin(), after.end());
    FUZZ_CHECK(before == after, "snapshot is not the same stamps");
  }
  const bool ordered = std::none_of(seconds.begin(), seconds.end(), [](double t) { return std::isnan(t); });
  if (ordered) {
    for (std::size_t i = 1; i < snap_seconds.size(); ++i) {
      FUZZ_CHECK(snap_seconds[i - 1] <= snap_seconds[i], "snapshot out of order at " + std::to_string(i));
    }
    // Stability: the texts of each group of equal times in stamping order.
    for (std::size_t i = 0; i < snap_seconds.size();) {
      std::size_t j = i;
      while (j < snap_seconds.size() && snap_seconds[j] == snap_seconds[i]) ++j;
      std::vector<std::string> expected;
      for (std::size_t k = 0; k < seconds.size(); ++k) {
        if (seconds[k] == snap_seconds[i]) expected.push_back(texts[k]);
      }
      std::vector<std::string> got(snap_texts.begin() + i, snap_texts.begin() + j);
      FUZZ_CHECK(expected == got, "equal times reordered");
      i = j;
    }
  }

  // LRC: tags, an empty line after them, a line per stamp, then each lyric
  // line never stamped at [00:00.00].
  const std::string lrc = lyricsync::BuildLrcText(meta, snap_seconds, snap_texts, lyric_lines);
  {
    // Metadata may hold line endings of its own; count only the rest.
    std::vector<std::string> lrc_lines = toolkit::Split(lrc, "\n");
    std::size_t tag_lines = 0;
    for (const std::string* v : {&meta.title, &meta.artist, &meta.album, &meta.author}) {
      const std::string trimmed = toolkit::Trim(*v);
      if (!trimmed.empty()) tag_lines += 1 + static_cast<std::size_t>(std::count(trimmed.begin(), trimmed.end(), '\n'));
    }
    if (tag_lines > 0) {
      FUZZ_CHECK(lrc_lines.size() > tag_lines && lrc_lines[tag_lines].empty(),
                 "no empty line after the tags");
      tag_lines += 1;
    }
    const std::unordered_set<std::string> stamped(texts.begin(), texts.end());
    std::vector<std::string> expected_rest;
    for (std::size_t i = 0; i < snap_seconds.size(); ++i) expected_rest.push_back(snap_texts[i]);
    for (const std::string& line : lyric_lines) {
      if (stamped.count(line) == 0) expected_rest.push_back(line);
    }
    // Only the empty line after the tags, when it is the last line, leaves a
    // line ending at the end.
    FUZZ_CHECK(lrc.empty() || lrc.back() != '\n' || (tag_lines > 0 && expected_rest.empty()),
               "LRC text ends with a line ending");
    if (lrc.empty()) {
      FUZZ_CHECK(tag_lines == 0 && expected_rest.empty(), "LRC text empty with content to show");
    } else {
      FUZZ_CHECK(lrc_lines.size() == tag_lines + expected_rest.size(),
                 "LRC has " + std::to_string(lrc_lines.size()) + " lines, expected " +
                     std::to_string(tag_lines + expected_rest.size()));
      for (std::size_t i = 0; i < expected_rest.size(); ++i) {
        const std::string& line = lrc_lines[tag_lines + i];
        const std::size_t close = line.find(']');
        FUZZ_CHECK(close != std::string::npos && LrcStampValue(line.substr(0, close + 1)) >= 0,
                   "malformed LRC line " + Shown(line));
        FUZZ_CHECK(line.substr(close + 1) == expected_rest[i], "LRC line " + Shown(line) +
                                                                   " should hold " + Shown(expected_rest[i]));
        if (i >= snap_seconds.size()) FUZZ_CHECK(line.starts_with("[00:00.00]"), "unstamped line's time");
      }
    }
  }

  // SRT: four lines a cue (number, times, text, empty); a cue never ends
  // before it starts.
  const std::string srt = lyricsync::BuildSrtText(snap_seconds, snap_texts);
  if (snap_seconds.empty()) {
    FUZZ_CHECK(srt.empty(), "SRT text without stamps");
  } else {
    const std::vector<std::string> srt_lines = toolkit::Split(srt, "\n");
    FUZZ_CHECK(srt_lines.size() == 4 * snap_seconds.size(),
               "SRT has " + std::to_string(srt_lines.size()) + " lines for " +
                   std::to_string(snap_seconds.size()) + " cues");
    for (std::size_t i = 0; i < snap_seconds.size(); ++i) {
      FUZZ_CHECK(srt_lines[4 * i] == std::to_string(i + 1), "cue number " + srt_lines[4 * i]);
      const std::string& times = srt_lines[4 * i + 1];
      const std::size_t arrow = times.find(" --> ");
      FUZZ_CHECK(arrow != std::string::npos, "no arrow in " + Shown(times));
      const std::int64_t start = SrtStampValue(std::string_view(times).substr(0, arrow));
      const std::int64_t end = SrtStampValue(std::string_view(times).substr(arrow + 5));
      FUZZ_CHECK(start >= 0 && end >= 0, "malformed cue times " + Shown(times));
      FUZZ_CHECK(end >= start, "cue ends before it starts: " + times);
      // The last cue and a cue sharing its time with the next get a length of
      // their own; others end where the next starts, however close that is.
      const bool own_length = i + 1 == snap_seconds.size() || snap_seconds[i + 1] == snap_seconds[i];
      if (own_length && snap_seconds[i] >= 0 && snap_seconds[i] < 1.0e9) {
        FUZZ_CHECK(end > start, "cue of no length: " + times);
      }
      FUZZ_CHECK(srt_lines[4 * i + 2] == snap_texts[i], "cue text");
      FUZZ_CHECK(srt_lines[4 * i + 3].empty(), "no empty line after the cue");
    }
  }
  return 0;
}
