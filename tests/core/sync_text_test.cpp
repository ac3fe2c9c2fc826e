#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "sync/lrc_text.h"
#include "sync/lyric_lines_text.h"
#include "sync/srt_text.h"
#include "toolkit/text.h"

using lyricsync::BuildLrcText;
using lyricsync::BuildSrtText;
using lyricsync::FormatLrcTimestamp;
using lyricsync::FormatSrtTimestamp;
using lyricsync::LrcMetadata;
using lyricsync::LyricLineRange;
using lyricsync::LyricLines;
using lyricsync::StampSnapshot;

namespace {

// Puts LF between the elements and none after the last, so an expected text that ends in LF needs
// an empty last element.
std::string Lines(const std::vector<std::string>& lines) {
  std::string out;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\n";
    out += lines[i];
  }
  return out;
}

// Rounding to hundredths comes first: 59.996 becomes 6000 hundredths and so a full minute, while
// 59.994 becomes 5999 and stays below it. There is no hours field, so 6000 s reads as 100 minutes.
TEST(SyncLrcTimestamp, RoundsFirstThenSplitsMinutes) {
  const struct {
    double seconds;
    const char* stamp;
  } cases[] = {
      {0, "[00:00.00]"},        {5.25, "[00:05.25]"},      {65.3, "[01:05.30]"},
      {754.5, "[12:34.50]"},    {59.996, "[01:00.00]"},    {119.999, "[02:00.00]"},
      {600, "[10:00.00]"},      {6000, "[100:00.00]"},     {-3.2, "[00:00.00]"},
      {59.994, "[00:59.99]"},   {0.004, "[00:00.00]"},     {0.006, "[00:00.01]"},
      {3599.999, "[60:00.00]"}, {61.0, "[01:01.00]"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatLrcTimestamp(c.seconds), c.stamp) << c.seconds;
  }
}

// 12.0625 has an exact binary form, so it tests a true half: 12062.5 ms goes up to 12063. Around
// the first millisecond, 0.0004999 s stays at 0 and 0.0005 s reaches 1. 360000 s is 100 hours,
// which takes a third digit.
TEST(SyncSrtTimestamp, RoundsToMillisecondsWithCarry) {
  const struct {
    double seconds;
    const char* stamp;
  } cases[] = {
      {0, "00:00:00,000"},          {3725.5, "01:02:05,500"},    {360000, "100:00:00,000"},
      {59.9996, "00:01:00,000"},    {59.9994, "00:00:59,999"},   {3.4567, "00:00:03,457"},
      {12.0625, "00:00:12,063"},    {0.0004999, "00:00:00,000"}, {0.0005, "00:00:00,001"},
      {-1.5, "00:00:00,000"},       {10.2, "00:00:10,200"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatSrtTimestamp(c.seconds), c.stamp) << c.seconds;
  }
}

TEST(SyncSnapshot, SortsByTimeCarryingTextsAndReplacesOutput) {
  // The outputs start filled, and with unequal lengths, so a snapshot that only appended or left
  // one list alone would fail.
  std::vector<double> seconds = {9.0};
  std::vector<std::string> texts = {"stale", "more stale"};
  StampSnapshot({}, {}, seconds, texts);
  EXPECT_TRUE(seconds.empty());
  EXPECT_TRUE(texts.empty());

  // The two stamps at 4.0 carry different texts, so an unstable sort that swapped c and d would
  // show.
  StampSnapshot({4.0, 1.5, 4.0, 0.0}, {"c", "b", "d", "a"}, seconds, texts);
  EXPECT_EQ(seconds, (std::vector<double>{0.0, 1.5, 4.0, 4.0}));
  // Equal times keep stamping order.
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "b", "c", "d"}));

  StampSnapshot({2.0}, {"only"}, seconds, texts);
  EXPECT_EQ(seconds, (std::vector<double>{2.0}));
  EXPECT_EQ(texts, (std::vector<std::string>{"only"}));
}

// The blank lyric line vanishes and leading blanks go from title and lyrics. The empty third field
// gives no tag. The last line has no stamp, so it follows the timed ones at 00:00.00 instead of
// being left out.
TEST(SyncLrcText, WorkedExample) {
  LrcMetadata meta{"  Sample Song", "Sample Artist", "", "Sample Author"};
  const auto lyrics = LyricLines(
      "Morning comes across the hill\n\n  We walk the river road\nEvening light is falling");
  const std::string text = BuildLrcText(meta, {0.0, 65.3},
                                        {"Morning comes across the hill", "We walk the river road"},
                                        lyrics);
  EXPECT_EQ(text, Lines({"[ti:Sample Song]", "[ar:Sample Artist]", "[au:Sample Author]", "",
                         "[00:00.00]Morning comes across the hill",
                         "[01:05.30]We walk the river road", "[00:00.00]Evening light is falling"}));
}

// The empty line parts tags from stamps: it appears as soon as there is one tag, even with nothing
// after it, and never without tags.
TEST(SyncLrcText, TagsAndEmptyLineRules) {
  const struct {
    LrcMetadata meta;
    std::vector<double> seconds;
    std::vector<std::string> texts;
    std::vector<std::string> lyrics;
    std::string expected;
  } cases[] = {
      // Nothing at all.
      {{}, {}, {}, {}, ""},
      // Only a title: the empty line comes last, so the text ends in LF.
      {{"Title", "", "", ""}, {}, {}, {}, "[ti:Title]\n"},
      // Blank values give no tag; brackets and colons are written as they are.
      {{"   ", " A]b:c ", "\t", ""}, {}, {}, {}, "[ar:A]b:c]\n"},
      // No tags but stamps: no empty line.
      {{}, {1.0}, {"One"}, {"One"}, "[00:01.00]One"},
      // No tags, no stamps: every lyric line untimed, in text order.
      {{}, {}, {}, {"One", "Two"}, "[00:00.00]One\n[00:00.00]Two"},
      // All four tags in their order.
      {{"t", "a", "l", "u"}, {}, {}, {}, "[ti:t]\n[ar:a]\n[al:l]\n[au:u]\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BuildLrcText(c.meta, c.seconds, c.texts, c.lyrics), c.expected);
  }
}

// The match is on the exact text, case included: Twin is stamped, yet twin still comes back
// untimed. Untimed lines follow all stamps in lyric order.
TEST(SyncLrcText, UntimedLinesAreTestedByText) {
  // A repeated chorus stamped once is treated as stamped everywhere; an edited
  // stamped line comes back untimed; a stamp whose line is gone stays.
  const std::string text =
      BuildLrcText({}, {0.0, 2.0, 2.0}, {"Chorus", "Old verse", "Twin"},
                   {"Chorus", "New verse", "Chorus", "twin", "Late"});
  EXPECT_EQ(text, Lines({"[00:00.00]Chorus", "[00:02.00]Old verse", "[00:02.00]Twin",
                         "[00:00.00]New verse", "[00:00.00]twin", "[00:00.00]Late"}));
}

TEST(SyncLrcText, LongLyricsBuildInLinearTime) {
  // With a scan of the stamps per lyric line this takes tens of seconds.
  constexpr int kLines = 40000;
  std::vector<std::string> lyrics;
  std::vector<double> seconds;
  std::vector<std::string> texts;
  for (int i = 0; i < kLines; ++i) {
    lyrics.push_back("Line number " + std::to_string(i) + " of a very long song");
    // Only the first 20000 lines are stamped. Each of the others matches no stamp, the costliest
    // case for a scan, which would compare it with all 20000.
    if (i < kLines / 2) {
      seconds.push_back(i * 0.5);
      texts.push_back(lyrics.back());
    }
  }
  const auto begin = std::chrono::steady_clock::now();
  const std::string text = BuildLrcText({}, seconds, texts, lyrics);
  const auto took = std::chrono::steady_clock::now() - begin;
  EXPECT_LT(took, std::chrono::seconds(2));
  // Without tags the text is one row per lyric line, and rows are parted by LF with none at the
  // end, hence one fewer than the lines.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kLines - 1);
  EXPECT_NE(text.find("[00:00.00]Line number 39999 of a very long song"), std::string::npos);
}

// The last cue has no next start and runs three seconds: 5.25 gives 8.25. Every expected text
// closes with an empty element, as the line ending after the last text is kept.
TEST(SyncSrtText, WorkedExampleAndCueEnds) {
  EXPECT_EQ(BuildSrtText({}, {}), "");
  EXPECT_EQ(BuildSrtText({0.0}, {"First line"}), "1\n00:00:00,000 --> 00:00:03,000\nFirst line\n");
  EXPECT_EQ(BuildSrtText({0.0, 2.5, 5.25}, {"First line", "Second line", "Third line"}),
            Lines({"1", "00:00:00,000 --> 00:00:02,500", "First line", "", "2",
                   "00:00:02,500 --> 00:00:05,250", "Second line", "", "3",
                   "00:00:05,250 --> 00:00:08,250", "Third line", ""}));
  // Equal times: the first cue ends half a second after its start.
  EXPECT_EQ(BuildSrtText({4.2, 4.2, 7.2}, {"a", "b", "c"}),
            Lines({"1", "00:00:04,200 --> 00:00:04,700", "a", "", "2",
                   "00:00:04,200 --> 00:00:07,200", "b", "", "3",
                   "00:00:07,200 --> 00:00:10,200", "c", ""}));
}

// Cue 1000 has index 999 and so starts at 999 s, which is 16 min 39 s. The number must be plain
// digits, without a thousands separator.
TEST(SyncSrtText, CueNumbersPastOneThousand) {
  std::vector<double> seconds;
  std::vector<std::string> texts;
  for (int i = 0; i < 1001; ++i) {
    seconds.push_back(i);
    texts.push_back("x");
  }
  const std::string text = BuildSrtText(seconds, texts);
  EXPECT_NE(text.find("\n\n1000\n00:16:39,000 --> 00:16:40,000\nx\n\n1001\n"), std::string::npos);
}

// The list holds trimmed texts, but a range covers the whole line: Hello is listed bare, yet its
// range is 0 to 9 with the blanks. Blank lines get no index but still count towards positions, so
// World starts at 9 + 1 + 1 + 3 + 1 = 15. The CRLF case expects the same 15, so that pair counts
// as one character.
TEST(SyncLyricLines, ListAndHighlightRanges) {
  const struct {
    std::string text;
    std::vector<std::string> lines;
    // index -> expected {start, length}, or {-1, -1} for none
    std::vector<std::pair<std::int64_t, std::pair<std::int64_t, std::int64_t>>> ranges;
  } cases[] = {
      {"", {}, {{0, {-1, -1}}}},
      {"\n  \n\t\n", {}, {{0, {-1, -1}}}},
      {"  Hello  \n\n   \nWorld", {"Hello", "World"}, {{0, {0, 9}}, {1, {15, 5}}, {2, {-1, -1}}}},
      {"  Hello  \r\n\r\n   \r\nWorld", {"Hello", "World"}, {{0, {0, 9}}, {1, {15, 5}}}},
      {"  Hello  \r\rWorld\n", {"Hello", "World"}, {{1, {11, 5}}}},
      {"La\nLa", {"La", "La"}, {{0, {0, 2}}, {1, {3, 2}}}},
      // Characters, not bytes: accents, CJK and emoji each count one.
      {"Café ünd\n夜の歌\n\n🎵 la 🎶\nEnd",
       {"Café ünd", "夜の歌", "🎵 la 🎶", "End"},
       {{0, {0, 8}}, {1, {9, 3}}, {2, {14, 6}}, {3, {21, 3}}, {-1, {-1, -1}}}},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(LyricLines(c.text), c.lines) << c.text;
    for (const auto& [index, want] : c.ranges) {
      const auto got = LyricLineRange(c.text, index);
      if (want.first < 0) {
        EXPECT_FALSE(got.has_value()) << c.text << " #" << index;
      } else {
        // ASSERT ends the test here, since the lines below would otherwise read an empty optional.
        ASSERT_TRUE(got.has_value()) << c.text << " #" << index;
        EXPECT_EQ(got->start, want.first) << c.text << " #" << index;
        EXPECT_EQ(got->length, want.second) << c.text << " #" << index;
      }
    }
  }
}

TEST(SyncLyricLines, FirstLineLongerThanCountsCharactersPerLine) {
  // With a limit of 5, one string sits exactly on it and passes, the other is one character past
  // it. The parentheses matter: braces would make a string of two characters.
  const std::string at(5, 'x'), over(6, 'x');
  const struct {
    std::string text;
    std::optional<std::int64_t> line;
  } cases[] = {
      {"", std::nullopt},
      {at, std::nullopt},
      {over, 1},
      {at + "\n" + at + "\r\n" + at + "\r" + at, std::nullopt},
      {at + "\r\n" + at + "\n" + over + "\n" + over, 3},
      {at + "\r" + over, 2},
      {"\n\n\n" + over, 4},
      // Characters, not bytes: five of two, three and four bytes each.
      {"ééééé\n夜夜夜夜夜\n🎵🎵🎵🎵🎵", std::nullopt},
      {"ab\n夜夜夜夜夜夜", 2},
      // The line ending is not part of the line.
      {at + "\r\n", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lyricsync::FirstLineLongerThan(c.text, 5), c.line) << c.text;
  }
}

// The bound of the lyrics area: real songs fit (a long paragraph, a long CJK
// line), and the first bound passed is named.
TEST(SyncLyricLines, LyricsTextPastBoundsNamesTheBoundPassed) {
  auto repeat = [](const std::string& piece, std::size_t n) {
    std::string out;
    for (std::size_t i = 0; i < n; ++i) out += piece;
    return out;
  };
  // 2,000 characters of words, 1,000 CJK characters (3,000 bytes).
  const std::string paragraph = repeat("lalala ", 286).substr(0, 2000) + "\n";
  ASSERT_EQ(paragraph.size(), 2001u);
  const std::string cjk = repeat("夜", 1000);
  const std::string most_line = repeat("夜", 2500), over_line = most_line + "a";
  const std::string most_lines = repeat("a\n", 10000);
  // Lines of 1,023 bytes and a line break: exactly 256 KB.
  const std::string most_bytes = repeat(repeat(std::string(49, 'x') + " ", 20) + std::string(23, 'x') + "\n", 256);
  ASSERT_EQ(most_bytes.size(), lyricsync::kMostLyricsBytes);
  const std::string too_large = "The text is larger than 256 KB.";
  const std::string too_many = "The text has more than 10,000 lines.";
  const struct {
    std::string name;
    std::string text;
    std::optional<std::string> why;
  } cases[] = {
      {"empty", "", std::nullopt},
      {"a 2,000-character paragraph", "Verse\n\n" + paragraph + "\nEnd", std::nullopt},
      {"a 1,000-character CJK line", cjk + "\n" + cjk, std::nullopt},
      {"2,500 characters in 7,500 bytes", most_line, std::nullopt},
      {"2,501 characters", most_line + "\n" + over_line, "Line 2 is longer than 2,500 characters."},
      {"a long line after blank lines", "a\n\n\n" + std::string(2501, 'x') + "\nb",
       "Line 4 is longer than 2,500 characters."},
      // Without a place to wrap: spaces, hyphens and CJK characters end a
      // run. Runs up to 50 are free; one run may hold 1,000.
      {"50 letters in a row, many times", repeat(repeat(std::string(50, 'x') + " ", 40) + "\n", 50), std::nullopt},
      {"1,000 letters in a row", "a\n" + std::string(500, 'x') + std::string(500, 'y'), std::nullopt},
      {"1,001 letters in a row", "a\n" + std::string(500, 'x') + std::string(501, 'y'),
       "Line 2 has 1,001 characters without a space; at most 1,000 are taken."},
      {"1,001 accented letters", "a\n\nb\n" + repeat("\u00e9", 1001),
       "Line 4 has 1,001 characters without a space; at most 1,000 are taken."},
      {"1,001 letters across a no-break space", std::string(500, 'x') + "\u00a0" + std::string(500, 'x'),
       "Line 1 has 1,001 characters without a space; at most 1,000 are taken."},
      {"letters between hyphens and CJK",
       std::string(1000, 'x') + "-" + std::string(1000, 'x') + "\u591c" + std::string(400, 'x'), std::nullopt},
      {"the run past 1,000 named, not the long one before it", std::string(51, 'x') + " " + std::string(1200, 'y'),
       "Line 1 has 1,200 characters without a space; at most 1,000 are taken."},
      // All the characters in runs of more than 50 count, to 20,000: 20 runs
      // of 1,000 pass, and so do 392 of 51 (19,992); one more does not.
      {"20,000 in runs of 1,000", repeat(std::string(1000, 'x') + "\n", 20), std::nullopt},
      {"a letter more in a run", repeat(std::string(1000, 'x') + "\n", 20) + "\n" + std::string(51, 'x') + " a",
       "Line 22 takes the text past 20,000 characters in words longer than 50 characters."},
      {"392 runs of 51, then one more", repeat(std::string(51, 'x') + "\n", 392) + "-" + std::string(51, 'x'),
       "Line 393 takes the text past 20,000 characters in words longer than 50 characters."},
      {"runs that end lines and lines of 50 between them",
       repeat(std::string(51, 'x') + "\r\n" + std::string(50, 'y') + "\r", 392), std::nullopt},
      // The run past 1,000 is named before the total it takes past 20,000.
      {"past both", repeat(std::string(1000, 'x') + "\n", 21) + std::string(1001, 'x'),
       "Line 22 has 1,001 characters without a space; at most 1,000 are taken."},
      {"10,000 lines, the last one ended", most_lines, std::nullopt},
      {"10,000 lines, the last one not ended", most_lines.substr(0, most_lines.size() - 1), std::nullopt},
      {"10,001 lines", most_lines + "a", too_many},
      {"10,000 lines and a blank one", most_lines + "\n", too_many},
      {"256 KB", most_bytes, std::nullopt},
      {"a byte more", most_bytes + "a", too_large},
      // The size is named before the lines or a line it holds.
      {"larger, with a long line", most_bytes + std::string(3000, 'x'), too_large},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(lyricsync::LyricsTextPastBounds(c.text), c.why) << c.name;
  }
}

// Every line break a text view shows ends a lyric line: U+2028 and U+2029
// become LF as CR LF and CR do; other characters whose UTF-8 starts as
// theirs does stay.
TEST(SyncLyricLines, ShownLineBreaksEndLyricLines) {
  const struct {
    std::string text;
    std::string lf;
    std::vector<std::string> lines;
  } cases[] = {
      {"One\u2028Two\u2029Three", "One\nTwo\nThree", {"One", "Two", "Three"}},
      {"One\r\n\u2029\rTwo\u2028", "One\n\n\nTwo\n", {"One", "Two"}},
      {"\u2028\u2028", "\n\n", {}},
      {"Caf\u00e9 \u20ac5 \u2027 \u202a", "Caf\u00e9 \u20ac5 \u2027 \u202a", {"Caf\u00e9 \u20ac5 \u2027 \u202a"}},
      {"cut \xE2\x80", "cut \xE2\x80", {"cut \xE2\x80"}},
      {"plain\nlines", "plain\nlines", {"plain", "lines"}},
  };
  for (const auto& c : cases) {
    const std::string lf = toolkit::ShownLineBreaksToLF(c.text);
    EXPECT_EQ(lf, c.lf) << c.text;
    EXPECT_EQ(toolkit::HasLineBreaksOtherThanLF(c.text), lf != c.text) << c.text;
    EXPECT_EQ(LyricLines(lf), c.lines) << c.text;
  }
}

}  // namespace
