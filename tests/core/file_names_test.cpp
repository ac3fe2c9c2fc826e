/*
 * Runs song titles through the steps that make a suggested file name and compares the results with
 * a table, then checks the sanitizing step by itself.
 */
#include <gtest/gtest.h>

#include "sync/file_names.h"

namespace {

// Fitting comes last, so characters already removed use up none of the room: "a?" 200 times is 400
// bytes before sanitizing and 200 after, and stays uncut.
std::string Suggested(const std::string& title, const std::string& extension) {
  return lyricsync::FitFileName(
      lyricsync::SanitizeFileName(lyricsync::TitledFileName(title, extension)), extension);
}

std::string Repeat(const std::string& text, std::size_t times) {
  std::string out;
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

}  // namespace

TEST(FilesNames, SuggestedNameFromTheTitle) {
  struct Case {
    std::string title, extension, expected;
  };
  // Blanks are trimmed before forbidden characters go, so "? x" keeps its inner space as a leading
  // one. With four bytes of extension, 251 remain for the title: 83 three-byte characters take
  // 249, and an 84th would reach 252.
  const Case cases[] = {
      {"  My Song  ", ".lrc", "My Song.lrc"},
      {"  My Song  ", ".srt", "My Song.srt"},
      {"  My Song  ", ".txt", "My Song.txt"},
      {"", ".srt", "lyrics.srt"},
      {" \t\r\n ", ".lrc", "lyrics.lrc"},
      {"AC/DC: Live?", ".srt", "ACDC Live.srt"},
      {"???", ".lrc", ".lrc"},
      {"? x", ".srt", " x.srt"},
      {"<a>:\"b\"/c\\d|e?f*g", ".txt", "abcdefg.txt"},
      {"Ça ira · 東京", ".lrc", "Ça ira · 東京.lrc"},
      // A name holds 255 bytes on Linux file systems, the extension among
      // them; a longer title is cut after its last whole character that fits.
      {std::string(251, 'a'), ".lrc", std::string(251, 'a') + ".lrc"},
      {std::string(252, 'a'), ".lrc", std::string(251, 'a') + ".lrc"},
      {std::string(300, 'a'), ".srt", std::string(251, 'a') + ".srt"},
      {Repeat("é", 200), ".txt", Repeat("é", 125) + ".txt"},
      {Repeat("東", 150), ".lrc", Repeat("東", 83) + ".lrc"},
      {Repeat("🎵", 70), ".srt", Repeat("🎵", 62) + ".srt"},
      {"x" + Repeat("🎵", 70), ".srt", "x" + Repeat("🎵", 62) + ".srt"},
      // What is removed does not count.
      {Repeat("a?", 200), ".lrc", std::string(200, 'a') + ".lrc"},
  };
  for (const Case& c : cases) {
    const std::string name = Suggested(c.title, c.extension);
    EXPECT_EQ(name, c.expected) << "title [" << c.title << "]";
    // size() counts bytes, as the limit does, so multibyte titles are held to it too.
    EXPECT_LE(name.size(), 255u) << "title [" << c.title << "]";
  }
}

TEST(FilesNames, SanitizingTouchesNothingButTheNineCharacters) {
  EXPECT_EQ(lyricsync::SanitizeFileName(" a.b-c_d (e) [f] 'g' #h "), " a.b-c_d (e) [f] 'g' #h ");
  EXPECT_EQ(lyricsync::SanitizeFileName("a**b??c"), "abc");
}
