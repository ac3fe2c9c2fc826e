// Large inputs on the real main window: the largest lyrics file that loads
// stamps and exports, and leaves the window responsive; a 100 MB one-line
// settings file does not hang the opening.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtkmm/textview.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "custom_buttons/desktop_custom_button.h"
#include "files_ui_support.h"
#include "key_events.h"
#include "program_fixture.h"
#include "responsiveness.h"
#include "session_support.h"
#include "tests/common/files_support.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/runtime.h"
#include "toolkit/text.h"
#include "ui_support.h"
#include "win_main_test_peer.h"

using Peer = winMainTestPeer;
using files_test::ReadBytes;
using files_test::TempDir;
using files_test::WriteBytes;

namespace {

// The largest lyrics text file that Load Lyrics Text takes, the most lines
// and the longest line.
constexpr std::size_t kMostLyricsBytes = 256 * 1024;
constexpr int kMostLyricsLines = 10000;
constexpr int kMostLyricsLineCharacters = 2500;
// Characters without a space: free up to 50 in a row, at most 1,000 in a
// row, and at most 20,000 in all the runs longer than 50.
constexpr int kFreeRun = 50;
constexpr int kMostRun = 1000;
constexpr int kMostInLongRuns = 20000;

double SecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// GTK lays a text view out in the background, a piece at a time, and input
// is served between the pieces. These deliver an event and give the loop a
// bounded number of turns, so what is timed is the command's own work, not
// the layout of a million lines that follows it.
void Deliver(GdkEvent* event) {
  gtk_main_do_event(event);
  gdk_event_free(event);
  for (int i = 0; i < 50 && gtk_events_pending(); ++i) gtk_main_iteration_do(false);
}

GdkEvent* ButtonEvent(Gtk::Widget& widget, GdkEventType type) {
  GdkEvent* event = gdk_event_new(type);
  event->button.window = GDK_WINDOW(g_object_ref(widget.get_window()->gobj()));
  event->button.send_event = TRUE;
  event->button.time = GDK_CURRENT_TIME;
  const Gtk::Allocation a = widget.get_allocation();
  // Coordinates are relative to the GdkWindow, which may be an ancestor's.
  const int origin_x = widget.get_has_window() ? 0 : a.get_x();
  const int origin_y = widget.get_has_window() ? 0 : a.get_y();
  event->button.x = origin_x + a.get_width() / 2;
  event->button.y = origin_y + a.get_height() / 2;
  event->button.button = 1;
  event->button.state = type == GDK_BUTTON_RELEASE ? GDK_BUTTON1_MASK : 0;
  gdk_event_set_device(event, gdk_seat_get_pointer(gdk_display_get_default_seat(gdk_display_get_default())));
  return event;
}

// Clicks the button answering its dialogs in turn; the message texts shown,
// file dialogs left out.
std::vector<std::string> Press(DesktopCustomButton* button, std::vector<std::string> answers) {
  ui::DialogAnswerer answerer(std::move(answers));
  Deliver(ButtonEvent(button->Widget(), GDK_BUTTON_PRESS));
  Deliver(ButtonEvent(button->Widget(), GDK_BUTTON_RELEASE));
  std::vector<std::string> texts;
  for (const ui::SeenDialog& d : answerer.Seen()) {
    if (d.buttons.size() == 1) texts.push_back(d.text);  // message boxes have one button
  }
  return texts;
}

void Space(Gtk::Window& window) {
  window.unset_focus();
  for (GdkEventType type : {GDK_KEY_PRESS, GDK_KEY_RELEASE}) {
    Deliver(ui::NewKeyEvent(window, type, GDK_KEY_space));
  }
}

class ReliabilitySize : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    reports_before_ = toolkit::UnhandledExceptionReports();
  }
  void TearDown() override {
    EXPECT_EQ(toolkit::UnhandledExceptionReports(), reports_before_);
    CloseAllWindows();
    ASSERT_TRUE(cwd_.Restore());
  }

 private:
  files_test::KeepsWorkingDirectory cwd_;
  int reports_before_ = 0;
};

TEST_F(ReliabilitySize, HugeOneLineSettingsFileDoesNotHangTheOpening) {
  TempDir dir;
  std::string line(100u << 20, 'a');
  for (std::size_t i = 0; i < line.size(); i += 97) line[i] = ' ';
  WriteBytes(dir / "Settings.txt", line);
  ASSERT_EQ(::chdir(dir.Path().c_str()), 0);

  const auto start = std::chrono::steady_clock::now();
  ui::DialogAnswerer answerer({"OK", "OK"});
  auto w = MainWindow();
  const double opening = SecondsSince(start);
  std::printf("opening with a 100 MB settings line: %.2f s\n", opening);
  EXPECT_LT(opening, 20.0);
  EXPECT_TRUE(answerer.Texts().empty());
  EXPECT_EQ(w->txtAuthor()->Text(), "");
  // A text field keeps what it can hold of the line (GTK's limit is 65535
  // characters), from its start.
  const std::string artist = w->txtArtist()->Text();
  EXPECT_FALSE(artist.empty());
  EXPECT_TRUE(line.starts_with(artist)) << artist.size() << " bytes";

  // The window answers afterwards.
  const auto typed = std::chrono::steady_clock::now();
  w->txtTitle()->GtkEntry().grab_focus();
  ui::Type(w->GtkWindow(), "Song");
  std::printf("typing four letters: %.2f s\n", SecondsSince(typed));
  EXPECT_EQ(w->txtTitle()->Text(), "Song");
}

TEST_F(ReliabilitySize, LargeLyricsLoadStampAndExport) {
  TempDir dir;
  // Numbered lines with blank lines between verses, as much as Load Lyrics
  // Text takes (256 KB).
  std::string lyrics;
  char line[64];
  int n = 0;
  while (lyrics.size() + 2 * 46 <= kMostLyricsBytes) {
    std::snprintf(line, sizeof line, "Line %07d of a very long song, sung slowly\r\n", n);
    lyrics += line;
    if (++n % 8 == 0) lyrics += "\r\n";
  }
  WriteBytes(dir / "long.txt", lyrics);
  const std::string tone = dir / "tone.wav";
  session_fixtures::WriteWavTone(tone, 30.0);
  ASSERT_EQ(::chdir(dir.Path().c_str()), 0);
  auto w = MainWindow();
  w->txtTitle()->SetText("Long");

  auto t = std::chrono::steady_clock::now();
  EXPECT_TRUE(Press(w->btnLoadText(), {"file:" + (dir / "long.txt"), "OK"}).empty());
  const double load = SecondsSince(t);
  const std::string held = w->txtLyrics()->Text();
  EXPECT_EQ(held.size() + static_cast<std::size_t>(n) + n / 8, lyrics.size()) << "CR LF became LF";
  EXPECT_TRUE(held == toolkit::ReplaceLineEndings(lyrics, "\n"));

  EXPECT_TRUE(Press(w->btnLoadAudio(), {"file:" + tone, "OK"}).empty());
  t = std::chrono::steady_clock::now();
  EXPECT_TRUE(Press(w->btnPlay(), {"OK"}).empty());
  const double play = SecondsSince(t);
  ASSERT_TRUE(Peer::IsPlaying(*w));
  t = std::chrono::steady_clock::now();
  for (int i = 0; i < 3; ++i) Space(w->GtkWindow());
  const double stamps = SecondsSince(t) / 3;
  ASSERT_EQ(Peer::StampTexts(*w).size(), 4u);
  EXPECT_EQ(Peer::StampTexts(*w)[3], "Line 0000003 of a very long song, sung slowly");
  EXPECT_EQ(Peer::CurrentLine(*w), 4);

  // A save dialog may be shown again while the chooser is still busy.
  const std::string lrc_path = dir / "long.lrc", srt_path = dir / "long.srt";
  t = std::chrono::steady_clock::now();
  EXPECT_EQ(Press(w->btnExportLRC(), {"file:" + lrc_path, "file:" + lrc_path, "OK"}),
            std::vector<std::string>{"LRC file saved: " + lrc_path});
  const double export_lrc = SecondsSince(t);
  EXPECT_EQ(Press(w->btnExportSRT(), {"file:" + srt_path, "file:" + srt_path, "OK"}),
            std::vector<std::string>{"SRT file saved: " + srt_path});
  std::printf("%zu bytes of lyrics: load %.2f s, Play %.2f s, a stamp %.2f s, Export LRC %.2f s\n",
              lyrics.size(), load, play, stamps, export_lrc);
  const std::string lrc = ReadBytes(lrc_path);
  EXPECT_TRUE(lrc.starts_with("[ti:Long]\n\n[00:00.00]Line 0000000 of a very long song, sung slowly\n"));
  EXPECT_EQ(static_cast<int>(toolkit::Split(lrc, "\n").size()), 2 + n);
  char last[96];
  std::snprintf(last, sizeof last, "[00:00.00]Line %07d of a very long song, sung slowly", n - 1);
  EXPECT_TRUE(lrc.ends_with(last));
  const std::string srt = ReadBytes(srt_path);
  EXPECT_EQ(toolkit::Split(srt, "\n").size(), 4u * 4 - 1) << "four cues, trimmed";
  Press(w->btnStop(), {});
}

// Lyrics at the limits of Load Lyrics Text: once the text shows, the main
// loop never stops for more than a second, and Space presses take no more
// processor time than the benchmark allows for that many lines (2 ms up to 100 lines, 5 ms
// up to 1,000, 50 ms beyond). Lines longer than the benchmark's, which GTK
// lays out whole to highlight, keep to the 50 ms of its largest case.
TEST_F(ReliabilitySize, LyricsAtTheLimitsKeepTheWindowResponsive) {
  struct Case {
    const char* name;
    std::string text;
    double limit_ms;
  };
  std::string one_letter_lines;
  for (int i = 0; i < kMostLyricsLines; ++i) one_letter_lines += "a\n";
  // As many of the longest lines as 256 KB holds: words, CJK (three bytes a
  // character), and the longest runs of letters without a space.
  const int longest = kMostLyricsLineCharacters;
  const int words = static_cast<int>(kMostLyricsBytes) / (longest + 1);
  const int cjk = static_cast<int>(kMostLyricsBytes) / (3 * longest + 1);
  const Case cases[] = {
      {"10,000 one-letter lines", one_letter_lines, 50.0},
      {"lines of 2,500 characters of words", ui::ShapedLyrics(words, longest, 6), 50.0},
      {"lines of 2,500 CJK characters", ui::ShapedLyrics(cjk, longest, 0), 50.0},
      {"lines of 2,500 characters, a space after 50", ui::ShapedLyrics(words, longest, kFreeRun), 50.0},
      // The longest lines of the earlier bounds keep their figure, in words.
      {"1,000 lines of 256 characters, a space after 50", ui::ShapedLyrics(1000, 256, kFreeRun), 5.0},
      // All the characters in long runs that the bounds let in, in runs just
      // past the free length and in runs of the most, spread over the longest
      // lines and over the most lines. The first lines, which Space
      // highlights, hold runs of the most.
      {"lines of 2,500 characters, 20,000 in runs of 51",
       ui::LongRunLyrics(words, longest, kFreeRun + 1, kMostInLongRuns), 50.0},
      {"lines of 2,500 characters, 20,000 in runs of 1,000",
       ui::LongRunLyrics(kMostInLongRuns / kMostRun / 2, longest, kMostRun, kMostInLongRuns) + "\n" +
           ui::ShapedLyrics(words - kMostInLongRuns / kMostRun / 2, longest, 6),
       50.0},
      {"10,000 lines, 20,000 characters in runs of 51",
       ui::LongRunLyrics(kMostLyricsLines, 24, kFreeRun + 1, kMostInLongRuns), 50.0},
      {"10,000 lines, 20,000 characters in runs of 1,000",
       ui::LongRunLyrics(kMostLyricsLines, 23, kMostRun, kMostInLongRuns), 50.0},
  };
#if defined(__SANITIZE_ADDRESS__)
  // The sanitised build is ten to forty times slower here (Pango's many small
  // allocations), which says nothing of the program's own speed: the times
  // are checked in the normal build only.
  const bool timed = false;
#else
  const bool timed = true;
#endif
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_LE(c.text.size(), kMostLyricsBytes);
    WriteBytes(dir / "lyrics.txt", c.text);
    CloseAllWindows();
    auto w = MainWindow();
    Gtk::TextView& view = w->txtLyrics()->GtkTextView();
    ui::StallWatch watch;
    // The watch starts when the lyrics area has drawn the new text.
    sigc::connection shown = view.signal_draw().connect(
        [&](const Cairo::RefPtr<Cairo::Context>&) {
          if (view.get_buffer()->get_char_count() == 0) return false;
          watch.Start();
          shown.disconnect();
          return false;
        },
        true);
    const auto seen = files_ui::PressAnswering(w->btnLoadText(), {"file:" + (dir / "lyrics.txt"), "OK"});
    ASSERT_EQ(seen.size(), 1u) << "no message: " << seen.back().text;
    ASSERT_TRUE(ui::RunUntilIdle(120.0));
    const double load_stall = watch.Stop();
    ASSERT_FALSE(shown.connected()) << "the text was drawn";
    EXPECT_TRUE(w->txtLyrics()->Text() == c.text);

    files_ui::StartSession(*w);
    ASSERT_TRUE(ui::RunUntilIdle(120.0));
    ASSERT_TRUE(Peer::IsPlaying(*w));
    const std::size_t lines = Peer::GetLyricLines(*w).size();
    const double limit_ms = c.limit_ms;
    std::vector<double> took, cpu;
    double press_stall = 0;
    for (int i = 0; i < 9; ++i) {
      watch.Start();
      double cpu_ms = 0;
      took.push_back(ui::TimedSpacePress(w->GtkWindow(), &cpu_ms));
      cpu.push_back(cpu_ms);
      ASSERT_TRUE(ui::RunUntilIdle(120.0));
      press_stall = std::max(press_stall, watch.Stop());
    }
    EXPECT_EQ(Peer::StampSeconds(*w).size(), 10u);
    std::sort(took.begin(), took.end());
    std::sort(cpu.begin(), cpu.end());
    std::printf("%s (%zu lines): longest stall %.0f ms after the text showed, %.0f ms around a "
                "Space press; Space median %.2f ms [%.2f-%.2f], of processor time %.2f ms, "
                "limit %.0f ms\n",
                c.name, lines, load_stall * 1000, press_stall * 1000, took[took.size() / 2],
                took.front(), took.back(), cpu[cpu.size() / 2], limit_ms);
    if (timed) {
      EXPECT_LT(load_stall, 1.0);
      EXPECT_LT(press_stall, 1.0);
      // The press's cost: on a busy machine the wall-clock time also holds
      // the time other programs had the processor, so it is held only to ten
      // times the figure: a press that waits long on something still fails.
      EXPECT_LT(cpu[cpu.size() / 2], limit_ms);
      EXPECT_LT(took[took.size() / 2], 10 * limit_ms);
    }
    files_ui::PressAnswering(w->btnStop(), {});
  }
}

}  // namespace
