// The main window made small: by the program asking GTK, and through the X
// server as a window manager or xdotool does it, step by step. No step may
// make GTK complain, and the window reaches its least size of 64 x 64 for
// the content under the menu bar.
#include <gtest/gtest.h>

#include <glib.h>

#include <algorithm>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "program_fixture.h"
#include "toolkit/desktop_window.h"
#include "ui_support.h"
#include "xkit.h"

namespace {

// Keeps every critical and warning that GTK and GDK log while it lives.
class GtkComplaints {
 public:
  GtkComplaints() {
    for (const char* domain : {"Gtk", "Gdk", "GLib-GObject"}) {
      ids_.emplace_back(domain, g_log_set_handler(domain, kLevels, &GtkComplaints::Record, this));
    }
  }
  ~GtkComplaints() {
    for (const auto& [domain, id] : ids_) g_log_remove_handler(domain, id);
  }
  GtkComplaints(const GtkComplaints&) = delete;
  GtkComplaints& operator=(const GtkComplaints&) = delete;
  const std::vector<std::string>& Seen() const { return seen_; }

 private:
  static constexpr auto kLevels =
      static_cast<GLogLevelFlags>(G_LOG_LEVEL_CRITICAL | G_LOG_LEVEL_WARNING);
  static void Record(const gchar* domain, GLogLevelFlags, const gchar* message, gpointer self) {
    static_cast<GtkComplaints*>(self)->seen_.push_back(std::string(domain) + ": " + message);
  }
  std::vector<std::pair<const char*, guint>> ids_;
  std::vector<std::string> seen_;
};

struct Step {
  int width, height;
};

struct ResizeCase {
  const char* what;
  bool through_server;  // else the program asks GTK
  std::vector<Step> steps;
};

void PrintTo(const ResizeCase& c, std::ostream* out) { *out << c.what; }

const ResizeCase kResizeCases[] = {
    {"the program asks GTK for 1 x 1", false, {{1, 1}}},
    {"the program asks GTK for less, step by step",
     false,
     {{600, 400}, {300, 300}, {150, 150}, {120, 120}, {100, 100}, {64, 64}, {40, 40}}},
    {"the server resizes it, step by step",
     true,
     {{600, 400}, {300, 300}, {150, 150}, {120, 120}, {100, 100}, {64, 64}, {40, 40}, {1, 1}}},
};

class ShellResize : public testing::TestWithParam<ResizeCase> {
 protected:
  void SetUp() override { CloseAllWindows(); }
  void TearDown() override { CloseAllWindows(); }
};

TEST_P(ShellResize, NoComplaintDownToTheLeastSize) {
  const ResizeCase& c = GetParam();
  auto window = MainWindow();
  Gtk::Window& gtk = window->GtkWindow();
  const unsigned long xid = xkit::Xid(gtk);
  const int menu = ui::RectIn(window->Content(), gtk).get_y();
  ASSERT_GT(menu, 10) << "the menu bar stands over the content";
  constexpr int kLeast = 64;

  GtkComplaints complaints;
  int width = 0, height = 0;
  for (const Step& step : c.steps) {
    if (c.through_server) {
      xkit::Resize(xid, step.width, step.height);
    } else {
      gtk.resize(step.width, step.height);
    }
    // The window ends at the size asked for, or at its least where that is
    // less. Without a window manager nothing holds the server to the least
    // size, and GTK sometimes asks it back and sometimes lets it be; a window
    // left smaller keeps its content at the least, part of it shown.
    const int least_width = std::max(step.width, kLeast);
    const int least_height = std::max(step.height, kLeast + menu);
    const int content_width = least_width;
    const int content_height = least_height - menu;
    const auto size_ok = [&] {
      return (width == least_width && height == least_height) ||
             (c.through_server && width == step.width && height == step.height);
    };
    const bool settled = ui::PumpUntil(
        [&] {
          xkit::Size(xid, width, height);
          const Gtk::Allocation content = window->Content().get_allocation();
          return size_ok() && content.get_width() == content_width &&
                 content.get_height() == content_height;
        },
        3000);
    ui::Pump(50);
    const Gtk::Allocation content = window->Content().get_allocation();
    EXPECT_TRUE(settled) << c.what << ": asked for " << step.width << " x " << step.height
                         << ", the window is " << width << " x " << height << ", its content "
                         << content.get_width() << " x " << content.get_height();
    EXPECT_EQ(complaints.Seen(), std::vector<std::string>{})
        << c.what << ": at " << step.width << " x " << step.height;
    if (!complaints.Seen().empty()) break;
  }
  const Step last = c.steps.back();
  if (!c.through_server && last.width <= kLeast && last.height <= kLeast) {
    EXPECT_EQ(width, kLeast);
    EXPECT_EQ(height, kLeast + menu);
    EXPECT_EQ(window->Content().get_allocation().get_width(), kLeast);
    EXPECT_EQ(window->Content().get_allocation().get_height(), kLeast);
  }
  // The least size GTK lets the window have, as a window manager is told it.
  int hint_width = 0, hint_height = 0;
  EXPECT_TRUE(xkit::MinimumSizeHint(xid, hint_width, hint_height));
  EXPECT_EQ(hint_width, kLeast);
  EXPECT_EQ(hint_height, kLeast + menu);

  // And back to the design size: every control in its place again.
  gtk.resize(1100, 708 + menu);
  EXPECT_TRUE(ui::PumpUntil(
      [&] {
        const Gtk::Allocation content = window->Content().get_allocation();
        return content.get_width() == 1100 && content.get_height() == 708;
      },
      3000));
  EXPECT_EQ(complaints.Seen(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Cases, ShellResize, testing::ValuesIn(kResizeCases),
                         [](const testing::TestParamInfo<ResizeCase>& info) {
                           return "Case" + std::to_string(info.index);
                         });

}  // namespace
