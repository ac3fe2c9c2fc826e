#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/text.h"

TEST(Text, TrimSplitJoinAndLineEndings) {
  EXPECT_EQ(toolkit::Trim(" \t\r\n a b \n"), "a b");
  EXPECT_EQ(toolkit::Trim("   "), "");
  EXPECT_EQ(toolkit::Split("a\n\nb\n", "\n"), (std::vector<std::string>{"a", "", "b", ""}));
  EXPECT_EQ(toolkit::Join({"a", "", "b"}, "\n"), "a\n\nb");
  EXPECT_EQ(toolkit::ReplaceLineEndings("a\r\nb\rc\nd", "\n"), "a\nb\nc\nd");
  EXPECT_EQ(toolkit::ReplaceAll("a..b..", "..", "."), "a.b.");
  EXPECT_EQ(toolkit::CharacterLength("h\xC3\xA9llo \xE6\x97\xA5 \xF0\x9F\x8E\xB5"), 9);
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
