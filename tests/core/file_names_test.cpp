/*
 * Checks the suggested file name: a trimmed title, or lyrics when it is blank, plus the extension,
 * with nine characters then removed.
 */
#include <gtest/gtest.h>

#include "sync/file_names.h"

namespace {

std::string Suggested(const std::string& title, const std::string& extension) {
  return lyricsync::SanitizeFileName(lyricsync::TitledFileName(title, extension));
}

}  // namespace

TEST(FilesNames, SuggestedNameFromTheTitle) {
  struct Case {
    std::string title, extension, expected;
  };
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
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Suggested(c.title, c.extension), c.expected) << "title [" << c.title << "]";
  }
}

TEST(FilesNames, SanitizingTouchesNothingButTheNineCharacters) {
  EXPECT_EQ(lyricsync::SanitizeFileName(" a.b-c_d (e) [f] 'g' #h "), " a.b-c_d (e) [f] 'g' #h ");
  // Removed characters leave no substitute behind, even in runs.
  EXPECT_EQ(lyricsync::SanitizeFileName("a**b??c"), "abc");
}
