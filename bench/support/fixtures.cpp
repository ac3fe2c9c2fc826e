/*
 * Makes benchmark inputs: a temporary folder, encoded tones and lyric text that is the same on
 * every run. Both lyric builders join the lines numbered 0, 1, 2 and so on, so a shorter text is a
 * prefix of a longer one. Failures are thrown as std::runtime_error.
 */
#include "bench/support/fixtures.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "tests/common/media_fixtures.h"

namespace bench {

std::string TempFolder() {
  static std::string folder;
  if (folder.empty()) {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base != nullptr && *base != '\0' ? base : "/tmp") +
                          "/quill-bench-XXXXXX";
    // mkdtemp fills in the X's in place; the folder is remembered only after success, so a later
    // call can retry.
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp " + pattern + " failed");
    folder = pattern;
  }
  return folder;
}

void EncodeTone(const std::string& path, double seconds, const std::string& encoder) {
  std::string why;
  if (!media_fixtures::EncodeTone(path, seconds, encoder, &why)) throw std::runtime_error(why);
}

namespace {
const char* const kWords[] = {"shadow", "river", "light",  "we",    "never", "open",
                              "the",    "door",  "again",  "night", "falls", "on",
                              "my",     "heart", "singing", "slow", "golden", "rain"};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

std::string Line(int number) {
  std::string line;
  // Unsigned, so overflow wraps. Number 0 gives seed 0 and four words; the first step makes 12345,
  // whose upper half is 0, picking "shadow".
  unsigned seed = static_cast<unsigned>(number) * 2654435761u;
  const int words = 4 + static_cast<int>(seed % 5);
  for (int w = 0; w < words; ++w) {
    seed = seed * 1103515245u + 12345u;
    if (w > 0) line += ' ';
    line += kWords[(seed >> 16) % kWordCount];
  }
  // Every line differs, as verses seldom repeat exactly in a long file.
  return line + " " + std::to_string(number);
}
}  // namespace

std::string LyricsText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += '\n';
    text += Line(i);
  }
  return text;
}

std::string LyricsTextOfSize(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  // Size is tested before each whole line, so the text may overshoot; zero bytes gives an empty
  // text.
  for (int i = 0; text.size() < bytes; ++i) {
    if (i > 0) text += '\n';
    text += Line(i);
  }
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace bench
