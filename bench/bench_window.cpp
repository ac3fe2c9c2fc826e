// The real main window under Xvfb, driven in-process as the UI tests drive it:
// a Space press during a session, Load Audio, Load Lyrics Text, and how far
// the session clock and the sound apart are after Play.
#include <benchmark/benchmark.h>
#include <gdk/gdk.h>
#include <gtk/gtk.h>
#include <glibmm/main.h>
#include <gtkmm/textview.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "bench/support/fixtures.h"
#include "bench/support/statistics.h"
#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "tests/common/private_folders.h"
#include "tests/ui/key_events.h"
#include "tests/ui/program_fixture.h"
#include "tests/ui/responsiveness.h"
#include "tests/ui/ui_support.h"
#include "tests/ui/win_main_test_peer.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/movie.h"
#include "toolkit/runtime.h"

namespace {

using Clock = std::chrono::steady_clock;
using Peer = winMainTestPeer;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

struct Fixtures {
  std::string mp3;         // ten minutes
  std::string wav;         // one minute
  std::string lyrics_10mb;
  std::string lyrics_most;  // as large as Load Lyrics Text takes
};
Fixtures& Files() {
  static Fixtures f;
  return f;
}

double FileBytes(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 ? static_cast<double>(st.st_size) : 0.0;
}

std::shared_ptr<class winMain>& Window() {
  static std::shared_ptr<class winMain> window;
  return window;
}

void Drain() {
  while (gtk_events_pending()) gtk_main_iteration_do(false);
}

// The moment a modal dialog was answered: the command's own work starts there.
Clock::time_point g_answered;
bool g_answered_seen = false;
gboolean OnDialogResponse(GSignalInvocationHint*, guint, const GValue*, gpointer) {
  if (!g_answered_seen) {
    g_answered = Clock::now();
    g_answered_seen = true;
  }
  return TRUE;
}
// The moment the last message box was shown.
Clock::time_point g_message_at;
bool g_message_seen = false;
gboolean OnMessageMapped(GSignalInvocationHint*, guint, const GValue* params, gpointer) {
  if (GTK_IS_MESSAGE_DIALOG(g_value_get_object(&params[0]))) {
    g_message_at = Clock::now();
    g_message_seen = true;
  }
  return TRUE;
}
void WatchDialogResponses() {
  g_signal_add_emission_hook(g_signal_lookup("map", GTK_TYPE_WIDGET), 0, &OnMessageMapped, nullptr,
                             nullptr);
  g_type_class_unref(g_type_class_ref(GTK_TYPE_DIALOG));
  g_signal_add_emission_hook(g_signal_lookup("response", GTK_TYPE_DIALOG), 0, &OnDialogResponse,
                             nullptr, nullptr);
}

// Waits for the window's next painted frame; the time it ended.
Clock::time_point NextFrame(class winMain& w) {
  GdkFrameClock* frame_clock = gdk_window_get_frame_clock(w.GtkWindow().get_window()->gobj());
  struct Seen {
    bool painted = false;
    Clock::time_point at;
  } seen;
  const gulong id = g_signal_connect(
      frame_clock, "after-paint", G_CALLBACK(+[](GdkFrameClock*, gpointer data) {
        auto* s = static_cast<Seen*>(data);
        if (!s->painted) {
          s->painted = true;
          s->at = Clock::now();
        }
      }),
      &seen);
  ui::PumpUntil([&] { return seen.painted; }, 2000);
  g_signal_handler_disconnect(frame_clock, id);
  return seen.painted ? seen.at : Clock::now();
}

void LoadAudio(class winMain& w, const std::string& path) {
  ui::DialogAnswerer answerer({"file:" + path});
  ui::ClickCentre(w.btnLoadAudio()->Widget());
  ui::Pump(20);
}

// A click whose command runs in full (its dialogs included), after which the
// main loop is left to run as the program's own does, by priority. ui::Click
// instead runs every pending source to the end, idle work included, before
// it returns, which would hold back a paint the program makes sooner.
void ClickOnly(DesktopCustomButton* b) {
  Gtk::Widget& widget = b->Widget();
  GdkWindow* window = widget.get_window()->gobj();
  const Gtk::Allocation a = widget.get_allocation();
  const int x = a.get_width() / 2 + (widget.get_has_window() ? 0 : a.get_x());
  const int y = a.get_height() / 2 + (widget.get_has_window() ? 0 : a.get_y());
  int ox = 0, oy = 0;
  gdk_window_get_origin(window, &ox, &oy);
  GdkDevice* pointer = gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default()));
  for (GdkEventType type : {GDK_BUTTON_PRESS, GDK_BUTTON_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    event->button.window = GDK_WINDOW(g_object_ref(window));
    event->button.send_event = TRUE;
    event->button.time = GDK_CURRENT_TIME;
    event->button.x = x;
    event->button.y = y;
    event->button.x_root = ox + x;
    event->button.y_root = oy + y;
    event->button.button = 1;
    event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
    gdk_event_set_device(event, pointer);
    gtk_main_do_event(event);
    gdk_event_free(event);
  }
}

// The main loop as gtk_main runs it, until the condition holds.
bool RunLoopUntil(const std::function<bool()>& condition, int timeout_ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(timeout_ms);
  const guint tick = g_timeout_add(5, +[](gpointer) -> gboolean { return G_SOURCE_CONTINUE; }, nullptr);
  while (!condition() && Clock::now() < end) g_main_context_iteration(nullptr, TRUE);
  g_source_remove(tick);
  return condition();
}

std::string g_loaded;
void EnsureLoaded(class winMain& w, const std::string& path) {
  if (g_loaded == path && Peer::AudioFile(w)) return;
  LoadAudio(w, path);
  g_loaded = path;
}

// The window's lyrics, `lines` of them, and a session running over them.
int g_lyric_lines = -1;
void EnsureSession(class winMain& w, int lines) {
  if (g_lyric_lines != lines) {
    if (Peer::IsPlaying(w)) ui::PressButton(w.btnStop(), 0);
    w.txtLyrics()->SetText(bench::LyricsText(lines));
    g_lyric_lines = lines;
    ui::Pump(50);
  }
  if (!Peer::IsPlaying(w)) {
    EnsureLoaded(w, Files().mp3);
    ui::PressButton(w.btnPlay(), 0);
    ui::Pump(50);
  }
}

GdkEvent* SpaceEvent(class winMain& w, GdkEventType type) {
  return ui::NewKeyEvent(w.GtkWindow(), type, GDK_KEY_space);
}

// A Space press with `lines` lyric lines of which the first `stamps` are
// already stamped. The time is the key event's handling in full: the stamp,
// the preview rebuilt and set, the highlight set. "shown_ms" runs on to the
// end of the next frame painted after it.
void BM_SpacePress(benchmark::State& state) {
  class winMain& w = *Window();
  const int lines = static_cast<int>(state.range(0));
  const int stamps = static_cast<int>(state.range(1));
  EnsureSession(w, lines);
  const std::vector<std::string> all = Peer::GetLyricLines(w);
  if (static_cast<int>(all.size()) != lines) {
    state.SkipWithError("the lyrics area does not hold the lines set");
    return;
  }
  std::vector<double> seconds;
  std::vector<std::string> texts(all.begin(), all.begin() + stamps);
  for (int i = 0; i < stamps; ++i) seconds.push_back(0.5 * i);
  for (auto _ : state) {
    Peer::SetStamps(w, seconds, texts);
    ui::Pump(5);
    GdkEvent* press = SpaceEvent(w, GDK_KEY_PRESS);
    const auto start = Clock::now();
    gtk_main_do_event(press);
    const auto handled = Clock::now();
    gdk_event_free(press);
    if (static_cast<int>(Peer::StampSeconds(w).size()) != stamps + 1 ||
        w.txtLyrics()->SelectionLength() == 0) {
      state.SkipWithError("Space did not stamp and highlight a line");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(handled - start).count());
    const auto shown = NextFrame(w);
    state.counters["shown_ms"] = Ms(shown - start);
    GdkEvent* release = SpaceEvent(w, GDK_KEY_RELEASE);
    gtk_main_do_event(release);
    gdk_event_free(release);
    Drain();
  }
  state.counters["lines"] = lines;
  state.counters["stamps"] = stamps;
}
void SpaceArgs(benchmark::internal::Benchmark* b) {
  // The figures: 100, 1,000 and 10,000 lines, halfway through the session.
  b->Args({100, 50})->Args({1000, 500})->Args({10000, 5000});
  // The series: lines doubling with stamps at half of them (a cost of lines
  // times stamps would quadruple at each step), then stamps growing at fixed lines.
  for (int n : {500, 1000, 2000, 4000, 8000, 16000}) b->Args({n, n / 2});
  for (int k : {0, 1000, 2000, 3000, 3999}) b->Args({4000, k});
  bench::ManualStatistics(b, 21);
}
BENCHMARK(BM_SpacePress)->Apply(SpaceArgs);

// As above, but each press stamps a line far from the last one highlighted,
// alternating between a quarter and three quarters of the way down: the
// highlight then has to be scrolled to at every press.
void BM_SpacePressFarAway(benchmark::State& state) {
  class winMain& w = *Window();
  const int lines = static_cast<int>(state.range(0));
  EnsureSession(w, lines);
  const std::vector<std::string> all = Peer::GetLyricLines(w);
  if (static_cast<int>(all.size()) != lines) {
    state.SkipWithError("the lyrics area does not hold the lines set");
    return;
  }
  int turn = 0;
  for (auto _ : state) {
    const int stamps = (turn++ % 2 == 0 ? 1 : 3) * lines / 4;
    std::vector<double> seconds;
    for (int i = 0; i < stamps; ++i) seconds.push_back(0.5 * i);
    Peer::SetStamps(w, seconds, std::vector<std::string>(all.begin(), all.begin() + stamps));
    ui::Pump(5);
    GdkEvent* press = SpaceEvent(w, GDK_KEY_PRESS);
    const auto start = Clock::now();
    gtk_main_do_event(press);
    const auto handled = Clock::now();
    gdk_event_free(press);
    if (static_cast<int>(Peer::StampSeconds(w).size()) != stamps + 1) {
      state.SkipWithError("Space did not stamp a line");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(handled - start).count());
    const auto shown = NextFrame(w);
    state.counters["shown_ms"] = Ms(shown - start);
    GdkEvent* release = SpaceEvent(w, GDK_KEY_RELEASE);
    gtk_main_do_event(release);
    gdk_event_free(release);
    Drain();
  }
  state.counters["lines"] = lines;
}
BENCHMARK(BM_SpacePressFarAway)->Arg(1000)->Arg(10000)->Apply([](benchmark::internal::Benchmark* b) {
  bench::ManualStatistics(b, 21);
});

// Load Audio of a ten-minute MP3, from the open dialog's answer until Play
// and Stop are enabled. "with_dialog_ms" adds the time the dialog was up.
void BM_LoadAudio(benchmark::State& state) {
  class winMain& w = *Window();
  if (Peer::IsPlaying(w)) ui::PressButton(w.btnStop(), 0);
  for (auto _ : state) {
    w.btnPlay()->SetEnabled(false);
    w.btnStop()->SetEnabled(false);
    ui::Pump(20);
    bool enabled = false;
    Clock::time_point enabled_at;
    auto check = [&] {
      if (!enabled && w.btnPlay()->Enabled() && w.btnStop()->Enabled()) {
        enabled = true;
        enabled_at = Clock::now();
      }
    };
    auto c1 = w.btnPlay()->Widget().property_sensitive().signal_changed().connect(check);
    auto c2 = w.btnStop()->Widget().property_sensitive().signal_changed().connect(check);
    g_answered_seen = false;
    const auto clicked = Clock::now();
    LoadAudio(w, Files().mp3);
    c1.disconnect();
    c2.disconnect();
    if (!enabled || !g_answered_seen) {
      state.SkipWithError("Load Audio did not enable Play and Stop");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(enabled_at - g_answered).count());
    state.counters["with_dialog_ms"] = Ms(enabled_at - clicked);
  }
  g_loaded = Files().mp3;
}
BENCHMARK(BM_LoadAudio)->Apply([](benchmark::internal::Benchmark* b) {
  bench::ManualStatistics(b, 10);
});

// Load Lyrics Text, from the dialog's answer until the window is idle again:
// the lyrics area has painted the new text, the preview has been rebuilt, and
// GTK has laid out both text views in full. GTK lays a text view out from
// idles at a priority above G_PRIORITY_LOW, each always ready while layout
// remains, so an idle at G_PRIORITY_LOW added at the paint runs only once
// all of that is done. "shown_ms" ends at the paint, "set_ms" when the text
// is in the buffer. A file past the limits of Load Lyrics Text (the 10 MB
// one) is refused: the time then runs until its message box is shown.
void BM_LoadLyricsText(benchmark::State& state) {
  class winMain& w = *Window();
  Gtk::TextView& view = w.txtLyrics()->GtkTextView();
  const bool refused = state.range(0) != 0;
  const std::string& file = refused ? Files().lyrics_10mb : Files().lyrics_most;
  for (auto _ : state) {
    // A different file from the last: neither area keeps any of its text.
    w.txtLyrics()->SetText("");
    w.txtPreview()->SetText("");
    g_lyric_lines = -1;
    ui::Pump(50);
    bool set = false, drawn = false, idle = false;
    Clock::time_point set_at, drawn_at, idle_at;
    auto changed = view.get_buffer()->signal_changed().connect([&] {
      if (!set && g_answered_seen && view.get_buffer()->get_char_count() > 0) {
        set = true;
        set_at = Clock::now();
      }
    });
    auto draw = view.signal_draw().connect(
        [&](const Cairo::RefPtr<Cairo::Context>&) {
          if (set && !drawn) {
            drawn = true;
            drawn_at = Clock::now();
            Glib::signal_idle().connect(
                [&] {
                  idle = true;
                  idle_at = Clock::now();
                  return false;
                },
                G_PRIORITY_LOW);
          }
          return false;
        },
        true);
    g_answered_seen = false;
    g_message_seen = false;
    std::vector<std::string> messages;
    {
      ui::DialogAnswerer answerer({"file:" + file, "OK"});
      ClickOnly(w.btnLoadText());
      RunLoopUntil([&] { return refused ? answerer.Seen().size() == 2 : idle; }, 600000);
      for (const ui::SeenDialog& d : answerer.Seen()) messages.push_back(d.text);
    }
    changed.disconnect();
    draw.disconnect();
    if (refused) {
      if (!g_answered_seen || !g_message_seen || set || messages.size() != 2 ||
          !messages[1].starts_with("Unable to load text file: ")) {
        state.SkipWithError("the file was not refused");
        return;
      }
      state.SetIterationTime(std::chrono::duration<double>(g_message_at - g_answered).count());
      continue;
    }
    if (!idle || !g_answered_seen || messages.size() != 1 ||
        w.txtLyrics()->GtkTextView().get_buffer()->get_char_count() < 100000) {
      state.SkipWithError("the lyrics text was not loaded and shown");
      return;
    }
    state.SetIterationTime(std::chrono::duration<double>(idle_at - g_answered).count());
    state.counters["shown_ms"] = Ms(drawn_at - g_answered);
    state.counters["set_ms"] = Ms(set_at - g_answered);
  }
  state.counters["bytes"] = FileBytes(file);
}
BENCHMARK(BM_LoadLyricsText)->ArgName("refused")->Arg(0)->Arg(1)->Apply(
    [](benchmark::internal::Benchmark* b) { bench::ManualStatistics(b, 5); });

// What the cost of lyrics depends on: `lines` lines of `characters`
// characters, with a space after every `run` of them (0: CJK ideographs),
// shown as Load Lyrics Text shows a file it read (whatever its bounds), then
// stamped. The time is the median Space press of nine, each highlighting the
// next line; "stall_ms" is the longest the main loop was held from setting
// the text until the window was idle (the first draw included),
// "press_stall_ms" the longest around a press and the layout after it.
void ShowAndStamp(benchmark::State& state, const std::string& text, int lines) {
  class winMain& w = *Window();
  for (auto _ : state) {
    if (Peer::IsPlaying(w)) ui::PressButton(w.btnStop(), 0);
    w.txtLyrics()->SetText("");
    w.txtPreview()->SetText("");
    g_lyric_lines = -1;
    ui::Pump(50);
    ui::StallWatch watch;
    watch.Start();
    const auto start = Clock::now();
    Peer::ShowLoadedLyrics(w, text);
    if (!ui::RunUntilIdle(600.0)) {
      state.SkipWithError("the window did not become idle");
      return;
    }
    const double stall = watch.Stop();
    const double idle_ms = Ms(Clock::now() - start);
    EnsureLoaded(w, Files().mp3);
    ui::PressButton(w.btnPlay(), 0);
    ui::RunUntilIdle(600.0);
    std::vector<double> took;
    double press_stall = 0;
    for (int i = 0; i < std::min(9, lines - 1); ++i) {
      watch.Start();
      w.GtkWindow().unset_focus();
      took.push_back(ui::TimedSpacePress(w.GtkWindow()));
      ui::RunUntilIdle(600.0);
      press_stall = std::max(press_stall, watch.Stop());
    }
    if (took.empty() || Peer::StampSeconds(w).size() != took.size() + 1) {
      state.SkipWithError("Space did not stamp");
      return;
    }
    std::sort(took.begin(), took.end());
    state.SetIterationTime(took[took.size() / 2] / 1000.0);
    state.counters["stall_ms"] = stall * 1000.0;
    state.counters["idle_ms"] = idle_ms;
    state.counters["press_stall_ms"] = press_stall * 1000.0;
    state.counters["press_max_ms"] = took.back();
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
void BM_LyricsShape(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const int characters = static_cast<int>(state.range(1));
  ShowAndStamp(state, ui::ShapedLyrics(lines, characters, static_cast<int>(state.range(2))), lines);
}
void ShapeArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"lines", "chars", "run"});
  // One-letter lines: the number of lines alone.
  for (int n : {10000, 20000, 40000, 80000, 131072}) b->Args({n, 1, 1});
  // Long lines of words, of CJK, and without a break.
  for (int c : {500, 1000, 2000, 2500, 4000, 8000}) b->Args({20, c, 6});
  for (int c : {500, 1000, 2000, 2500, 4000}) b->Args({20, c, 0});
  for (int c : {256, 512, 1000, 2000, 2500, 4000}) b->Args({20, c, c});
  // Runs without a break in long lines: past the width of the area GTK wraps
  // them character by character, and the cost grows with the whole text.
  for (int r : {50, 64, 75, 100, 256}) b->Args({104, 2500, r});
  b->Args({20, 2500, 256})->Args({52, 2500, 256})->Args({128, 2000, 256})->Args({256, 1000, 256});
  // The most of each kind the bounds let in: 10,000 lines, 256 KB of the
  // longest lines of words and of CJK (the longest runs are the 50 above).
  b->Args({10000, 1, 1})->Args({104, 2500, 6})->Args({34, 2500, 0});
  bench::ManualStatistics(b, 3);
}
BENCHMARK(BM_LyricsShape)->Apply(ShapeArgs);

// The same, for lines of words holding `in_runs` characters in runs of `run`
// letters without a space (ui::LongRunLyrics): what the bounds on such runs
// follow.
void BM_LyricsLongRuns(benchmark::State& state) {
  const int lines = static_cast<int>(state.range(0));
  const std::string text = ui::LongRunLyrics(lines, static_cast<int>(state.range(1)),
                                             static_cast<int>(state.range(2)), static_cast<int>(state.range(3)));
  ShowAndStamp(state, text, lines);
}
void LongRunArgs(benchmark::internal::Benchmark* b) {
  b->ArgNames({"lines", "chars", "run", "in_runs"});
  // 256 KB in the longest lines and in short ones; runs just past the free
  // length and long ones, in growing totals.
  for (int total : {10000, 20000, 40000, 80000, 160000, 250000}) {
    for (int run : {51, 100, 256, 500, 1000}) b->Args({104, 2500, run, total});
  }
  for (int run : {51, 1000}) b->Args({1000, 256, run, 20000})->Args({4700, 54, run, 20000});
  // The same lines without a long run.
  b->Args({1000, 256, 51, 0})->Args({4700, 54, 51, 0});
  // One run in a short song, in its first line.
  for (int run : {500, 1000, 2000}) b->Args({20, 40, run, run});
  bench::ManualStatistics(b, 3);
}
BENCHMARK(BM_LyricsLongRuns)->Apply(LongRunArgs);

// The session clock (winMain's elapsed time) against GStreamer's playback
// position, 1 s and 5 s after Play: positive when the sound lags the clock.
// The benchmark's own time is the length of the play and means nothing.
double Offset(class winMain& w) {
  const double before = Peer::CurrentPlaybackSeconds(w);
  const double position = Peer::LoadedMovie(w)->PositionSeconds();
  const double after = Peer::CurrentPlaybackSeconds(w);
  return ((before + after) / 2.0 - position) * 1000.0;
}
void BM_SoundStart(benchmark::State& state) {
  class winMain& w = *Window();
  const std::string& file = state.range(0) == 0 ? Files().wav : Files().mp3;
  if (Peer::IsPlaying(w)) ui::PressButton(w.btnStop(), 0);
  if (g_lyric_lines != 100) {
    w.txtLyrics()->SetText(bench::LyricsText(100));
    g_lyric_lines = 100;
  }
  EnsureLoaded(w, file);
  for (auto _ : state) {
    const auto start = Clock::now();
    ui::PressButton(w.btnPlay(), 0);
    if (!Peer::IsPlaying(w)) {
      state.SkipWithError("Play did not start a session");
      return;
    }
    ui::PumpUntil([&] { return Peer::CurrentPlaybackSeconds(w) >= 1.0; }, 3000);
    state.counters["offset_1s_ms"] = Offset(w);
    ui::PumpUntil([&] { return Peer::CurrentPlaybackSeconds(w) >= 5.0; }, 7000);
    state.counters["offset_5s_ms"] = Offset(w);
    ui::PressButton(w.btnStop(), 0);
    state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
    ui::Pump(100);
  }
}
BENCHMARK(BM_SoundStart)->ArgName("mp3")->Arg(0)->Arg(1)->Apply([](benchmark::internal::Benchmark* b) {
  bench::ManualStatistics(b, 10);
});

void MakeFixtures() {
  const std::string dir = bench::TempFolder();
  Fixtures& f = Files();
  f.mp3 = dir + "/ten-minutes.mp3";
  f.wav = dir + "/one-minute.wav";
  f.lyrics_10mb = dir + "/lyrics-10mb.txt";
  f.lyrics_most = dir + "/lyrics-256kb.txt";
  const auto start = Clock::now();
  bench::EncodeTone(f.mp3, 600.0, "lamemp3enc");
  bench::EncodeTone(f.wav, 60.0, "wavenc");
  bench::WriteFile(f.lyrics_10mb, bench::LyricsTextOfSize(10u * 1024u * 1024u));
  // The whole lines that fit in 256 KB, the most Load Lyrics Text takes.
  std::string most = bench::LyricsTextOfSize(256u * 1024u);
  most.resize(most.rfind('\n', 256u * 1024u));
  bench::WriteFile(f.lyrics_most, most);
  std::fprintf(stderr, "fixtures made in %s in %.0f ms\n", dir.c_str(), Ms(Clock::now() - start));
}

}  // namespace

int main(int argc, char** argv) {
  // The file chooser notes each file it opens in the recently used list.
  private_folders::Use();
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  toolkit::InitializeFrameworkForTests();
  MakeFixtures();
  WatchDialogResponses();
  Window() = MainWindow();
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  CloseAllWindows();
  std::string remove = "rm -rf '" + bench::TempFolder() + "'";
  return private_folders::Finish(std::system(remove.c_str()) == 0 ? 0 : 1);
}
