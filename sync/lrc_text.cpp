#include "sync/lrc_text.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <numeric>
#include <string_view>
#include <unordered_set>

#include "sync/stamp_time.h"
#include "toolkit/text.h"

namespace lyricsync {

namespace {
// What a line adds to its text, a stamp of under 100 minutes and the line
// ending before it: the whole text is reserved at once.
constexpr std::size_t kStampAndLineEnd =
    std::string_view("[00:00.00]").size() + toolkit::EndOfLine.size();
}  // namespace

std::string FormatLrcTimestamp(double seconds) {
  const std::int64_t hundredths = std::llround(StampableSeconds(seconds) * 100.0);
  const std::int64_t minutes = hundredths / 6000;
  const std::int64_t rest = hundredths % 6000;
  char out[48];
  std::snprintf(out, sizeof out, "[%02" PRId64 ":%02" PRId64 ".%02" PRId64 "]", minutes, rest / 100,
                rest % 100);
  return out;
}

void StampSnapshot(const std::vector<double>& seconds, const std::vector<std::string>& texts,
                   std::vector<double>& out_seconds, std::vector<std::string>& out_texts) {
  const std::size_t n = seconds.size();
  out_seconds.clear();
  out_texts.clear();
  if (n == 0) return;
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  if (n >= 2) {
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return seconds[a] < seconds[b]; });
  }
  out_seconds.reserve(n);
  out_texts.reserve(n);
  for (std::size_t i : order) {
    out_seconds.push_back(seconds[i]);
    out_texts.push_back(i < texts.size() ? texts[i] : std::string());
  }
}

std::string BuildLrcText(const LrcMetadata& metadata, const std::vector<double>& snapshot_seconds,
                         const std::vector<std::string>& snapshot_texts,
                         const std::vector<std::string>& lyric_lines,
                         const StampWriter& write_stamp) {
  // Written straight into one text, a line ending before every line but the
  // first: the preview is rebuilt at every Space press.
  std::string out;
  bool first = true;
  auto line = [&out, &first]() -> std::string& {
    if (!first) out.append(toolkit::EndOfLine);
    first = false;
    return out;
  };

  const std::pair<const char*, const std::string*> tags[] = {
      {"ti", &metadata.title},
      {"ar", &metadata.artist},
      {"al", &metadata.album},
      {"au", &metadata.author},
  };
  for (const auto& [tag, raw] : tags) {
    const std::string value = toolkit::Trim(*raw);
    if (!value.empty()) line().append("[").append(tag).append(":").append(value).append("]");
  }
  if (!first) line();  // the empty line after the tags

  std::size_t size = out.size();
  for (const std::string& text : snapshot_texts) size += text.size() + kStampAndLineEnd;
  for (const std::string& text : lyric_lines) size += text.size() + kStampAndLineEnd;
  out.reserve(size);

  for (std::size_t i = 0; i < snapshot_seconds.size(); ++i) {
    line().append(write_stamp(snapshot_seconds[i])).append(snapshot_texts[i]);
  }

  // One look-up per lyric line: long lyrics must not make this quadratic.
  const std::unordered_set<std::string_view> stamped(snapshot_texts.begin(), snapshot_texts.end());
  for (const std::string& text : lyric_lines) {
    if (stamped.count(text) == 0) line().append("[00:00.00]").append(text);
  }
  return out;
}

}  // namespace lyricsync
