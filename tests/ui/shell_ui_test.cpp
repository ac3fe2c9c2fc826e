// The main window's frame, its menu bar, the window accessor and the
// toolkit's handling of failures, on real GTK windows.
#include <gtest/gtest.h>

#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>

#include "model/app.h"
#include "model/main_menu_bar.h"
#include "program_fixture.h"
#include "toolkit/desktop_application.h"
#include "toolkit/desktop_window.h"
#include "toolkit/exceptions.h"
#include "toolkit/runtime.h"
#include "ui_support.h"

namespace {

// Checks the real GTK widgets behind the main window, and uses a small window class of its own to
// check how windows are built, found again and closed. The frame and menu tests take the window
// from MainWindow, walk its widget tree down to the menu bar, and read labels, sizes, pixels and
// accelerators from there. The accessor and failure tests go through CountingAccessor, which
// builds a CountingWindow on the first request and hands back the same one while it lives. Its
// counters and failure switch are static, so they carry over from one test to the next.
Gtk::MenuBar* MenuBarWidget(Gtk::Window& window) {
  // The tree is searched with an explicit stack, so the child pushed last is looked at first. The
  // first menu bar met is returned, and null means the whole tree held none.
  std::vector<Gtk::Widget*> pending{&window};
  while (!pending.empty()) {
    Gtk::Widget* w = pending.back();
    pending.pop_back();
    if (auto* bar = dynamic_cast<Gtk::MenuBar*>(w)) return bar;
    if (auto* c = dynamic_cast<Gtk::Container*>(w)) {
      for (Gtk::Widget* child : c->get_children()) pending.push_back(child);
    }
  }
  return nullptr;
}

// A window class of the tests' own, counting its construction steps, with a
// step that can be made to fail.
struct CountingWindow : toolkit::DesktopWindow {
  // Static because the accessor builds the window itself: a test must be able to set and read
  // these before it holds an instance, and after construction has thrown.
  static inline int layouts = 0, controls = 0, menus = 0, openings = 0;
  static inline bool fail_controls = false;
  std::string FullClassName() const override { return "CountingWindow.CountingWindow"; }
  void _Layout() override {
    ++layouts;
    SetTitle("Counting");
    SetWidth(200);
    SetHeight(100);
    SetVisible(true);
  }
  void CreateControls() override {
    ++controls;
    // The count is raised before the throw, so a failed step still shows as reached.
    if (fail_controls) throw toolkit::IOException("controls failed");
  }
  void AddMenuHandlers(toolkit::DesktopObject*) override {
    ++menus;
    // Ties the name "Boom" to the method that throws. RunMenuCommand reaches it with an item that
    // carries the same name.
    _AddMenuHandler("Boom", toolkit::RuntimeCreateDelegate(&CountingWindow::Boom, this,
                                                           "(  ) as Boolean"));
  }
  void Opening() override { ++openings; }
  bool Boom() { throw toolkit::NilObjectException("nothing there"); }
};

std::shared_ptr<CountingWindow> CountingAccessor() {
  return toolkit::ImplicitWindowAccessor<CountingWindow>("CountingWindow.CountingWindow");
}

}  // namespace

TEST(MainWindowFrame, OpensAtItsDesignSizeWithTitleBackgroundAndLimits) {
  auto window = MainWindow();
  Gtk::Window& gtk = window->GtkWindow();
  EXPECT_TRUE(gtk.get_visible());
  EXPECT_EQ(gtk.get_title(), "Quillmere");
  EXPECT_TRUE(gtk.get_resizable());
  EXPECT_TRUE(gtk.get_deletable());
  EXPECT_TRUE(gtk.get_decorated());
  EXPECT_EQ(gtk.get_type_hint(), Gdk::WINDOW_TYPE_HINT_NORMAL);  // minimise and maximise offered

  // The content area below the menu bar is 1100 x 708.
  const Gdk::Rectangle content = ui::RectIn(window->Content(), gtk);
  EXPECT_EQ(content.get_width(), 1100);
  EXPECT_EQ(content.get_height(), 708);
  Gtk::MenuBar* bar = MenuBarWidget(gtk);
  ASSERT_NE(bar, nullptr);
  // The content must begin exactly where the bar ends, with neither a gap nor an overlap.
  EXPECT_EQ(content.get_y(), ui::RectIn(*bar, gtk).get_height());

  auto picture = ui::Render(gtk);
  // A corner of the content area that no control covers shows the window's own colour.
  EXPECT_EQ(ui::PixelAt(picture, content.get_x() + content.get_width() - 3,
                        content.get_y() + content.get_height() - 3),
            toolkit::Color::RGB(0xF0F0F0));

  // It cannot be made smaller than 64 x 64.
  gtk.resize(10, 10);
  // A resize takes effect only as events are handled, so the test waits for the width to leave
  // 1100 and then pumps on to let it settle.
  ui::PumpUntil([&] { return window->Content().get_allocated_width() < 1100; }, 3000);
  ui::Pump(100);
  EXPECT_GE(window->Content().get_allocated_width(), 64);
  EXPECT_GE(window->Content().get_allocated_height(), 64);
  // Without this check a resize that never happened would pass, since 1100 is also at least 64.
  EXPECT_LT(window->Content().get_allocated_width(), 1100);
  // GTK is given the size of the whole window, so the bar's height is added to the 708 of the
  // content.
  gtk.resize(1100, 708 + ui::RectIn(*bar, gtk).get_height());
  ui::PumpUntil([&] { return window->Content().get_allocated_width() == 1100; }, 3000);
}

TEST(MainWindowFrame, ShowsTheSharedMenuBarWithMnemonicsSeparatorsAndShortcuts) {
  auto window = MainWindow();
  // Both sides are cast to the common base so that the pointers can be compared. The test is for
  // the same object, not for an equal menu.
  EXPECT_EQ(std::static_pointer_cast<toolkit::DesktopMenuItem>(window->MenuBar()),
            std::static_pointer_cast<toolkit::DesktopMenuItem>(MainMenuBar()));
  EXPECT_EQ(window->MenuBar(), App()->MenuBar());

  Gtk::MenuBar* bar = MenuBarWidget(window->GtkWindow());
  ASSERT_NE(bar, nullptr);
  // One row for each top menu, in the order of the labels below, with "-" for a separator.
  // Separators count as items, so the second row expects eight children.
  const std::vector<std::vector<std::string>> expected = {
      {"_Quit"},
      {"_Undo", "-", "Cu_t", "_Copy", "_Paste", "_Delete", "-", "Select _All"},
      {"About", "License Agreement"}};
  const char* tops[] = {"_File", "_Edit", "_Help"};
  auto menus = bar->get_children();
  ASSERT_EQ(menus.size(), 3u);
  for (std::size_t m = 0; m < 3; ++m) {
    auto* top = dynamic_cast<Gtk::MenuItem*>(menus[m]);
    ASSERT_NE(top, nullptr);
    EXPECT_EQ(top->get_label(), tops[m]);
    EXPECT_TRUE(top->get_use_underline());
    auto items = top->get_submenu()->get_children();
    ASSERT_EQ(items.size(), expected[m].size());
    for (std::size_t i = 0; i < items.size(); ++i) {
      if (expected[m][i] == "-") {
        EXPECT_NE(dynamic_cast<Gtk::SeparatorMenuItem*>(items[i]), nullptr);
      } else {
        EXPECT_EQ(dynamic_cast<Gtk::MenuItem*>(items[i])->get_label(), expected[m][i]);
      }
    }
  }

  // Each shortcut is bound on the window: Control and the letter activate it.
  struct Shortcut {
    unsigned key;
    const char* item;
  } shortcuts[] = {{GDK_KEY_q, "FileQuit"}, {GDK_KEY_z, "EditUndo"}, {GDK_KEY_x, "EditCut"},
                   {GDK_KEY_c, "EditCopy"}, {GDK_KEY_v, "EditPaste"}, {GDK_KEY_a, "EditSelectAll"}};
  for (const Shortcut& s : shortcuts) {
    bool found = false;
    for (Gtk::Widget* top : bar->get_children()) {
      for (Gtk::Widget* item : dynamic_cast<Gtk::MenuItem*>(top)->get_submenu()->get_children()) {
        // Items are found by widget name and not by label, so mnemonics and wording play no part
        // here.
        if (item->get_name() != s.item) continue;
        found = true;
        // The accelerator bound to the item's activation.
        GList* closures = gtk_widget_list_accel_closures(item->gobj());
        ASSERT_NE(closures, nullptr) << s.item;
        // The closure is taken out before the list is freed. Freeing the list releases only its
        // nodes, and the closure stays with its owner.
        auto* closure = static_cast<GClosure*>(closures->data);
        g_list_free(closures);
        GtkAccelGroup* group = gtk_accel_group_from_accel_closure(closure);
        ASSERT_NE(group, nullptr);
        // The group is searched for the entry whose closure is the very one passed as data. The
        // key returned belongs to the group and must not be freed.
        GtkAccelKey* key = gtk_accel_group_find(
            group, [](GtkAccelKey*, GClosure* c, gpointer data) -> gboolean { return c == data; },
            closure);
        ASSERT_NE(key, nullptr) << s.item;
        EXPECT_EQ(key->accel_key, s.key) << s.item;
        EXPECT_EQ(key->accel_mods, GDK_CONTROL_MASK) << s.item;
      }
    }
    // If no item had the name, the checks inside the loops would never have run, and only this
    // line would tell.
    EXPECT_TRUE(found) << s.item;
  }
}

TEST(MainWindowFrame, ControlQQuitsWithZero) {
  auto window = MainWindow();
  ui::Key(window->GtkWindow(), GDK_KEY_q, GDK_CONTROL_MASK);
  EXPECT_TRUE(toolkit::QuitRequested());
  EXPECT_EQ(toolkit::QuitCode(), 0);
}

TEST(WindowAccessor, ReturnsTheLiveWindowAndBuildsItOnce) {
  auto first = winMain();
  auto second = winMain();
  EXPECT_EQ(first, second);
  EXPECT_EQ(first->mImplicitInstance.lock(), std::static_pointer_cast<toolkit::DesktopWindow>(first));
  int main_windows = 0;
  // Each comparison adds 1 or 0, so the sum is the number of held windows of that class.
  for (const auto& w : toolkit::HeldWindows()) main_windows += w->FullClassName() == "winMain.winMain";
  EXPECT_EQ(main_windows, 1);

  // Other tests raise these counters too, so they start from zero here.
  CountingWindow::layouts = CountingWindow::controls = CountingWindow::menus = CountingWindow::openings = 0;
  auto a = CountingAccessor();
  auto b = CountingAccessor();
  EXPECT_EQ(a, b);
  EXPECT_EQ(CountingWindow::layouts, 1);
  EXPECT_EQ(CountingWindow::controls, 1);
  EXPECT_EQ(CountingWindow::menus, 1);
  EXPECT_EQ(CountingWindow::openings, 1);
  a->Close();
  // Both references are dropped, so the test itself no longer keeps the closed window alive.
  a.reset();
  b.reset();
  ui::Pump(30);
  // Once closed, the next request builds a new window.
  auto c = CountingAccessor();
  // The counters were not cleared in between: one opening for the first window and one for this
  // make 2.
  EXPECT_EQ(CountingWindow::openings, 2);
  c->Close();
  ui::Pump(30);
}

TEST(WindowAccessor, AFailingConstructionStepReachesTheCallerWithLaterStepsNotRun) {
  CountingWindow::layouts = CountingWindow::controls = CountingWindow::menus = CountingWindow::openings = 0;
  CountingWindow::fail_controls = true;
  EXPECT_THROW(CountingAccessor(), toolkit::IOException);
  // Cleared before the checks, because a switch left on would make every later CountingWindow fail
  // to build.
  CountingWindow::fail_controls = false;
  EXPECT_EQ(CountingWindow::layouts, 1);
  EXPECT_EQ(CountingWindow::controls, 1);
  EXPECT_EQ(CountingWindow::menus, 0);
  EXPECT_EQ(CountingWindow::openings, 0);
  ui::Pump(30);
  // The half-built window must not stay registered, or a later request could be given it.
  EXPECT_EQ(toolkit::_GetImplicitDesktopWindow("CountingWindow.CountingWindow"), nullptr);
}

TEST(EventBoundary, AnEscapingExceptionIsShownAndTheProgramGoesOn) {
  auto window = CountingAccessor();
  // The item stands alone, in no menu. Its name is all that is set for finding the handler.
  toolkit::DesktopMenuItem item;
  item.Name = "Boom";
  // One answer for each of the two runs below, set up before the first dialog can appear.
  ui::DialogAnswerer answerer({"OK", "OK"});
  window->RunMenuCommand(item);
  window->RunMenuCommand(item);  // still running, and it happens again
  // Stops the test if the count is wrong, so that the texts are not indexed when there are none.
  ASSERT_EQ(answerer.Seen().size(), 2u);
  EXPECT_NE(answerer.Texts()[0].find("NilObjectException"), std::string::npos) << answerer.Texts()[0];
  EXPECT_NE(answerer.Texts()[0].find("nothing there"), std::string::npos);
  // Closed so that a later test asking the accessor gets a new window and not this one.
  window->Close();
  ui::Pump(30);
}
