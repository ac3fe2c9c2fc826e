#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The lyric line list and the highlight of one of its lines, worked out from
// the lyrics text alone.
namespace lyricsync {

// The non-blank lines of the text, trimmed, in order. Any line ending (CR LF,
// CR, LF) separates lines.
std::vector<std::string> LyricLines(const std::string& text);

// Where a line stands in the text, in characters (code points) of the text
// with every line ending counted as one character.
struct LineRange {
  std::int64_t start = 0;
  std::int64_t length = 0;
};

// The whole raw line (blanks around it included) that holds entry `index` of
// LyricLines(text); nothing when there is no such entry.
std::optional<LineRange> LyricLineRange(const std::string& text, std::int64_t index);

// The number (from 1) of the first raw line of the text that holds more than
// `most` characters (code points), line ending left out; nothing when none does.
std::optional<std::int64_t> FirstLineLongerThan(const std::string& text, std::int64_t most);

}  // namespace lyricsync
