/*
 * Works on UTF-8 text byte by byte, with no locale or Unicode tables. The searches for line breaks
 * and separators copy whole runs between hits, with one index marking the first byte not yet
 * copied and the remainder appended after the loop. Where a cut could fall inside a character, the
 * top two bits of a byte tell whether it continues one. The functions share no state and return
 * new strings or plain values, so they can be called in any order.
 */
#include "text.h"

#include <algorithm>

namespace toolkit {

namespace {
// Folds A to Z alone. Bytes of multi-byte characters pass through, so "É" and "é" stay different.
char Lower(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }
bool IsWhite(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }
// Continuation bytes have the form 10xxxxxx. The end of the text is not one, so it counts as a
// character boundary.
bool ContinuesCharacter(std::string_view text, std::size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u;
}
}  // namespace

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

std::string Trim(std::string_view text) {
  std::size_t begin = 0;
  std::size_t end = text.size();
  while (begin < end && IsWhite(text[begin])) ++begin;
  while (end > begin && IsWhite(text[end - 1])) --end;
  return std::string(text.substr(begin, end - begin));
}

std::string ReplaceLineEndings(std::string_view text, std::string_view ending) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (;;) {
    // Whole runs between line breaks are copied at once: lyrics can be long.
    const std::size_t hit = text.find_first_of("\r\n", at);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(at, hit - at));
    out.append(ending);
    at = hit + 1;
    // Takes CR LF as one break: in "a\r\nb" the hit is 1, and `at` moves to 2 and then to 3.
    if (text[hit] == '\r' && at < text.size() && text[at] == '\n') ++at;
  }
  out.append(text.substr(at));
  return out;
}

namespace {
// U+2028 and U+2029 in UTF-8: E2 80 A8 and E2 80 A9.
bool IsSeparatorAt(std::string_view text, std::size_t at) {
  return at + 2 < text.size() && text[at] == '\xE2' && text[at + 1] == '\x80' &&
         (text[at + 2] == '\xA8' || text[at + 2] == '\xA9');
}
}  // namespace

std::string ShownLineBreaksToLF(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (std::size_t hit = text.find_first_of("\r\xE2"); hit != std::string_view::npos;
       hit = text.find_first_of("\r\xE2", hit)) {
    if (text[hit] == '\r') {
      out.append(text.substr(at, hit - at));
      out += '\n';
      at = hit + 1;
      if (at < text.size() && text[at] == '\n') ++at;
      hit = at;
    } else if (IsSeparatorAt(text, hit)) {
      out.append(text.substr(at, hit - at));
      out += '\n';
      at = hit = hit + 3;
    } else {
      // E2 also starts other characters, such as curly quotes. Only the search moves on; `at`
      // stays, so the byte is copied with its run.
      ++hit;
    }
  }
  out.append(text.substr(at));
  return out;
}

bool HasLineBreaksOtherThanLF(std::string_view text) {
  for (std::size_t hit = text.find_first_of("\r\xE2"); hit != std::string_view::npos;
       hit = text.find_first_of("\r\xE2", hit + 1)) {
    if (text[hit] == '\r' || IsSeparatorAt(text, hit)) return true;
  }
  return false;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // An empty `from` would be found at `at` again and again, and the loop would not end.
  if (from.empty()) return std::string(text);
  std::string out;
  out.reserve(text.size());
  std::size_t at = 0;
  for (;;) {
    const std::size_t hit = text.find(from, at);
    if (hit == std::string_view::npos) break;
    out.append(text.substr(at, hit - at));
    out.append(to);
    // The search resumes after the match, so matches do not overlap: "aaa" with "aa" replaced by
    // "b" gives "ba".
    at = hit + from.size();
  }
  out.append(text.substr(at));
  return out;
}

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  if (separator.empty()) {
    pieces.emplace_back(text);
    return pieces;
  }
  std::size_t at = 0;
  for (;;) {
    const std::size_t hit = text.find(separator, at);
    if (hit == std::string_view::npos) break;
    pieces.emplace_back(text.substr(at, hit - at));
    at = hit + separator.size();
  }
  // What follows the last separator is a piece even when empty: "a," gives "a" and "", and an
  // empty text gives one empty piece.
  pieces.emplace_back(text.substr(at));
  return pieces;
}

std::string Join(const std::vector<std::string>& pieces, std::string_view separator) {
  std::string out;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) out.append(separator);
    out.append(pieces[i]);
  }
  return out;
}

std::int64_t CharacterLength(std::string_view text) {
  std::int64_t count = 0;
  for (const char c : text) {
    // Count every byte that does not continue a sequence.
    if ((static_cast<unsigned char>(c) & 0xC0u) != 0x80u) ++count;
  }
  return count;
}

UnchangedEnds FindUnchangedEnds(std::string_view before, std::string_view after) {
  const std::size_t shorter = std::min(before.size(), after.size());
  UnchangedEnds ends;
  while (ends.prefix < shorter && before[ends.prefix] == after[ends.prefix]) ++ends.prefix;
  // Different characters can share their first bytes: "é" (C3 A9) and "è" (C3 A8) agree on C3, so
  // the prefix drops from 1 to 0. The byte after the prefix may differ between the texts, hence
  // both are tested.
  while (ends.prefix > 0 &&
         (ContinuesCharacter(before, ends.prefix) || ContinuesCharacter(after, ends.prefix))) {
    --ends.prefix;
  }
  // Keeps the suffix from overlapping the prefix in the shorter text: from "aa" to "aaa" the
  // prefix is 2, which leaves no room, and the edit is one inserted "a".
  const std::size_t room = shorter - ends.prefix;
  while (ends.suffix < room &&
         before[before.size() - 1 - ends.suffix] == after[after.size() - 1 - ends.suffix]) {
    ++ends.suffix;
  }
  while (ends.suffix > 0 && ContinuesCharacter(before, before.size() - ends.suffix)) --ends.suffix;
  return ends;
}

bool IsValidUtf8Text(std::string_view bytes) {
  std::size_t i = 0;
  const std::size_t n = bytes.size();
  while (i < n) {
    const auto c = static_cast<unsigned char>(bytes[i]);
    if (c == 0) return false;
    if (c < 0x80) {
      ++i;
      continue;
    }
    std::size_t extra;
    std::uint32_t code;
    // C0 and C1 could only start overlong forms, so two-byte sequences need no check of their
    // value below.
    if (c >= 0xC2 && c <= 0xDF) {
      extra = 1;
      code = c & 0x1Fu;
    } else if (c >= 0xE0 && c <= 0xEF) {
      extra = 2;
      code = c & 0x0Fu;
    } else if (c >= 0xF0 && c <= 0xF4) {
      extra = 3;
      code = c & 0x07u;
    } else {
      return false;
    }
    // The lead byte and its `extra` followers must all fit, which keeps the reads below inside the
    // text.
    if (n - i <= extra) return false;
    for (std::size_t k = 1; k <= extra; ++k) {
      const auto d = static_cast<unsigned char>(bytes[i + k]);
      if ((d & 0xC0u) != 0x80u) return false;
      // Each follower adds six bits: E2 82 AC goes from 0x2 to 0x82 to 0x20AC.
      code = (code << 6) | (d & 0x3Fu);
    }
    // Overlong forms, surrogates and values past U+10FFFF are not UTF-8.
    if ((extra == 2 && code < 0x800) || (extra == 3 && code < 0x10000) || code > 0x10FFFF ||
        (code >= 0xD800 && code <= 0xDFFF)) {
      return false;
    }
    i += extra + 1;
  }
  return true;
}

}  // namespace toolkit
