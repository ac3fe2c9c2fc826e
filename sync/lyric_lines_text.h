#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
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
std::optional<std::int64_t> FirstLineLongerThan(std::string_view text, std::int64_t most);

// The most the lyrics area holds. Past these a Space press or the first
// draw of the text holds the window too long (the figures are in
// docs/performance.md): the cost grows with the number of lines and with the
// length of each line, which GTK lays out whole to draw or highlight any of it.
inline constexpr std::size_t kMostLyricsBytes = 256 * 1024;
inline constexpr std::int64_t kMostLyricsLines = 10000;
inline constexpr std::int64_t kMostLyricsLineCharacters = 2500;
// A run longer than a line of the area is wrapped character by character,
// which in long lines costs GTK many times what words do.
inline constexpr std::int64_t kMostLyricsUnbrokenCharacters = 50;

// The number (from 1) of the first raw line that holds a run of more than
// `most` characters with no place to wrap it between them: a space, a
// hyphen, or a CJK character (which wraps on either side); nothing when none does.
std::optional<std::int64_t> FirstLineWithRunLongerThan(std::string_view text, std::int64_t most);

// Why the lyrics area cannot hold `text` (its line breaks already LF), as a
// sentence ("Line 3 is longer than 2,500 characters."); nothing when it can.
// Load Lyrics Text and every paste into the area ask this one question, so
// that whatever the area holds, Save Lyrics Text writes and Load loads back.
std::optional<std::string> LyricsTextPastBounds(std::string_view text);

}  // namespace lyricsync
