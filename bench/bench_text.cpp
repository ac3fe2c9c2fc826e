// The LRC and SRT texts of a long session, built without a window: 10,000
// lyric lines, all stamped (10,000 stamps). Each must build in 10 ms or less.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/support/fixtures.h"
#include "bench/support/statistics.h"
#include "sync/lrc_text.h"
#include "sync/lyric_lines_text.h"
#include "sync/srt_text.h"

namespace {

struct Session {
  std::vector<std::string> lines;
  std::vector<double> seconds;
  std::vector<std::string> texts;
};

// `stamps` stamps, one per line from the first, 2.5 s apart, recorded in a
// shuffled order so that the snapshot has sorting to do.
Session MakeSession(int lines, int stamps) {
  Session s;
  s.lines = lyricsync::LyricLines(bench::LyricsText(lines));
  std::vector<int> order(static_cast<std::size_t>(stamps));
  for (int i = 0; i < stamps; ++i) order[static_cast<std::size_t>(i)] = i;
  for (int i = stamps - 1; i > 0; i -= 7) std::swap(order[static_cast<std::size_t>(i)], order[static_cast<std::size_t>(i / 2)]);
  for (int i : order) {
    s.seconds.push_back(2.5 * i + 0.013);
    s.texts.push_back(s.lines[static_cast<std::size_t>(i)]);
  }
  return s;
}

const lyricsync::LrcMetadata kMetadata{"  A Long Song ", "Some Artist", "The Album", "Me"};

void AddStatistics(benchmark::internal::Benchmark* b) { bench::Statistics(b, 15); }

// The whole path of an export: snapshot (sort by time), then the text.
void BM_LrcText(benchmark::State& state) {
  const Session s = MakeSession(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<double> seconds;
    std::vector<std::string> texts;
    lyricsync::StampSnapshot(s.seconds, s.texts, seconds, texts);
    std::string text = lyricsync::BuildLrcText(kMetadata, seconds, texts, s.lines);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_LrcText)->Args({10000, 10000})->Args({10000, 5000})->Apply(AddStatistics);

void BM_SrtText(benchmark::State& state) {
  const Session s = MakeSession(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  std::size_t bytes = 0;
  for (auto _ : state) {
    std::vector<double> seconds;
    std::vector<std::string> texts;
    lyricsync::StampSnapshot(s.seconds, s.texts, seconds, texts);
    std::string text = lyricsync::BuildSrtText(seconds, texts);
    bytes = text.size();
    benchmark::DoNotOptimize(text);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_SrtText)->Args({10000, 10000})->Apply(AddStatistics);

// The lyric line list that every Space press and every export reads.
void BM_LyricLines(benchmark::State& state) {
  const std::string text = bench::LyricsText(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto lines = lyricsync::LyricLines(text);
    benchmark::DoNotOptimize(lines);
  }
}
BENCHMARK(BM_LyricLines)->Arg(10000)->Apply(AddStatistics);

}  // namespace

BENCHMARK_MAIN();
