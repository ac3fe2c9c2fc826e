/*
 * Measures the text work of the main window on about 8 MB of lyrics and prints milliseconds; it
 * asserts nothing. Each of three rounds reads the lyrics, splits them, builds the LRC text, puts
 * it in the preview and highlights a line, with a clock reading between steps.
 */
#include <gtest/gtest.h>
#include <cstdio>
#include "program_fixture.h"
#include "toolkit/clock.h"
#include "toolkit/desktop_text_area.h"
#include "ui_support.h"
#include "win_main_test_peer.h"
TEST(SessionScratch, Timing) {
  auto w = MainWindow();
  std::string lyrics;
  char line[64];
  // Each line is 46 bytes, so the loop stops after 182,362 lines.
  for (int i = 0; lyrics.size() < (8u << 20); ++i) { std::snprintf(line, sizeof line, "Line %07d of a very long song, sung slowly\n", i); lyrics += line; }
  w->txtLyrics()->SetText(lyrics);
  winMainTestPeer::SetStamps(*w, {0.0, 1.0}, {"Line 0000000 of a very long song, sung slowly", "Line 0000001 of a very long song, sung slowly"});
  ui::Pump(100);
  for (int rep = 0; rep < 3; ++rep) {
  double a = toolkit::Microseconds();
  auto text = w->txtLyrics()->Text();
  double b = toolkit::Microseconds();
  auto lines = winMainTestPeer::GetLyricLines(*w);
  double c = toolkit::Microseconds();
  auto lrc = winMainTestPeer::BuildLRCContent(*w);
  double d = toolkit::Microseconds();
  w->txtPreview()->SetText(lrc);
  double e = toolkit::Microseconds();
  winMainTestPeer::HighlightUpcomingLine(*w, 2);
  double f = toolkit::Microseconds();
  // The cap keeps the figure to 50 turns at most, however much layout is still queued.
  for (int i = 0; i < 50 && gtk_events_pending(); ++i) gtk_main_iteration_do(false);
  double g = toolkit::Microseconds();
  std::printf("Text %.2f  GetLyricLines %.2f  BuildLRC %.2f  SetText %.2f  Highlight %.2f  50 turns %.2f ms\n",
              (b-a)/1000, (c-b)/1000, (d-c)/1000, (e-d)/1000, (f-e)/1000, (g-f)/1000);
  }
  CloseAllWindows();
}
