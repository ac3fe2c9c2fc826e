// Where the main window's controls stand: at their design rectangles at
// 1100 x 708, and keeping the edges they are locked to after real resizes.
#include <gtest/gtest.h>

#include "program_fixture.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_ui_control.h"
#include "ui_support.h"

namespace {

// Compares the live window's control rectangles with a table of design rectangles and edge locks.
// Expected turns a table row and a size change into the rectangle a control should have, Actual
// reads the real one relative to the content area, and Text makes both printable for comparison.
// One test checks the table with no size change. The other drives the GTK window through
// ResizeContent, which must succeed before any rectangle is read, then checks the same table again
// after each change.
constexpr int kDesignWidth = 1100;
constexpr int kDesignHeight = 708;

// The visible controls' design rectangles and locked edges.
struct Place {
  const char* name;
  int left, top, width, height;
  // A set of the letters L, T, R and B, tested by Has, so their order does not matter.
  const char* locks;
};

const Place kPlaces[] = {
    {"lblMetadata", 20, 20, 200, 26, "LT"},   {"lblTitle", 20, 58, 60, 22, "LT"},
    {"txtTitle", 80, 54, 320, 26, "LT"},      {"lblArtist", 518, 58, 60, 22, "LT"},
    {"txtArtist", 578, 54, 380, 26, "LT"},    {"lblAlbum", 20, 96, 60, 22, "LT"},
    {"txtAlbum", 80, 92, 320, 26, "LT"},      {"lblAuthor", 518, 96, 70, 22, "LT"},
    {"txtAuthor", 578, 92, 380, 26, "LT"},    {"lblAudio", 20, 138, 200, 26, "LT"},
    {"lblAudioInfo", 180, 173, 900, 24, "LTR"}, {"lblSyncHint", 222, 210, 323, 24, "LT"},
    {"lblLyrics", 20, 254, 200, 24, "LT"},    {"txtLyrics", 20, 280, 600, 354, "LTRB"},
    {"lblPreview", 640, 254, 200, 24, "TR"},  {"txtPreview", 640, 280, 440, 354, "TRB"},
    {"btnExportSRT", 940, 654, 150, 32, "RB"}, {"btnLoadAudio", 20, 170, 150, 28, "LT"},
    {"btnPlay", 20, 210, 90, 28, "LT"},       {"btnStop", 120, 210, 90, 28, "LT"},
    {"btnLoadText", 92, 248, 118, 26, "LT"},  {"btnSaveLyricsText", 222, 248, 116, 26, "LT"},
    {"btnCopyLyricsText", 350, 248, 116, 26, "LT"}, {"btnGenerate", 20, 654, 150, 32, "LB"},
    {"btnReset", 190, 654, 160, 32, "LB"},    {"btnExportLRC", 788, 654, 140, 32, "RB"},
};

bool Has(const char* locks, char edge) { return std::string(locks).find(edge) != std::string::npos; }

// Where a control must stand when the content area has grown by dw x dh: a
// control locked to both opposite edges stretches, one locked to the far
// edge only moves, and otherwise it stays.
Gdk::Rectangle Expected(const Place& p, int dw, int dh) {
  int left = p.left, width = p.width, top = p.top, height = p.height;
  // With dw = 300, lblAudioInfo (LTR) grows from 900 to 1200 wide and keeps left 180, while
  // txtPreview (TRB) keeps width 440 and moves from left 640 to 940.
  if (Has(p.locks, 'L') && Has(p.locks, 'R')) {
    width += dw;
  } else if (Has(p.locks, 'R')) {
    left += dw;
  }
  // The vertical axis is worked out independently: with dh = -120, txtLyrics (LTRB) shrinks from
  // 354 to 234 high, and btnReset (LB) moves up from top 654 to 534.
  if (Has(p.locks, 'T') && Has(p.locks, 'B')) {
    height += dh;
  } else if (Has(p.locks, 'B')) {
    top += dh;
  }
  return Gdk::Rectangle(left, top, width, height);
}

// Gives "80,54 320x26" for txtTitle's design rectangle, so a failed comparison prints both
// positions in readable form.
std::string Text(const Gdk::Rectangle& r) {
  return std::to_string(r.get_x()) + "," + std::to_string(r.get_y()) + " " +
         std::to_string(r.get_width()) + "x" + std::to_string(r.get_height());
}

Gdk::Rectangle Actual(class winMain& window, const char* name) {
  // Measured from the content area, so the menu bar's height stays out of the numbers. The name
  // must be one the window knows, since the lookup's result is dereferenced directly.
  return ui::RectIn(window._ControlByName(name)->Widget(), window.Content());
}

// Resizes the real window so that its content area becomes width x height.
bool ResizeContent(class winMain& window, int width, int height) {
  Gtk::Window& gtk = window.GtkWindow();
  // The content's offset from the top of the window is the height taken above it. It is added back
  // below because resize sets the size of the whole window.
  const int menu = ui::RectIn(window.Content(), gtk).get_y();
  gtk.resize(width, height + menu);
  // A resize request takes effect only as events are processed, so rectangles read before the new
  // allocation arrives would still be the old ones.
  return ui::PumpUntil([&] {
    const Gtk::Allocation a = window.Content().get_allocation();
    return a.get_width() == width && a.get_height() == height;
  });
}

class ControlsLayout : public testing::Test {
 protected:
  void SetUp() override { CloseAllWindows(); }
  void TearDown() override { CloseAllWindows(); }
};

}  // namespace

TEST_F(ControlsLayout, EveryControlStandsAtItsDesignRectangle) {
  auto window = MainWindow();
  // The table's numbers hold only at this size, so a different start ends the test here instead of
  // failing for every control.
  ASSERT_EQ(window->Content().get_allocated_width(), kDesignWidth);
  ASSERT_EQ(window->Content().get_allocated_height(), kDesignHeight);
  for (const Place& p : kPlaces) {
    EXPECT_EQ(Text(Actual(*window, p.name)), Text(Expected(p, 0, 0))) << p.name;
  }
  // The player is never seen.
  Gtk::Widget& player = window->mpAudio()->Widget();
  EXPECT_FALSE(player.get_visible());
  EXPECT_FALSE(player.get_mapped());
}

TEST_F(ControlsLayout, ControlsKeepTheirLockedEdgesWhenTheWindowIsResized) {
  auto window = MainWindow();
  struct Case {
    const char* what;
    int dw, dh;
  } cases[] = {
      {"wider", 300, 0},          {"narrower", -200, 0},       {"taller", 0, 150},
      {"shorter", 0, -120},       {"wider and taller", 180, 90}, {"narrower and shorter", -90, -60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case is measured from the design size, not from the case before, although the same
    // window goes through them all.
    const int width = kDesignWidth + c.dw, height = kDesignHeight + c.dh;
    ASSERT_TRUE(ResizeContent(*window, width, height));
    for (const Place& p : kPlaces) {
      EXPECT_EQ(Text(Actual(*window, p.name)), Text(Expected(p, c.dw, c.dh))) << p.name;
    }
    // The edge cases the areas state, spelled out.
    const Gdk::Rectangle info = Actual(*window, "lblAudioInfo");
    // These distances are literal numbers that bypass Expected, so a mistake there cannot hide a
    // wrong layout. Here 1100 - (180 + 900) = 20.
    EXPECT_EQ(width - (info.get_x() + info.get_width()), 20);
    const Gdk::Rectangle lyrics = Actual(*window, "txtLyrics");
    const Gdk::Rectangle preview = Actual(*window, "txtPreview");
    EXPECT_EQ(preview.get_width(), 440);
    EXPECT_EQ(preview.get_x() - (lyrics.get_x() + lyrics.get_width()), 20);
    EXPECT_EQ(width - (preview.get_x() + preview.get_width()), 20);
    // At the design height, 708 - (280 + 354) = 74, and for the buttons below, 708 - (654 + 32) =
    // 22.
    EXPECT_EQ(height - (lyrics.get_y() + lyrics.get_height()), 74);
    for (const char* button : {"btnGenerate", "btnReset", "btnExportLRC", "btnExportSRT"}) {
      const Gdk::Rectangle b = Actual(*window, button);
      EXPECT_EQ(height - (b.get_y() + b.get_height()), 22) << button;
    }
    EXPECT_FALSE(window->mpAudio()->Widget().get_mapped());
  }
  // Back at the starting size, every control must return exactly, which shows that rounding or
  // clamping in the earlier resizes left no drift.
  ASSERT_TRUE(ResizeContent(*window, kDesignWidth, kDesignHeight));
  for (const Place& p : kPlaces) {
    EXPECT_EQ(Text(Actual(*window, p.name)), Text(Expected(p, 0, 0))) << p.name;
  }
}
