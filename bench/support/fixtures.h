#pragma once

#include <string>

// Files the benchmarks make for themselves: tones encoded by GStreamer and
// long lyrics. Nothing is downloaded.
namespace bench {

// A folder under TMPDIR (else /tmp), made once per process; the benchmark
// removes it when it ends.
std::string TempFolder();

// A tone as media_fixtures::EncodeTone makes it; raises when the pipeline
// fails.
void EncodeTone(const std::string& path, double seconds, const std::string& encoder);

// `lines` lyric lines of varied words, LF-separated, each one different.
std::string LyricsText(int lines);

// Lyric lines appended until the text holds at least `bytes` bytes.
std::string LyricsTextOfSize(std::size_t bytes);

void WriteFile(const std::string& path, const std::string& text);

}  // namespace bench
