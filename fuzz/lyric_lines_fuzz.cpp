// Line endings, the lyric line list and the highlight range of each line, over
// arbitrary text.
#include <algorithm>
#include <cstdint>
#include <string>

#include "fuzz_checks.h"
#include "sync/lyric_lines_text.h"
#include "toolkit/text.h"

namespace {

std::size_t CountEndings(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') {
      ++n;
      if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    } else if (text[i] == '\n') {
      ++n;
    }
  }
  return n;
}

// The bytes of characters [start, start + length) of valid UTF-8 text.
std::string CharacterRange(const std::string& text, std::int64_t start, std::int64_t length) {
  std::size_t begin = text.size();
  std::size_t end = text.size();
  std::int64_t index = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0u) == 0x80u) continue;
    if (index == start) begin = i;
    if (index == start + length) {
      end = i;
      break;
    }
    ++index;
  }
  return text.substr(begin, end - begin);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);

  // Endings: one LF for each CR LF, lone CR and lone LF, nothing else touched.
  const std::string lf = toolkit::ReplaceLineEndings(text, "\n");
  FUZZ_CHECK(lf.find('\r') == std::string::npos, "a CR survives normalising: " + Shown(text));
  FUZZ_CHECK(static_cast<std::size_t>(std::count(lf.begin(), lf.end(), '\n')) == CountEndings(text),
             "line count changed by normalising: " + Shown(text));
  FUZZ_CHECK(toolkit::ReplaceLineEndings(lf, "\n") == lf, "normalising twice changes the text");
  const std::string crlf = toolkit::ReplaceLineEndings(text, "\r\n");
  FUZZ_CHECK(toolkit::ReplaceLineEndings(crlf, "\n") == lf, "CR LF form does not come back");
  FUZZ_CHECK(lf.size() + CountEndings(text) == crlf.size(), "CR LF form has the wrong size");

  // The lyric lines: non-blank, trimmed, free of endings, whatever the endings.
  const std::vector<std::string> lines = lyricsync::LyricLines(text);
  for (const std::string& line : lines) {
    FUZZ_CHECK(!line.empty(), "empty lyric line from " + Shown(text));
    FUZZ_CHECK(toolkit::Trim(line) == line, "untrimmed lyric line " + Shown(line));
    FUZZ_CHECK(line.find_first_of("\r\n") == std::string::npos, "ending inside " + Shown(line));
  }
  FUZZ_CHECK(lyricsync::LyricLines(lf) == lines, "lyric lines depend on the endings (LF)");
  FUZZ_CHECK(lyricsync::LyricLines(crlf) == lines, "lyric lines depend on the endings (CR LF)");

  // Highlight ranges: one per lyric line, in order, inside the text, holding
  // that line. A text area holds only valid UTF-8, so the contents are checked
  // for that; every other text must still give ranges inside it.
  const bool valid = toolkit::IsValidUtf8Text(text);
  const std::int64_t characters = toolkit::CharacterLength(lf);
  std::int64_t previous_end = -1;
  // Each range is a walk over the text, so long line lists are checked at
  // both ends only.
  for (std::size_t i = 0; i < lines.size(); i = (i == 31 && lines.size() > 64) ? lines.size() - 32 : i + 1) {
    const auto range = lyricsync::LyricLineRange(text, static_cast<std::int64_t>(i));
    FUZZ_CHECK(range.has_value(), "no range for lyric line " + std::to_string(i));
    FUZZ_CHECK(range->start >= 0 && (range->length > 0 || !valid) && range->start + range->length <= characters,
               "range of line " + std::to_string(i) + " (" + std::to_string(range->start) + ", " +
                   std::to_string(range->length) + ") outside " + std::to_string(characters) +
                   " characters of " + Shown(text));
    FUZZ_CHECK(range->start > previous_end, "ranges overlap or go backwards");
    previous_end = range->start + range->length;
    if (valid) {
      const std::string held = CharacterRange(lf, range->start, range->length);
      FUZZ_CHECK(held.find('\n') == std::string::npos, "range spans a line ending");
      FUZZ_CHECK(toolkit::Trim(held) == lines[i], "range of line " + std::to_string(i) + " holds " +
                                                      Shown(held) + ", not " + Shown(lines[i]));
      FUZZ_CHECK(lyricsync::LyricLineRange(crlf, static_cast<std::int64_t>(i))->start == range->start,
                 "range depends on the endings");
    }
  }
  FUZZ_CHECK(!lyricsync::LyricLineRange(text, static_cast<std::int64_t>(lines.size())).has_value(),
             "a range past the last lyric line");
  FUZZ_CHECK(!lyricsync::LyricLineRange(text, -1).has_value(), "a range before the first line");
  return 0;
}
