#pragma once

#include <glib.h>
#include <gtkmm/window.h>

#include <chrono>
#include <string>

// How long the main loop is held: shared by the size tests and the window
// benchmarks, so that both measure the same thing.
namespace ui {

// The longest time the main loop went without turning, from Start to Stop:
// a timer at high priority notes the gaps between its runs.
class StallWatch {
 public:
  StallWatch() = default;
  StallWatch(const StallWatch&) = delete;
  StallWatch& operator=(const StallWatch&) = delete;
  ~StallWatch() { Stop(); }
  void Start();
  // The longest gap, in seconds.
  double Stop();

 private:
  static gboolean Tick(gpointer self);
  void Note();
  guint id_ = 0;
  std::chrono::steady_clock::time_point last_;
  double longest_ = 0;
};

// Runs the main loop by priority until an idle at G_PRIORITY_LOW gets its
// turn: GTK's layout of a text view, the drawing and every other idle have
// run out by then. False when that took longer than the timeout.
bool RunUntilIdle(double timeout_seconds);

// A Space key press as the window gets it, then its release; the time the
// press's handling took, in ms. `cpu_ms`, when given, gets the processor
// time the handling took on this thread: what the press costs, which a busy
// machine does not add to as it adds to the wall-clock time.
double TimedSpacePress(Gtk::Window& window, double* cpu_ms = nullptr);

// The processor time this thread has used so far, in ms.
double ThreadCpuMs();

// `lines` lines of `characters` characters (code points) each, every line
// different: letters with a space after every `run` of them, or, for a `run`
// of 0, CJK ideographs, which break anywhere.
std::string ShapedLyrics(int lines, int characters, int run);

// The same lines of words (a space after every 6 letters), but with
// `in_runs` characters in runs of `run` letters without a space, spread as
// evenly as they go over the lines, each run at the start of a line or
// after the one before it: what the text costs with that many characters
// wrapped one at a time.
std::string LongRunLyrics(int lines, int characters, int run, int in_runs);

}  // namespace ui
