// The main window in the desktop's light and dark theme, read from what the
// X server shows: text typed on the keyboard, the preview and the menu bar
// keep the colours the program sets for them and stay readable, the theme
// draws only the frames, and the lyrics box shows a focus ring while it has
// the keys.
#include <gtest/gtest.h>

#include <gtkmm/container.h>
#include <gtkmm/menubar.h>
#include <gtkmm/settings.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <map>
#include <set>
#include <thread>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "tests/common/private_folders.h"
#include "toolkit/description.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/set_properties.h"
#include "ui_support.h"
#include "xkit.h"

namespace {

using Surface = Cairo::RefPtr<Cairo::ImageSurface>;
using toolkit::Color;
using ui::Hex;

// The two ways a desktop makes GTK programs dark: asking for the dark
// variant of the theme, or naming a dark theme (GTK carries one, the
// inverse high-contrast theme).
enum class Theme { kLight, kDark, kDarkByName };

std::string ThemeName(const testing::TestParamInfo<Theme>& info) {
  switch (info.param) {
    case Theme::kDark: return "PreferDark";
    case Theme::kDarkByName: return "DarkThemeName";
    default: return "Light";
  }
}

// WCAG 2 relative luminance and contrast ratio.
double Channel(int value) {
  const double c = value / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Luminance(Color c) {
  return 0.2126 * Channel(c.Red()) + 0.7152 * Channel(c.Green()) + 0.0722 * Channel(c.Blue());
}
double Contrast(Color a, Color b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// What lies in a rectangle of a shot: the colour most of it has (what lies
// behind the text), the pixel that stands out from it most (the ink), and
// how many pixels have exactly the ink's colour.
struct Ink {
  Color background{0};
  Color ink{0};
  int count = 0;
};

Ink InkIn(const Surface& shot, const Gdk::Rectangle& r) {
  std::map<std::uint32_t, int> histogram;
  for (int y = r.get_y(); y < r.get_y() + r.get_height(); ++y) {
    for (int x = r.get_x(); x < r.get_x() + r.get_width(); ++x) {
      ++histogram[ui::PixelAt(shot, x, y).value];
    }
  }
  Ink found;
  int most = 0;
  for (const auto& [colour, n] : histogram) {
    if (n > most) {
      most = n;
      found.background = Color(colour);
    }
  }
  double best = 0.0;
  for (const auto& [colour, n] : histogram) {
    const double contrast = Contrast(Color(colour), found.background);
    if (contrast > best) {
      best = contrast;
      found.ink = Color(colour);
      found.count = n;
    }
  }
  return found;
}

Gdk::Rectangle Inset(Gdk::Rectangle r, int by) {
  return Gdk::Rectangle(r.get_x() + by, r.get_y() + by, r.get_width() - 2 * by,
                        r.get_height() - 2 * by);
}

Gtk::MenuBar* FindMenuBar(Gtk::Widget& widget) {
  if (auto* bar = dynamic_cast<Gtk::MenuBar*>(&widget)) return bar;
  if (auto* container = dynamic_cast<Gtk::Container*>(&widget)) {
    for (Gtk::Widget* child : container->get_children()) {
      if (Gtk::MenuBar* bar = FindMenuBar(*child)) return bar;
    }
  }
  return nullptr;
}

// The pixels of the band along a control's edge, where its frame and its
// focus ring are drawn, and of the squares at its corners where a frame is
// rounded.
std::vector<std::pair<int, int>> EdgeBand(const Gdk::Rectangle& r, int width, int corner = 0) {
  std::vector<std::pair<int, int>> band;
  for (int y = r.get_y(); y < r.get_y() + r.get_height(); ++y) {
    for (int x = r.get_x(); x < r.get_x() + r.get_width(); ++x) {
      const int dx = std::min(x - r.get_x(), r.get_x() + r.get_width() - 1 - x);
      const int dy = std::min(y - r.get_y(), r.get_y() + r.get_height() - 1 - y);
      if (std::min(dx, dy) < width || std::max(dx, dy) < corner) band.emplace_back(x, y);
    }
  }
  return band;
}

class ThemeLook : public testing::TestWithParam<Theme> {
 protected:
  void SetUp() override {
    CloseAllWindows();
    // A blinking caret would come and go between two shots.
    Gtk::Settings::get_default()->property_gtk_cursor_blink() = false;
    window_ = MainWindow();
    UseTheme(GetParam());
    ASSERT_TRUE(xkit::Focus(window_->GtkWindow()));
  }
  void TearDown() override {
    UseTheme(Theme::kLight);
    Gtk::Settings::get_default()->property_gtk_cursor_blink() = true;
    window_.reset();
    CloseAllWindows();
  }

  // As the desktop's appearance settings switch it.
  void UseTheme(Theme theme) {
    auto settings = Gtk::Settings::get_default();
    settings->property_gtk_application_prefer_dark_theme() = theme == Theme::kDark;
    settings->property_gtk_theme_name() = theme == Theme::kDarkByName ? "HighContrastInverse" : "Adwaita";
    ui::Pump(50);
    // The theme really is the one asked for: its window background.
    Gdk::RGBA back;
    ASSERT_TRUE(window_->txtLyrics()->Widget().get_style_context()->lookup_color(
        "theme_bg_color", back));
    const bool dark = back.get_red() + back.get_green() + back.get_blue() < 1.0;
    ASSERT_EQ(dark, theme != Theme::kLight) << back.to_string();
  }

  Gtk::Window& Gtk() { return window_->GtkWindow(); }
  Gdk::Rectangle Rect(toolkit::DesktopUIControl& control) {
    return ui::RectIn(control.Widget(), Gtk());
  }

  // Clicks into a control and types on the keyboard, as a person does.
  void TypeInto(toolkit::DesktopUIControl& control, const std::string& text) {
    Gtk::Widget& w = control.Widget();
    xkit::Click(w, w.get_allocated_width() / 2, 8);
    xkit::Type(text);
  }

  xkit::RestoresInput input_;
  std::shared_ptr<class winMain> window_;
};

}  // namespace

// The typed lyrics, the preview, the typed field text, the labels and the
// menu bar's labels are drawn in the colours set for them, on the
// backgrounds set for them, and read at a contrast of at least 4.5:1.
TEST_P(ThemeLook, TextIsDrawnInItsOwnColoursAndStaysReadable) {
  TypeInto(*window_->txtLyrics(), "Sing the first line\nAnd the second");
  EXPECT_EQ(window_->txtLyrics()->Text(), "Sing the first line\nAnd the second");
  TypeInto(*window_->txtTitle(), "Night Song");
  EXPECT_EQ(window_->txtTitle()->Text(), "Night Song");
  Gtk::Widget& generate = window_->btnGenerate()->Widget();
  xkit::Click(generate, 10, generate.get_allocated_height() / 2);
  ASSERT_NE(window_->txtPreview()->Text().find("Sing the first line"), std::string::npos);
  // Nothing focused, so no ring or caret stands in the way; the pointer off
  // every control.
  window_->SetFocus();
  xkit::Click(Gtk(), 6, Rect(*window_->txtLyrics()).get_y() + 100);

  Gtk::MenuBar* menu_bar = FindMenuBar(Gtk());
  ASSERT_NE(menu_bar, nullptr);
  const Surface shot = xkit::Capture(Gtk());
  struct Case {
    const char* what;
    Gdk::Rectangle rect;
    std::uint32_t ink, background;
    int least;  // pixels of exactly the ink's colour: thin regular text has few
  } cases[] = {
      {"typed lyrics", Inset(Rect(*window_->txtLyrics()), 3), 0x000000, 0xFFFFFF, 40},
      {"preview", Inset(Rect(*window_->txtPreview()), 3), 0x000000, 0xF7F7F7, 20},
      {"typed title", Inset(Rect(*window_->txtTitle()), 3), 0x000000, 0xFFFFFF, 3},
      {"menu bar", ui::RectIn(*menu_bar, Gtk()), 0x000000, 0xF0F0F0, 3},
      {"Metadata label", Rect(*window_->lblMetadata()), 0x000000, 0xF0F0F0, 20},
      {"audio label", Rect(*window_->lblAudioInfo()), 0x555555, 0xF0F0F0, 20},
      {"hint label", Rect(*window_->lblSyncHint()), 0x333333, 0xF0F0F0, 20},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ink ink = InkIn(shot, c.rect);
    EXPECT_EQ(Hex(ink.background), Hex(Color(c.background)));
    EXPECT_EQ(Hex(ink.ink), Hex(Color(c.ink)));
    EXPECT_GE(ink.count, c.least);
    EXPECT_GE(Contrast(ink.ink, ink.background), 4.5);
  }
}

// The focus ring: drawn round the lyrics box while it has the keys, in a
// colour that stands out from the window and the box; gone when the window
// itself takes the keys, as a sync session does; never round the preview,
// whose description asks for none.
TEST_P(ThemeLook, TheLyricsBoxShowsAFocusRingOnlyWhileItHasTheKeys) {
  toolkit::DesktopTextArea& lyrics = *window_->txtLyrics();
  toolkit::DesktopTextArea& preview = *window_->txtPreview();
  const Gdk::Rectangle area = Rect(lyrics);
  // The ring's place: the frame and two pixels out.
  const auto band = EdgeBand(Inset(area, -2), 3);
  const auto preview_band = EdgeBand(Inset(Rect(preview), -2), 3);

  // The frame as drawn with the keys elsewhere, in a field.
  TypeInto(*window_->txtAlbum(), "x");
  const Surface unfocused = xkit::Capture(Gtk());

  TypeInto(lyrics, "a");
  ASSERT_TRUE(lyrics.GtkTextView().has_focus());
  const Surface focused = xkit::Capture(Gtk());
  // The ring is one colour all the way round, unlike the plain frame.
  const Color ring =
      ui::PixelAt(focused, area.get_x() - 2, area.get_y() + area.get_height() / 2);
  std::set<std::uint32_t> ring_colours;
  for (const auto& [x, y] : band) ring_colours.insert(ui::PixelAt(focused, x, y).value);
  EXPECT_EQ(ring_colours.size(), 1u) << "the ring is broken or missing somewhere";
  EXPECT_NE(Hex(ring), Hex(ui::PixelAt(unfocused, area.get_x(), area.get_y() + 100)));
  // Seen against the window's background and the box's own (WCAG 2.2 asks
  // 3:1 of a focus indicator).
  EXPECT_GE(Contrast(ring, Color(0xF0F0F0)), 3.0) << Hex(ring);
  EXPECT_GE(Contrast(ring, Color(0xFFFFFF)), 3.0) << Hex(ring);
  std::size_t ring_pixels = 0;
  for (const auto& [x, y] : band) ring_pixels += ui::PixelAt(focused, x, y) == ring;
  EXPECT_EQ(ring_pixels, band.size());

  // The window takes the keys: the frame is as it was, with no ring pixel.
  window_->SetFocus();
  ASSERT_EQ(Gtk().get_focus(), nullptr);
  const Surface window_keys = xkit::Capture(Gtk());
  int left = 0, same = 0;
  for (const auto& [x, y] : band) {
    left += ui::PixelAt(window_keys, x, y) == ring;
    same += ui::PixelAt(window_keys, x, y) == ui::PixelAt(unfocused, x, y);
  }
  EXPECT_EQ(left, 0);
  EXPECT_EQ(same, static_cast<int>(band.size()));

  // The preview takes the keys on a click, and shows no ring.
  xkit::Click(preview.Widget(), 40, 40);
  ASSERT_TRUE(preview.GtkTextView().has_focus());
  const Surface preview_keys = xkit::Capture(Gtk());
  int preview_ring = 0, preview_same = 0;
  for (const auto& [x, y] : preview_band) {
    preview_ring += ui::PixelAt(preview_keys, x, y) == ring;
    preview_same += ui::PixelAt(preview_keys, x, y) == ui::PixelAt(unfocused, x, y);
  }
  EXPECT_EQ(preview_ring, 0);
  EXPECT_EQ(preview_same, static_cast<int>(preview_band.size()));
}

// As a control description sets it.
void AllowFocusRing(toolkit::DesktopTextControl& control, bool allow) {
  toolkit::_SetProperties(control,
                          toolkit::DescriptionWriter().Boolean("AllowFocusRing", allow).Bytes());
}

// Whether a focused text control shows a ring follows its AllowFocusRing,
// for a field (the theme's own ring) and for a text area (the window's).
TEST_P(ThemeLook, AFocusRingShowsOnlyWhereTheControlAllowsOne) {
  struct Case {
    toolkit::DesktopTextControl* control;
    bool allow;
  } cases[] = {
      {window_->txtTitle(), true},
      {window_->txtTitle(), false},
      {window_->txtLyrics(), true},
      {window_->txtLyrics(), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.control->Name + (c.allow ? " with a ring" : " without"));
    AllowFocusRing(*c.control, c.allow);
    TypeInto(*window_->txtAuthor(), "");
    const Surface before = xkit::Capture(Gtk());
    TypeInto(*c.control, "");
    ASSERT_TRUE(c.control->FocusWidget().has_focus());
    const Surface after = xkit::Capture(Gtk());
    int changed = 0;
    for (const auto& [x, y] : EdgeBand(Inset(Rect(*c.control), -2), 3)) {
      changed += !(ui::PixelAt(before, x, y) == ui::PixelAt(after, x, y));
    }
    if (c.allow) {
      EXPECT_GT(changed, 2 * Rect(*c.control).get_width());
    } else {
      EXPECT_EQ(changed, 0);
    }
  }
  AllowFocusRing(*window_->txtTitle(), true);
  AllowFocusRing(*window_->txtLyrics(), true);
}

INSTANTIATE_TEST_SUITE_P(Themes, ThemeLook, testing::Values(Theme::kLight, Theme::kDark, Theme::kDarkByName),
                         ThemeName);

// The same window in both themes: saved as main_window.png and
// main_window_dark.png. The frames of the fields and text areas, which the
// theme draws, differ; everything the program colours itself is the same
// pixel for pixel.
TEST(ThemeSwitch, TheDarkThemeChangesOnlyWhatTheThemeDraws) {
  CloseAllWindows();
  const xkit::RestoresInput input;
  Gtk::Settings::get_default()->property_gtk_cursor_blink() = false;
  auto window = MainWindow();
  Gtk::Window& gtk = window->GtkWindow();
  ASSERT_TRUE(xkit::Focus(gtk));
  Gtk::Widget& lyrics = window->txtLyrics()->Widget();
  xkit::Click(lyrics, 30, 8);
  xkit::Type("Words to sing");
  Gtk::Widget& generate = window->btnGenerate()->Widget();
  xkit::Click(generate, 10, generate.get_allocated_height() / 2);
  // The keys back in the lyrics box (clicked away from the first click, or
  // the two make a double click that selects a word), and the pointer off
  // every control.
  xkit::Click(lyrics, 300, 200);
  xkit::Click(gtk, 6, ui::RectIn(lyrics, gtk).get_y() + 100);
  ASSERT_TRUE(window->txtLyrics()->GtkTextView().has_focus());

  const Surface light = xkit::Capture(gtk);
  ui::SavePng(light, "main_window.png");
  Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme() = true;
  ui::Pump(50);
  const Surface dark = xkit::Capture(gtk);
  ui::SavePng(dark, "main_window_dark.png");
  Gtk::Settings::get_default()->property_gtk_application_prefer_dark_theme() = false;
  Gtk::Settings::get_default()->property_gtk_cursor_blink() = true;
  ASSERT_EQ(light->get_width(), dark->get_width());
  ASSERT_EQ(light->get_height(), dark->get_height());

  // Where the theme draws: the frames of the fields and areas.
  std::vector<std::pair<std::string, std::vector<std::pair<int, int>>>> frames, outlines;
  for (toolkit::DesktopUIControl* control :
       std::initializer_list<toolkit::DesktopUIControl*>{
           window->txtTitle(), window->txtArtist(), window->txtAlbum(), window->txtAuthor(),
           window->txtLyrics(), window->txtPreview()}) {
    const Gdk::Rectangle r = ui::RectIn(control->Widget(), gtk);
    // A text area's focus ring lies two pixels out.
    const bool area = dynamic_cast<toolkit::DesktopTextArea*>(control) != nullptr;
    frames.emplace_back(control->Name, area ? EdgeBand(Inset(r, -2), 4, 8) : EdgeBand(r, 2, 6));
    outlines.emplace_back(control->Name, EdgeBand(r, 1));
  }
  std::set<std::pair<int, int>> themed;
  for (const auto& [name, band] : frames) {
    for (const auto& [x, y] : band) themed.insert({x, y});
  }
  for (const auto& [name, line] : outlines) {
    int differing = 0;
    for (const auto& [x, y] : line) differing += !(ui::PixelAt(light, x, y) == ui::PixelAt(dark, x, y));
    EXPECT_GT(differing, static_cast<int>(line.size()) * 3 / 4) << name << "'s frame";
  }
  // Everywhere else, the two are the same.
  int elsewhere = 0;
  std::string first;
  for (int y = 0; y < light->get_height(); ++y) {
    for (int x = 0; x < light->get_width(); ++x) {
      if (themed.count({x, y}) != 0) continue;
      if (!(ui::PixelAt(light, x, y) == ui::PixelAt(dark, x, y))) {
        if (elsewhere++ == 0) {
          first = std::to_string(x) + "," + std::to_string(y) + ": " +
                  Hex(ui::PixelAt(light, x, y)) + " then " + Hex(ui::PixelAt(dark, x, y));
        }
      }
    }
  }
  EXPECT_EQ(elsewhere, 0) << "first at " << first;
  CloseAllWindows();
}

namespace {

// The program run as its own process under a theme given in its
// environment, with a home of its own; killed and cleared away at the end.
struct ThemedRun {
  explicit ThemedRun(const std::string& theme) {
    home = private_folders::MakeTempFolder("theme");
    pid = ::fork();
    if (pid == 0) {
      ::setenv("GTK_THEME", theme.c_str(), 1);
      ::setenv("HOME", home.c_str(), 1);
      ::setenv("XDG_CONFIG_HOME", (home + "/config").c_str(), 1);
      ::setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
      ::setenv("XDG_CACHE_HOME", (home + "/cache").c_str(), 1);
      ::execl(QUILL_EXECUTABLE, QUILL_EXECUTABLE, static_cast<char*>(nullptr));
      std::_Exit(127);
    }
  }
  ~ThemedRun() {
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, nullptr, 0);
    }
    std::error_code ignored;
    if (!home.empty()) std::filesystem::remove_all(home, ignored);
  }
  ThemedRun(const ThemedRun&) = delete;
  ThemedRun& operator=(const ThemedRun&) = delete;
  pid_t pid = -1;
  std::string home;
};

}  // namespace

// A person who starts the program under a dark theme of their choosing
// (GTK_THEME=Adwaita:dark) and types lyrics: the lyrics, the menu bar and
// the ring round the lyrics box read well, in the program's own colours.
TEST(ThemeProcess, UnderADarkThemeFromTheEnvironmentTypedLyricsAndMenusStayReadable) {
  CloseAllWindows();
  const xkit::RestoresInput input;
  ThemedRun run("Adwaita:dark");
  ASSERT_GT(run.pid, 0);
  const unsigned long window = xkit::FindWindow("Quillmere", run.pid, 20000);
  ASSERT_NE(window, 0u) << "the main window did not appear";
  // The content area is the design's 1100 x 708, under the menu bar.
  Surface shot = xkit::Capture(window);
  ASSERT_EQ(shot->get_width(), 1100);
  const int bar = shot->get_height() - 708;
  ASSERT_GT(bar, 10);
  const Gdk::Rectangle lyrics(20, bar + 280, 600, 354);
  const auto drawn = [&] {
    shot = xkit::Capture(window);
    return Hex(ui::PixelAt(shot, lyrics.get_x() + 300, lyrics.get_y() + 300)) == "FFFFFF";
  };
  ASSERT_TRUE(ui::PumpUntil(drawn, 10000)) << "the window was not drawn";

  xkit::Click(window, lyrics.get_x() + 300, lyrics.get_y() + 20);
  xkit::Type("Under a dark sky\nwe sing");
  const auto typed = [&] {
    shot = xkit::Capture(window);
    const Ink ink = InkIn(shot, Inset(lyrics, 3));
    return !(ink.ink == ink.background) && ink.count > 40;
  };
  EXPECT_TRUE(ui::PumpUntil(typed, 5000)) << "no typed text showed";

  // The theme is the dark one: the preview's frame is drawn dark.
  EXPECT_LT(Luminance(ui::PixelAt(shot, 640, bar + 400)), 0.1);
  struct Case {
    const char* what;
    Gdk::Rectangle rect;
    std::uint32_t ink, background;
  } cases[] = {
      {"typed lyrics", Inset(lyrics, 3), 0x000000, 0xFFFFFF},
      {"menu bar", Gdk::Rectangle(0, 0, 1100, bar), 0x000000, 0xF0F0F0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const Ink ink = InkIn(shot, c.rect);
    EXPECT_EQ(Hex(ink.background), Hex(Color(c.background)));
    EXPECT_EQ(Hex(ink.ink), Hex(Color(c.ink)));
    EXPECT_GE(ink.count, 3);
    EXPECT_GE(Contrast(ink.ink, ink.background), 4.5);
  }
  // The lyrics box has the keys: its ring stands out from the window.
  const Color ring = ui::PixelAt(shot, lyrics.get_x() - 2, lyrics.get_y() + 177);
  EXPECT_GE(Contrast(ring, Color(0xF0F0F0)), 3.0) << Hex(ring);
}
