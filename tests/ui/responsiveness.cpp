/*
 * Measures how long GTK's main loop is held and what a Space press costs, and builds repeatable
 * lyrics to load a window with. The stall timer runs in the default main context, so its ticks
 * come only while that loop is turning. Elapsed times use the steady clock, while processor time
 * is read for the calling thread alone.
 */
#include "responsiveness.h"

#include <gdk/gdkkeysyms.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "toolkit/text.h"

namespace ui {

namespace {
double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

void StallWatch::Start() {
  // Ends a watch still running, so that its timer is not left behind; it must precede the resets,
  // because it notes one more gap.
  Stop();
  last_ = std::chrono::steady_clock::now();
  longest_ = 0;
  id_ = g_timeout_add_full(G_PRIORITY_HIGH, 5, &StallWatch::Tick, this, nullptr);
}

double StallWatch::Stop() {
  if (id_ != 0) {
    // Counts the stretch since the last tick, which no tick has reported if the loop was held
    // right up to here.
    Note();
    g_source_remove(id_);
    id_ = 0;
  }
  return longest_;
}

gboolean StallWatch::Tick(gpointer self) {
  static_cast<StallWatch*>(self)->Note();
  return G_SOURCE_CONTINUE;
}

void StallWatch::Note() {
  const auto now = std::chrono::steady_clock::now();
  longest_ = std::max(longest_, std::chrono::duration<double>(now - last_).count());
  last_ = now;
}

bool RunUntilIdle(double timeout_seconds) {
  bool ran = false;
  g_idle_add_full(
      G_PRIORITY_LOW,
      [](gpointer flag) -> gboolean {
        *static_cast<bool*>(flag) = true;
        return G_SOURCE_REMOVE;
      },
      &ran, nullptr);
  const auto start = std::chrono::steady_clock::now();
  while (!ran && SecondsSince(start) < timeout_seconds) g_main_context_iteration(nullptr, TRUE);
  return ran;
}

double ThreadCpuMs() {
  timespec now{};
  ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
}

double TimedSpacePress(Gtk::Window& window, double* cpu_ms) {
  double took = 0;
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    GdkEvent* event = gdk_event_new(type);
    // gdk_event_free drops a reference to the window, so the event needs one of its own.
    event->key.window = GDK_WINDOW(g_object_ref(window.get_window()->gobj()));
    event->key.send_event = TRUE;
    event->key.time = GDK_CURRENT_TIME;
    event->key.keyval = GDK_KEY_space;
    gdk_event_set_device(event, gdk_seat_get_keyboard(gdk_display_get_default_seat(gdk_display_get_default())));
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = ThreadCpuMs();
    gtk_main_do_event(event);
    if (type == GDK_KEY_PRESS) {
      took = SecondsSince(start) * 1000.0;
      if (cpu_ms != nullptr) *cpu_ms = ThreadCpuMs() - cpu_start;
    }
    gdk_event_free(event);
  }
  return took;
}

std::string ShapedLyrics(int lines, int characters, int run) {
  std::string text;
  unsigned seed = 7;
  for (int n = 0; n < lines; ++n) {
    if (n > 0) text += '\n';
    for (int i = 0; i < characters; ++i) {
      // The fixed seed and unsigned wrap-around give the same text for the same arguments.
      seed = seed * 1103515245u + 12345u;
      if (run == 0) {
        // U+4E00 + (0..4095), three bytes each.
        const unsigned c = 0x4E00u + (seed >> 16) % 4096u;
        // UTF-8 put together by hand: U+4E00 becomes E4 B8 80.
        text += static_cast<char>(0xE0 | (c >> 12));
        text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
      } else if (i % (run + 1) == run) {
        text += ' ';
      } else {
        text += static_cast<char>('a' + (seed >> 16) % 26);
      }
    }
  }
  return text;
}

std::string LongRunLyrics(int lines, int characters, int run, int in_runs) {
  const std::vector<std::string> words = toolkit::Split(ShapedLyrics(lines, characters, 6), "\n");
  const std::string letters = ShapedLyrics(1, in_runs, in_runs);
  const int runs = in_runs / run;
  std::string text;
  // `given` counts the runs already placed. With 5 runs over 3 lines the rounded-up totals are 2,
  // 4 and 5, so the lines get 2, 2 and 1.
  for (int n = 0, given = 0; n < lines; ++n) {
    if (n > 0) text += '\n';
    // Runs until line n's share, the first line's first; each with its space
    // takes run + 1 characters.
    const int share = static_cast<int>((static_cast<long long>(runs) * (n + 1) + lines - 1) / lines) - given;
    std::string line;
    for (int i = 0; i < share; ++i, ++given) line += letters.substr(static_cast<std::size_t>(given) * run, run) + ' ';
    // The runs replace as many characters of the word line, which keeps its length unless they are
    // longer; the min then stops substr from throwing.
    text += line + words[n].substr(std::min(line.size(), words[n].size()));
  }
  return text;
}

}  // namespace ui
