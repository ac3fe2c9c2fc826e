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
// Runs of characters with no place to wrap between them (a space, a hyphen,
// a CJK character). A run up to kFreeLyricsRunCharacters (longer than any
// word, shorter than a line of the area) costs what words do. A longer one
// GTK wraps character by character, and what that costs grows with all the
// characters that stand in such runs across the text: they are counted
// against kMostLyricsLongRunCharacters. One run alone is also held to
// kMostLyricsRunCharacters, past which highlighting its line costs a press
// too much.
inline constexpr std::int64_t kFreeLyricsRunCharacters = 50;
inline constexpr std::int64_t kMostLyricsRunCharacters = 1000;
inline constexpr std::int64_t kMostLyricsLongRunCharacters = 20000;

// Where the runs without a place to wrap pass their bounds, raw lines
// numbered from 1.
struct LongRuns {
  // The first line with a run longer than `most`, and that run's length.
  std::optional<std::int64_t> line_over_most;
  std::int64_t run_over_most = 0;
  // The line whose runs longer than `free` bring the characters in all
  // such runs past `budget`.
  std::optional<std::int64_t> line_over_budget;
};
LongRuns FindLongRuns(std::string_view text, std::int64_t free, std::int64_t most, std::int64_t budget);

// Why the lyrics area cannot hold `text` (its line breaks already LF), as a
// sentence ("Line 3 is longer than 2,500 characters."); nothing when it can.
// Load Lyrics Text and every paste into the area ask this one question, so
// that whatever the area holds, Save Lyrics Text writes and Load loads back.
std::optional<std::string> LyricsTextPastBounds(std::string_view text);

}  // namespace lyricsync
