#include "sync/lyric_lines_text.h"

#include <algorithm>
#include <string_view>

#include "toolkit/text.h"

namespace lyricsync {

namespace {

// Calls `each(raw_line)` for every raw line of the text, where CR LF, a lone
// CR and a lone LF each end a line, until `each` returns false. One pass, no
// copy of the text: a Space press reads the whole lyrics more than once.
template <class Each>
void ForEachRawLine(std::string_view text, Each each) {
  std::size_t begin = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c != '\r' && c != '\n') continue;
    if (!each(text.substr(begin, i - begin))) return;
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    begin = i + 1;
  }
  each(text.substr(begin));
}

}  // namespace

std::vector<std::string> LyricLines(const std::string& text) {
  std::vector<std::string> lines;
  ForEachRawLine(text, [&lines](std::string_view raw) {
    std::string trimmed = toolkit::Trim(raw);
    if (!trimmed.empty()) lines.push_back(std::move(trimmed));
    return true;
  });
  return lines;
}

std::optional<LineRange> LyricLineRange(const std::string& text, std::int64_t index) {
  if (index < 0) return std::nullopt;
  std::optional<LineRange> found;
  std::int64_t position = 0;
  std::int64_t count = 0;
  // Stops at the wanted line: the lines after it don't matter.
  ForEachRawLine(text, [&](std::string_view raw) {
    const std::int64_t length = toolkit::CharacterLength(raw);
    if (!toolkit::Trim(raw).empty()) {
      if (count == index) {
        found = LineRange{position, length};
        return false;
      }
      ++count;
    }
    position += length + 1;
    return true;
  });
  return found;
}

std::optional<std::int64_t> FirstLineLongerThan(std::string_view text, std::int64_t most) {
  std::optional<std::int64_t> found;
  std::int64_t number = 0;
  ForEachRawLine(text, [&](std::string_view raw) {
    ++number;
    // A line of no more bytes than that cannot hold more characters.
    if (static_cast<std::int64_t>(raw.size()) > most && toolkit::CharacterLength(raw) > most) found = number;
    return !found;
  });
  return found;
}

namespace {

// The code point that starts at `at`, and the bytes it takes. Text from a
// buffer is valid UTF-8; anything else counts one byte as one character.
char32_t CodePointAt(std::string_view text, std::size_t at, std::size_t& bytes) {
  const auto lead = static_cast<unsigned char>(text[at]);
  const std::size_t length = lead < 0xC0 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  if (length == 1 || at + length > text.size()) {
    bytes = 1;
    return lead;
  }
  char32_t c = lead & (0x3F >> (length - 1));
  for (std::size_t i = 1; i < length; ++i) c = (c << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
  bytes = length;
  return c;
}

bool WrapsAround(char32_t c) {
  // Blanks that wrap (not the no-break space), and the hyphen.
  if (c == ' ' || c == '\t' || c == '-' || c == 0x1680 || (c >= 0x2000 && c <= 0x200B && c != 0x2007) ||
      c == 0x205F || c == 0x3000) {
    return true;
  }
  // CJK, kana, Hangul, Yi and the full-width forms wrap between characters.
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

}  // namespace

LongRuns FindLongRuns(std::string_view text, std::int64_t free, std::int64_t most, std::int64_t budget) {
  LongRuns found;
  std::int64_t number = 0;
  std::int64_t in_long_runs = 0;
  // The run that just ended, on line `number`.
  auto ended = [&](std::int64_t run) {
    if (run <= free) return;
    if (run > most && !found.line_over_most) {
      found.line_over_most = number;
      found.run_over_most = run;
    }
    in_long_runs += run;
    if (in_long_runs > budget && !found.line_over_budget) found.line_over_budget = number;
  };
  ForEachRawLine(text, [&](std::string_view raw) {
    ++number;
    // No run in it can be long.
    if (static_cast<std::int64_t>(raw.size()) <= free) return true;
    std::int64_t run = 0;
    for (std::size_t at = 0, bytes = 0; at < raw.size(); at += bytes) {
      if (WrapsAround(CodePointAt(raw, at, bytes))) {
        ended(run);
        run = 0;
      } else {
        ++run;
      }
    }
    ended(run);
    return !(found.line_over_most && found.line_over_budget);
  });
  return found;
}

namespace {
// 2500 as "2,500".
std::string WithThousands(std::int64_t n) {
  const std::string digits = std::to_string(n);
  std::string out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}
}  // namespace

std::optional<std::string> LyricsTextPastBounds(std::string_view text) {
  if (text.size() > kMostLyricsBytes) {
    return "The text is larger than " + std::to_string(kMostLyricsBytes / 1024) + " KB.";
  }
  // A final line break ends the last line; it does not start another.
  const auto breaks = static_cast<std::int64_t>(std::count(text.begin(), text.end(), '\n'));
  const std::int64_t lines = breaks + (text.empty() || text.back() == '\n' ? 0 : 1);
  if (lines > kMostLyricsLines) {
    return "The text has more than " + WithThousands(kMostLyricsLines) + " lines.";
  }
  if (const auto long_line = FirstLineLongerThan(text, kMostLyricsLineCharacters)) {
    return "Line " + std::to_string(*long_line) + " is longer than " +
           WithThousands(kMostLyricsLineCharacters) + " characters.";
  }
  const LongRuns runs =
      FindLongRuns(text, kFreeLyricsRunCharacters, kMostLyricsRunCharacters, kMostLyricsLongRunCharacters);
  if (runs.line_over_most) {
    return "Line " + std::to_string(*runs.line_over_most) + " has " + WithThousands(runs.run_over_most) +
           " characters without a space; at most " + WithThousands(kMostLyricsRunCharacters) + " are taken.";
  }
  if (runs.line_over_budget) {
    return "Line " + std::to_string(*runs.line_over_budget) + " takes the text past " +
           WithThousands(kMostLyricsLongRunCharacters) + " characters in words longer than " +
           WithThousands(kFreeLyricsRunCharacters) + " characters.";
  }
  return std::nullopt;
}

}  // namespace lyricsync
