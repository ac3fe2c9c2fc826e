// The main window as drawn: the window, label, field and area colours, and
// the command buttons' faces, outlines, corners and captions, read from
// renderings of the real window.
#include <gtest/gtest.h>

#include <gtkmm/settings.h>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "ui_support.h"

namespace {

using Surface = Cairo::RefPtr<Cairo::ImageSurface>;
using ui::Hex;

int Luminance(toolkit::Color c) { return c.Red() * 30 + c.Green() * 59 + c.Blue() * 11; }

struct Shot {
  Surface surface;
  Gtk::Window* window;
  toolkit::Color At(toolkit::DesktopUIControl& control, int x, int y) const {
    const Gdk::Rectangle r = ui::RectIn(control.Widget(), *window);
    return ui::PixelAt(surface, r.get_x() + x, r.get_y() + y);
  }
  // The darkest pixel inside the control, and how many pixels have exactly
  // the colour given.
  toolkit::Color Darkest(toolkit::DesktopUIControl& control) const {
    const Gdk::Rectangle r = ui::RectIn(control.Widget(), *window);
    toolkit::Color darkest(0xFFFFFF);
    for (int y = 0; y < r.get_height(); ++y) {
      for (int x = 0; x < r.get_width(); ++x) {
        const toolkit::Color c = ui::PixelAt(surface, r.get_x() + x, r.get_y() + y);
        if (Luminance(c) < Luminance(darkest)) darkest = c;
      }
    }
    return darkest;
  }
  int Count(toolkit::DesktopUIControl& control, toolkit::Color colour, int inset = 0) const {
    const Gdk::Rectangle r = ui::RectIn(control.Widget(), *window);
    int n = 0;
    for (int y = inset; y < r.get_height() - inset; ++y) {
      for (int x = inset; x < r.get_width() - inset; ++x) {
        if (ui::PixelAt(surface, r.get_x() + x, r.get_y() + y) == colour) ++n;
      }
    }
    return n;
  }
  // The box around the pixels that differ from the face colour, inside the
  // outline.
  Gdk::Rectangle Ink(DesktopCustomButton& button, toolkit::Color face) const {
    const Gdk::Rectangle r = ui::RectIn(button.Widget(), *window);
    int x0 = r.get_width(), y0 = r.get_height(), x1 = -1, y1 = -1;
    for (int y = 3; y < r.get_height() - 3; ++y) {
      for (int x = 6; x < r.get_width() - 6; ++x) {
        if (!(ui::PixelAt(surface, r.get_x() + x, r.get_y() + y) == face)) {
          x0 = std::min(x0, x);
          y0 = std::min(y0, y);
          x1 = std::max(x1, x);
          y1 = std::max(y1, y);
        }
      }
    }
    return Gdk::Rectangle(x0, y0, x1 - x0 + 1, y1 - y0 + 1);
  }
};

Shot Take(class winMain& window) { return Shot{ui::Render(window.GtkWindow()), &window.GtkWindow()}; }

struct ButtonColours {
  const char* name;
  std::uint32_t face, edge;
};

const ButtonColours kEnabledButtons[] = {
    {"btnExportSRT", 0xFFFFAE, 0x000000},     {"btnLoadAudio", 0xC4FFFF, 0x0000FF},
    {"btnLoadText", 0xC4FFFF, 0x0000FF},      {"btnSaveLyricsText", 0xC4FFFF, 0x0000FF},
    {"btnCopyLyricsText", 0xC4FFFF, 0x0000FF}, {"btnGenerate", 0xC4FFFF, 0x0000FF},
    {"btnReset", 0xC4FFFF, 0x0000FF},         {"btnExportLRC", 0xFFFFAE, 0x000000},
};

DesktopCustomButton& ButtonNamed(class winMain& window, const char* name) {
  return *dynamic_cast<DesktopCustomButton*>(window._ControlByName(name));
}

// Face colour beside the caption, outline at the middle of each side, and a
// corner pixel that the rounding leaves to the window's background.
void ExpectButtonLook(const Shot& shot, DesktopCustomButton& b, std::uint32_t face,
                      std::uint32_t edge) {
  SCOPED_TRACE(b.Name);
  const int w = b.Widget().get_allocated_width(), h = b.Widget().get_allocated_height();
  EXPECT_EQ(Hex(shot.At(b, 4, h / 2)), Hex(toolkit::Color(face)));
  EXPECT_EQ(Hex(shot.At(b, w - 5, h / 2)), Hex(toolkit::Color(face)));
  EXPECT_EQ(Hex(shot.At(b, w / 2, 2)), Hex(toolkit::Color(face)));
  EXPECT_EQ(Hex(shot.At(b, 0, h / 2)), Hex(toolkit::Color(edge)));
  EXPECT_EQ(Hex(shot.At(b, w - 1, h / 2)), Hex(toolkit::Color(edge)));
  EXPECT_EQ(Hex(shot.At(b, w / 2, 0)), Hex(toolkit::Color(edge)));
  EXPECT_EQ(Hex(shot.At(b, w / 2, h - 1)), Hex(toolkit::Color(edge)));
  for (auto [x, y] : {std::pair{0, 0}, {w - 1, 0}, {0, h - 1}, {w - 1, h - 1}}) {
    EXPECT_EQ(Hex(shot.At(b, x, y)), "F0F0F0") << "corner " << x << "," << y;
  }
}

class ControlsLook : public testing::Test {
 protected:
  void SetUp() override { CloseAllWindows(); }
  void TearDown() override {
    Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme() = false;
    CloseAllWindows();
  }
};

}  // namespace

TEST_F(ControlsLook, WindowLabelsFieldsAndAreasShowTheirColours) {
  auto window = MainWindow();
  const Shot shot = Take(*window);
  ASSERT_EQ(shot.surface->get_width(), 1100);

  // The window's background, between the controls.
  const Gdk::Rectangle content = ui::RectIn(window->Content(), window->GtkWindow());
  EXPECT_EQ(Hex(ui::PixelAt(shot.surface, content.get_x() + 8, content.get_y() + 300)), "F0F0F0");
  EXPECT_EQ(Hex(ui::PixelAt(shot.surface, content.get_x() + 630, content.get_y() + 400)),
            "F0F0F0");

  // Each label's text is drawn in its own colour: no pixel darker, some that
  // colour exactly.
  struct LabelCase {
    toolkit::DesktopLabel* label;
    std::uint32_t rgb;
  } labels[] = {
      {window->lblMetadata(), 0x000000}, {window->lblTitle(), 0x000000},
      {window->lblAudio(), 0x000000},    {window->lblAudioInfo(), 0x555555},
      {window->lblSyncHint(), 0x333333}, {window->lblPreview(), 0x000000},
  };
  for (const LabelCase& c : labels) {
    SCOPED_TRACE(c.label->Name);
    EXPECT_EQ(Hex(shot.Darkest(*c.label)), Hex(toolkit::Color(c.rgb)));
    EXPECT_GT(shot.Count(*c.label, toolkit::Color(c.rgb)), 20);
  }

  // Fields and areas: their backgrounds inside the frame.
  struct Background {
    toolkit::DesktopUIControl* control;
    const char* hex;
  } backgrounds[] = {
      {window->txtTitle(), "FFFFFF"},  {window->txtArtist(), "FFFFFF"},
      {window->txtAlbum(), "FFFFFF"},  {window->txtAuthor(), "FFFFFF"},
      {window->txtLyrics(), "FFFFFF"}, {window->txtPreview(), "F7F7F7"},
  };
  for (const Background& c : backgrounds) {
    const int w = c.control->Widget().get_allocated_width();
    const int h = c.control->Widget().get_allocated_height();
    EXPECT_EQ(Hex(shot.At(*c.control, w / 2, h / 2)), c.hex) << c.control->Name;
    EXPECT_EQ(Hex(shot.At(*c.control, 6, h / 2)), c.hex) << c.control->Name;
  }
}

TEST_F(ControlsLook, ButtonsShowTheirColourSetsRoundedCornersAndCentredBoldCaptions) {
  auto window = MainWindow();
  const Shot shot = Take(*window);
  for (const ButtonColours& c : kEnabledButtons) {
    DesktopCustomButton& b = ButtonNamed(*window, c.name);
    ExpectButtonLook(shot, b, c.face, c.edge);
    // The caption is black and stands in the middle.
    EXPECT_GT(shot.Count(b, toolkit::Color(0x000000), 3), 10) << c.name;
    const Gdk::Rectangle ink = shot.Ink(b, toolkit::Color(c.face));
    const int w = b.Widget().get_allocated_width(), h = b.Widget().get_allocated_height();
    EXPECT_LE(std::abs((ink.get_x() + ink.get_width() / 2) - w / 2), 2) << c.name;
    EXPECT_LE(std::abs((ink.get_y() + ink.get_height() / 2) - h / 2), 2) << c.name;
  }

  // Bold: the same caption drawn regular leaves clearly less ink.
  DesktopCustomButton& generate = *window->btnGenerate();
  const int bold_ink = shot.Count(generate, toolkit::Color(0x000000), 3);
  generate.Bold = false;
  generate.Widget().queue_draw();
  const int regular_ink = Take(*window).Count(generate, toolkit::Color(0x000000), 3);
  generate.Bold = true;
  EXPECT_GT(bold_ink, regular_ink * 5 / 4);
}

// A caption wider than its button is drawn smaller, whole and centred, and
// not cut at the button's edges.
TEST_F(ControlsLook, ACaptionTooWideForItsButtonIsDrawnWholeAndSmaller) {
  auto window = MainWindow();
  DesktopCustomButton& b = *window->btnGenerate();
  const int w = b.Widget().get_allocated_width(), h = b.Widget().get_allocated_height();
  const Gdk::Rectangle fitting = Take(*window).Ink(b, toolkit::Color(0xC4FFFF));
  b.SetCaption("Generate the preview from every stamp taken so far");
  b.Widget().queue_draw();
  const Shot shot = Take(*window);
  const Gdk::Rectangle ink = shot.Ink(b, toolkit::Color(0xC4FFFF));
  EXPECT_GT(shot.Count(b, toolkit::Color(0x000000), 3), 10);
  // Whole: the face shows inside the outline at both ends, where a cut
  // caption would run on to the edge.
  const Gdk::Rectangle r = ui::RectIn(b.Widget(), *shot.window);
  for (int y = h / 4; y < h - h / 4; ++y) {
    for (int x : {1, 2, 3, w - 4, w - 3, w - 2}) {
      ASSERT_EQ(Hex(ui::PixelAt(shot.surface, r.get_x() + x, r.get_y() + y)),
                Hex(toolkit::Color(0xC4FFFF)))
          << "at " << x << "," << y;
    }
  }
  EXPECT_GT(ink.get_width(), w / 2);
  EXPECT_LE(std::abs((ink.get_x() + ink.get_width() / 2) - w / 2), 2);
  EXPECT_LE(std::abs((ink.get_y() + ink.get_height() / 2) - h / 2), 2);
  // Smaller: lower than the caption that fitted.
  EXPECT_LT(ink.get_height(), fitting.get_height());
}

TEST_F(ControlsLook, PlayAndStopAreDrawnDisabledUntilEnabled) {
  auto window = MainWindow();
  const Shot shot = Take(*window);
  for (DesktopCustomButton* b : {window->btnPlay(), window->btnStop()}) {
    ExpectButtonLook(shot, *b, 0xB0B0B0, 0x000000);
    EXPECT_GT(shot.Count(*b, toolkit::Color(0xE0E0E0), 3), 10) << b->Name;  // the caption
    EXPECT_EQ(shot.Count(*b, toolkit::Color(0x000000), 3), 0) << b->Name;
  }
  window->btnPlay()->SetEnabled(true);
  window->btnStop()->SetEnabled(true);
  const Shot enabled = Take(*window);
  ExpectButtonLook(enabled, *window->btnPlay(), 0xCEFFCE, 0x008000);
  ExpectButtonLook(enabled, *window->btnStop(), 0xFFC1CE, 0xFF0000);
}

TEST_F(ControlsLook, AHeldButtonKeepsItsFace) {
  auto window = MainWindow();
  DesktopCustomButton& b = *window->btnReset();
  Gtk::Widget& w = b.Widget();
  ui::Press(w, w.get_allocated_width() / 2, w.get_allocated_height() / 2);
  ASSERT_TRUE(b.IsHeldDown());
  ExpectButtonLook(Take(*window), b, 0xC4FFFF, 0x0000FF);
  // Let go away from the button, which presses nothing.
  ui::Release(w, -40, -40);
  EXPECT_FALSE(b.IsHeldDown());
}

TEST_F(ControlsLook, DarkAppearanceLeavesTheButtonColoursAsTheyAre) {
  auto window = MainWindow();
  Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme() = true;
  ui::Pump(50);
  const Shot shot = Take(*window);
  for (const ButtonColours& c : kEnabledButtons) {
    ExpectButtonLook(shot, ButtonNamed(*window, c.name), c.face, c.edge);
  }
  ExpectButtonLook(shot, *window->btnPlay(), 0xB0B0B0, 0x000000);
  // The switch is live: a button asking for a separate dark style gets it.
  DesktopCustomButton& reset = *window->btnReset();
  reset.SeparateDarkModeStyle = true;
  reset.Widget().queue_draw();
  ExpectButtonLook(Take(*window), reset, 0xF26B3A, 0x000000);
  reset.SeparateDarkModeStyle = false;
  // Labels and fields keep the colours set in code, too.
  EXPECT_EQ(Hex(shot.Darkest(*window->lblAudioInfo())), "555555");
  const int h = window->txtPreview()->Widget().get_allocated_height();
  EXPECT_EQ(Hex(shot.At(*window->txtPreview(), 220, h / 2)), "F7F7F7");
}
