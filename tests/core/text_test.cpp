/*
 * Checks the toolkit's text helpers against literal inputs and expected results. The first test
 * covers trimming, splitting, joining, replacing, character counting and UTF-8 validation. The
 * second runs before and after texts through FindUnchangedEnds, then rebuilds the new text from
 * the pieces it reports.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/text.h"

TEST(Text, TrimSplitJoinAndLineEndings) {
  EXPECT_EQ(toolkit::Trim(" \t\r\n a b \n"), "a b");
  EXPECT_EQ(toolkit::Trim("   "), "");
  // Empty pieces are kept: the doubled separator gives the inner "" and the trailing one gives the
  // last.
  EXPECT_EQ(toolkit::Split("a\n\nb\n", "\n"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(toolkit::Join({"a", "", "b"}, "\n"), "a\n\nb");
  EXPECT_EQ(toolkit::ReplaceLineEndings("a\r\nb\rc\nd", "\n"), "a\nb\nc\nd");
  EXPECT_EQ(toolkit::ReplaceAll("a..b..", "..", "."), "a.b.");
  // Nine characters in 15 bytes: five in the first word, two spaces, one of three bytes and one of
  // four.
  EXPECT_EQ(toolkit::CharacterLength("h\xC3\xA9llo \xE6\x97\xA5 \xF0\x9F\x8E\xB5"), 9);
  // The refused rows are a NUL byte, a cut-off sequence, an overlong slash, a surrogate (U+D800),
  // a value past U+10FFFF and a byte UTF-8 never uses.
  struct Utf8 {
    std::string bytes;
    bool valid;
  } cases[] = {
      {"plain", true},
      {"caf\xC3\xA9", true},
      {"\xF0\x9F\x8E\xB5", true},
      {std::string("a\0b", 3), false},
      {"\xC3", false},
      {"\xC0\xAF", false},
      {"\xED\xA0\x80", false},
      {"\xF4\x90\x80\x80", false},
      {"\xFF", false},
  };
  for (const Utf8& c : cases) EXPECT_EQ(toolkit::IsValidUtf8Text(c.bytes), c.valid) << c.bytes;
}

TEST(Text, UnchangedEndsStopAtCharacterBoundaries) {
  struct Case {
    const char* what;
    std::string before, after;
    // Byte counts. The prefix is taken first, so "aa" to "aaa" gives 2 and 0, not overlapping
    // ends.
    toolkit::UnchangedEnds ends;
  } cases[] = {
      {"same text", "abc", "abc", {3, 0}},
      {"both empty", "", "", {0, 0}},
      {"from nothing", "", "abc", {0, 0}},
      {"to nothing", "abc", "", {0, 0}},
      {"one line changed", "[00:01.00]a\n[00:00.00]b\n", "[00:01.00]a\n[00:02.50]b\n", {17, 4}},
      {"appended", "ab", "abc", {2, 0}},
      {"inserted in a run", "aa", "aaa", {2, 0}},
      {"removed at the front", "xabc", "abc", {0, 3}},
      // \xC3\xA9 and \xC3\xA8 share their first byte: the edit takes the
      // whole character, not half of it.
      {"differs in a character's last byte", "caf\xC3\xA9!", "caf\xC3\xA8!", {3, 1}},
      {"differs in a character's first byte", "\xC3\xA9x", "\xC4\xA9x", {0, 1}},
      {"a longer character after a shared prefix", "a\xC3\xA9", "a\xE2\x82\xAC", {1, 0}},
  };
  for (const Case& c : cases) {
    const toolkit::UnchangedEnds ends = toolkit::FindUnchangedEnds(c.before, c.after);
    EXPECT_EQ(ends.prefix, c.ends.prefix) << c.what;
    EXPECT_EQ(ends.suffix, c.ends.suffix) << c.what;
    // What is left in between, put back together, gives the new text.
    const std::string rebuilt = c.before.substr(0, ends.prefix) +
                                c.after.substr(ends.prefix, c.after.size() - ends.prefix - ends.suffix) +
                                c.before.substr(c.before.size() - ends.suffix);
    EXPECT_EQ(rebuilt, c.after) << c.what;
  }
}
