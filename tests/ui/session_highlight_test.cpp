// The line just stamped stays in sight: in a song longer than the lyrics area
// shows, the highlighted line is scrolled into view after each Space, typed
// through the X server as the user types it, and it is on screen there.
#include <gtest/gtest.h>

#include <gtkmm/adjustment.h>
#include <gtkmm/scrolledwindow.h>
#include <gtkmm/stylecontext.h>

#include <algorithm>
#include <ostream>
#include <cstdlib>
#include <string>
#include <vector>

#include "files_ui_support.h"
#include "program_fixture.h"
#include "toolkit/desktop_text_area.h"
#include "ui_support.h"
#include "win_main_test_peer.h"
#include "xkit.h"

using Peer = winMainTestPeer;

namespace {

struct HighlightCase {
  const char* what;
  int lines;
  int stamps;             // stamps in all, the one Play makes included
  bool lyrics_have_keys;  // else the window itself has them
  int scrolled_to_end_before = -1;  // stamps after which the user scrolls to the end
  int long_line = -1;               // the 0-based line that wraps over several rows
};

void PrintTo(const HighlightCase& c, std::ostream* out) { *out << c.what; }

const HighlightCase kHighlightCases[] = {
    {"50 of 80, the window holding the keys", 80, 50, false},
    {"50 of 80, the lyrics area holding the keys", 80, 50, true},
    {"the user scrolled to the end, then line 30 of 80 is stamped", 80, 30, false, 29},
    {"line 50 of 80 wraps over several rows, shown whole", 80, 50, false, -1, 49},
};

std::string LineText(int index, int long_line) {
  std::string text = "Line " + std::to_string(index + 1) + " of the song";
  if (index == long_line) {
    for (int i = 0; i < 24; ++i) text += ", and on and on it goes";
  }
  return text;
}

bool Near(std::uint32_t pixel, const Gdk::RGBA& colour) {
  const int r = static_cast<int>((pixel >> 16) & 0xFF), g = static_cast<int>((pixel >> 8) & 0xFF),
            b = static_cast<int>(pixel & 0xFF);
  const auto channel = [](double v) { return static_cast<int>(v * 255.0 + 0.5); };
  return std::abs(r - channel(colour.get_red())) <= 8 &&
         std::abs(g - channel(colour.get_green())) <= 8 &&
         std::abs(b - channel(colour.get_blue())) <= 8;
}

class SessionHighlight : public testing::TestWithParam<HighlightCase> {
 protected:
  void SetUp() override {
    CloseAllWindows();
    w = MainWindow();
  }
  void TearDown() override {
    if (w && Peer::IsPlaying(*w)) files_ui::PressAnswering(w->btnStop(), {});
    w.reset();
    CloseAllWindows();
  }

  // One Space typed on the keyboard; true once the session has stamped it.
  bool TypeSpace() {
    const std::size_t before = Peer::StampTexts(*w).size();
    EXPECT_TRUE(xkit::Focus(w->GtkWindow()));
    xkit::Key("space");
    return ui::PumpUntil([&] { return Peer::StampTexts(*w).size() == before + 1; }, 3000);
  }

  std::shared_ptr<class winMain> w;
};

TEST_P(SessionHighlight, TheStampedLineIsInView) {
  const HighlightCase& c = GetParam();
  std::string lyrics;
  for (int i = 0; i < c.lines; ++i) lyrics += LineText(i, c.long_line) + "\n";
  w->txtLyrics()->SetText(lyrics);
  files_ui::StartSession(*w);
  ASSERT_TRUE(Peer::IsPlaying(*w));
  ASSERT_EQ(Peer::StampTexts(*w).size(), 1u) << "Play stamps the first line";

  Gtk::TextView& view = w->txtLyrics()->GtkTextView();
  if (c.lyrics_have_keys) {
    view.grab_focus();
  } else {
    w->GtkWindow().unset_focus();
  }
  ui::Pump(20);
  auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(&w->txtLyrics()->Widget());
  ASSERT_NE(scroller, nullptr);
  Glib::RefPtr<Gtk::Adjustment> vertical = scroller->get_vadjustment();

  for (int stamped = 1; stamped < c.stamps; ++stamped) {
    if (stamped == c.scrolled_to_end_before) {
      ui::Pump(50);
      vertical->set_value(vertical->get_upper() - vertical->get_page_size());
      ui::Pump(50);
      ASSERT_GT(vertical->get_value(), 0.0);
    }
    ASSERT_TRUE(TypeSpace()) << "Space number " << stamped << " did not stamp";
  }
  ASSERT_EQ(Peer::StampTexts(*w).size(), static_cast<std::size_t>(c.stamps));
  const std::string expected = LineText(c.stamps - 1, c.long_line);
  ASSERT_EQ(Peer::StampTexts(*w).back(), expected);
  EXPECT_EQ(w->txtLyrics()->Text(), lyrics) << "Space typed nothing into the lyrics";
  ui::Pump(100);

  auto buffer = view.get_buffer();
  Gtk::TextIter start, end;
  ASSERT_TRUE(buffer->get_selection_bounds(start, end));
  ASSERT_EQ(buffer->get_text(start, end).raw(), expected) << "the stamped line is highlighted";

  // The highlight's rows, and the part of the text the area shows, in the
  // text's own coordinates. The view glides to a new place in a few frames.
  Gtk::TextIter last_char = end;
  last_char.backward_char();
  int top = 0, bottom = 0;
  Gdk::Rectangle visible;
  const auto in_view = [&] {
    Gdk::Rectangle first, last;
    view.get_iter_location(start, first);
    view.get_iter_location(last_char, last);
    view.get_visible_rect(visible);
    top = first.get_y();
    bottom = last.get_y() + last.get_height();
    return top >= visible.get_y() && bottom <= visible.get_y() + visible.get_height();
  };
  EXPECT_TRUE(ui::PumpUntil(in_view, 2000))
      << c.what << ": the highlight spans " << top << "-" << bottom << ", the area shows "
      << visible.get_y() << "-" << visible.get_y() + visible.get_height();
  if (c.long_line >= 0) {
    Gdk::Rectangle row;
    view.get_iter_location(start, row);
    EXPECT_GT(bottom - top, 2 * row.get_height()) << "the line wraps";
  }
  ui::Pump(50);

  // What the screen shows: the rows that bear the selection's colour lie
  // where the highlight is, inside the area.
  int top_in_window = 0, bottom_in_window = 0, x = 0;
  view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, 0, top, x, top_in_window);
  view.buffer_to_window_coords(Gtk::TEXT_WINDOW_WIDGET, 0, bottom, x, bottom_in_window);
  const Gdk::Rectangle area = ui::RectIn(view, w->GtkWindow());
  Gdk::RGBA selected;
  ASSERT_TRUE(view.get_style_context()->lookup_color("theme_selected_bg_color", selected));
  std::vector<int> coloured_rows;
  ASSERT_TRUE(ui::PumpUntil(
      [&] {
        const auto shot = xkit::Capture(w->GtkWindow());
        coloured_rows.clear();
        for (int row = 0; row < area.get_height(); ++row) {
          int count = 0;
          for (int column = 0; column < area.get_width(); ++column) {
            const toolkit::Color pixel =
                ui::PixelAt(shot, area.get_x() + column, area.get_y() + row);
            if (Near(pixel.value, selected)) ++count;
          }
          if (count >= 20) coloured_rows.push_back(row);
        }
        return !coloured_rows.empty();
      },
      2000))
      << c.what << ": no highlight on screen in the lyrics area";
  EXPECT_GE(coloured_rows.front(), top_in_window - 1);
  EXPECT_LE(coloured_rows.back(), bottom_in_window + 1);
  EXPECT_GE(coloured_rows.back() - coloured_rows.front() + 2, bottom - top)
      << "the whole highlight is on screen";
}

INSTANTIATE_TEST_SUITE_P(Cases, SessionHighlight, testing::ValuesIn(kHighlightCases),
                         [](const testing::TestParamInfo<HighlightCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
