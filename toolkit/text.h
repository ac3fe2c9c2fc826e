#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text functions over UTF-8 strings. A "character" is a Unicode code point,
// the unit in which text areas count selection positions.
namespace toolkit {

bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// White space at both ends removed: blanks, tabs, CR, LF, vertical tab and
// form feed.
std::string Trim(std::string_view text);

// Every CR LF, lone CR and lone LF replaced by `ending`.
std::string ReplaceLineEndings(std::string_view text, std::string_view ending);

// Every line break a text view shows as one replaced by LF: CR LF, lone CR,
// U+2028 LINE SEPARATOR and U+2029 PARAGRAPH SEPARATOR. Text that holds none
// of them comes back unchanged.
std::string ShownLineBreaksToLF(std::string_view text);
// Whether ShownLineBreaksToLF would change the text.
bool HasLineBreaksOtherThanLF(std::string_view text);

// Every occurrence of `from` replaced by `to`; an empty `from` changes nothing.
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

// Splitting keeps empty pieces: n separators give n + 1 pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);

// Length in code points.
std::int64_t CharacterLength(std::string_view text);

// Whether the bytes are valid UTF-8 with no NUL byte.
bool IsValidUtf8Text(std::string_view bytes);

// What an edit from `before` to `after` leaves alone: the bytes both share
// at the start and, after those, at the end, each ending on a character
// boundary. Replacing the middle of `before` with the middle of `after`
// turns one into the other.
struct UnchangedEnds {
  std::size_t prefix = 0;
  std::size_t suffix = 0;
  bool operator==(const UnchangedEnds&) const = default;
};
UnchangedEnds FindUnchangedEnds(std::string_view before, std::string_view after);

// The platform's line ending: LF.
inline constexpr std::string_view EndOfLine = "\n";

}  // namespace toolkit
