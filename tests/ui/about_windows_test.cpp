// The Help menu's two commands and the windows they show: the About window,
// which lives on hidden after OK, and the licence window, which OK closes.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtkmm/menu.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>

#include <fstream>
#include <sstream>

#include "about/about_addresses.h"
#include "about/win_about.h"
#include "about/win_license.h"
#include "model/app.h"
#include "model/main_menu_bar.h"
#include "program_fixture.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_image_viewer.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_link_label.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_window.h"
#include "toolkit/runtime.h"
#include "toolkit/exceptions.h"
#include "toolkit/menu.h"
#include "ui_support.h"

namespace {

// Counts held windows by full class name, whether or not they are shown: an About window hidden by
// OK still counts as 1, while a closed licence window counts as 0. The tests pair this with
// IsShown to tell hiding from closing.
int CountOpen(const std::string& full_class_name) {
  int n = 0;
  for (const auto& window : toolkit::HeldWindows()) {
    if (window->FullClassName() == full_class_name) ++n;
  }
  return n;
}

void CloseHelpWindows() {
  // Closing reaches the hidden About window too, so the next winAbout() in a test builds a fresh
  // one. The main window is spared because the fixture takes it just before this call and the
  // tests go on using it.
  for (const auto& window : toolkit::HeldWindows()) {
    if (window->FullClassName() != "winMain.winMain") window->Close();
  }
  // Runs the main loop for a while so that the effects of closing are over before the next test
  // counts windows.
  ui::Pump(20);
}

// Searches the widget tree below `root` depth first with an explicit stack and returns the first T
// that `match` accepts, or null. The last child pushed is visited first, so when several widgets
// match, the result need not be the first one on screen.
template <class T>
T* FindWidget(Gtk::Widget& root, const std::function<bool(T&)>& match) {
  std::vector<Gtk::Widget*> pending{&root};
  while (!pending.empty()) {
    Gtk::Widget* w = pending.back();
    pending.pop_back();
    if (auto* found = dynamic_cast<T*>(w); found != nullptr && match(*found)) return found;
    if (auto* item = dynamic_cast<Gtk::MenuItem*>(w)) {
      // A submenu is attached to its item rather than being one of its children, so the container
      // step below would miss it. Without this line no entry inside Help would be found.
      if (Gtk::Menu* sub = item->get_submenu()) pending.push_back(sub);
    }
    if (auto* c = dynamic_cast<Gtk::Container*>(w)) {
      for (Gtk::Widget* child : c->get_children()) pending.push_back(child);
    }
  }
  return nullptr;
}

// Chooses Help > <item>: the Help menu opens (which decides what is
// enabled), then the item is activated as a click on it would.
void ChooseHelpItem(class winMain& main, const std::string& item) {
  Gtk::Window& gtk = main.GtkWindow();
  // GTK marks the mnemonic with an underscore, so the item whose toolkit text is "&Help" carries
  // the label "_Help" here.
  auto* help = FindWidget<Gtk::MenuItem>(
      gtk, [](Gtk::MenuItem& m) { return m.get_label() == "_Help"; });
  auto* entry = FindWidget<Gtk::MenuItem>(
      gtk, [&](Gtk::MenuItem& m) { return m.get_name() == item; });
  // A failed ASSERT returns from this helper alone and the calling test runs on. The callers check
  // CountOpen straight afterwards, which stops them if no window came up.
  ASSERT_NE(help, nullptr);
  ASSERT_NE(entry, nullptr);
  help->select();
  // Sensitivity has to be read between select and deselect, since opening the menu is what decides
  // it.
  EXPECT_TRUE(entry->is_sensitive()) << item << " is disabled while the main window is active";
  help->deselect();
  // Selecting a menu bar item from code leaves this process holding the X
  // server's keyboard and pointer grabs, which would keep keys from the
  // programs that later tests start.
  gdk_seat_ungrab(gdk_display_get_default_seat(gdk_display_get_default()));
  entry->activate();
  ui::Pump(20);
}

std::string LicenseFileText() {
  // The LICENSE file at the top of the source tree.
  std::string here = __FILE__;
  // Cuts the path of this source at the last "/tests/ui/": "/src/tests/ui/about_windows_test.cpp"
  // gives "/src". If the file cannot be opened, the stream yields no characters and the result is
  // an empty string, which the licence test rejects before comparing.
  const std::string root = here.substr(0, here.rfind("/tests/ui/"));
  std::ifstream in(root + "/LICENSE", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Asks both the toolkit's own flag and GTK's, so a disagreement between them reads as not shown.
// GTK's visible flag can be set before the window is mapped, which is why tests that draw or send
// keys also wait for get_mapped().
bool IsShown(toolkit::DesktopWindow& window) {
  return window.Visible() && window.GtkWindow().get_visible();
}

// Gives each test the main window, no help windows and no addresses. AboutWindowAddresses()
// returns a reference to shared state, so it is reset on both sides of a test; otherwise links set
// by one test would appear in the About window of another.
class HelpWindows : public ::testing::Test {
 protected:
  void SetUp() override {
    main_ = MainWindow();
    CloseHelpWindows();
    AboutWindowAddresses() = AboutAddresses{};
  }
  void TearDown() override {
    CloseHelpWindows();
    AboutWindowAddresses() = AboutAddresses{};
  }
  std::shared_ptr<class winMain> main_;
};

}  // namespace

TEST_F(HelpWindows, MenuItemAccessorsReturnTheEntriesNamed) {
  // One row per accessor: the member function to call, the name to look up in the bar and the text
  // expected on the item.
  struct Case {
    toolkit::DesktopMenuItem* (winMain::*accessor)();
    const char* name;
    const char* text;
  };
  const Case cases[] = {
      {&winMain::HelpMenu, "HelpMenu", "&Help"},
      {&winMain::HelpLicenseAgreement, "HelpLicenseAgreement", "License Agreement"},
      {&winMain::HelpAbout, "HelpAbout", "About"},
      {&winMain::EditMenu, "EditMenu", "&Edit"},
      {&winMain::EditSelectAll, "EditSelectAll", "Select &All"},
      {&winMain::EditSeparator2, "EditSeparator2", "-"},
      {&winMain::EditClear, "EditClear", "&Delete"},
      {&winMain::EditPaste, "EditPaste", "&Paste"},
      {&winMain::EditCopy, "EditCopy", "&Copy"},
      {&winMain::EditCut, "EditCut", "Cu&t"},
      {&winMain::EditSeparator1, "EditSeparator1", "-"},
      {&winMain::EditUndo, "EditUndo", "&Undo"},
      {&winMain::FileMenu, "FileMenu", "&File"},
  };
  auto bar = MainMenuBar();
  // The window must hold the very bar that MainMenuBar() returns, since the lookups below compare
  // item pointers and not just texts.
  ASSERT_EQ(main_->MenuBar(), bar);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The raw pointer is needed because shared_ptr has no ->* operator for calling through a
    // member pointer.
    toolkit::DesktopMenuItem* item = (main_.get()->*c.accessor)();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item, bar->_Lookup(c.name).get());
    EXPECT_EQ(item->Name, c.name);
    EXPECT_EQ(item->Text, c.text);
  }
  // The Help menu is the bar's own third menu, holding the two Help items.
  EXPECT_EQ(main_->HelpMenu(), bar->MenuAt(2).get());
  EXPECT_EQ(main_->HelpMenu()->Child("HelpAbout").get(), main_->HelpAbout());
  // The separators are two entries, not one.
  EXPECT_NE(main_->EditSeparator1(), main_->EditSeparator2());

  // Checked apart from the table because its accessor returns the quit item's own type, which does
  // not fit the table's member pointer.
  toolkit::DesktopQuitMenuItem* quit = main_->FileQuit();
  ASSERT_NE(quit, nullptr);
  EXPECT_EQ(quit->Text, "&Quit");
  EXPECT_EQ(quit->Shortcut(), "Ctrl+Q");
}

// Tells three failures apart: no menu bar throws NilObjectException, an item of the wrong kind
// throws TypeMismatchException, and a name missing from an existing bar gives null.
TEST_F(HelpWindows, MenuItemAccessorsFailWithoutAMenuBarOrOnTheWrongKind) {
  // A main window object that was never built has no menu bar.
  auto bare = std::make_shared<class winMain>();
  EXPECT_THROW(bare->HelpAbout(), toolkit::NilObjectException);
  EXPECT_THROW(bare->FileQuit(), toolkit::NilObjectException);

  // A bar whose FileQuit is a plain item fails the quit item's conversion.
  auto bar = std::make_shared<toolkit::DesktopMenuBar>();
  auto file = std::make_shared<toolkit::DesktopMenuItem>();
  file->Name = "FileMenu";
  file->Text = "&File";
  auto plain = std::make_shared<toolkit::DesktopMenuItem>();
  plain->Name = "FileQuit";
  plain->Text = "&Quit";
  file->AddMenu(plain);
  bar->AddMenu(file);
  bare->SetMenuBar(bar);
  EXPECT_THROW(bare->FileQuit(), toolkit::TypeMismatchException);
  // The plain FileMenu still resolves on the same bar, so the throw above comes from the kind of
  // the item and not from the bar or the lookup.
  EXPECT_EQ(bare->FileMenu(), file.get());
  // A name the bar does not hold gives nothing.
  EXPECT_EQ(bare->HelpAbout(), nullptr);
}

TEST_F(HelpWindows, OnlyTheMainWindowRegistersTheHelpHandlers) {
  EXPECT_TRUE(main_->HasMenuHandler("HelpAbout"));
  EXPECT_TRUE(main_->HasMenuHandler("HelpLicenseAgreement"));
  EXPECT_FALSE(main_->HasMenuHandler("FileQuit"));
  EXPECT_FALSE(main_->HasMenuHandler("EditCopy"));

  auto about = winAbout();
  auto license = winLicense();
  // The casts give both list elements one type; a braced list of two different pointer types would
  // not compile in a range for.
  for (toolkit::DesktopWindow* w : {static_cast<toolkit::DesktopWindow*>(about.get()),
                                    static_cast<toolkit::DesktopWindow*>(license.get())}) {
    SCOPED_TRACE(w->FullClassName());
    EXPECT_FALSE(w->HasMenuHandler("HelpAbout"));
    EXPECT_FALSE(w->HasMenuHandler("HelpLicenseAgreement"));
    EXPECT_EQ(w->MenuBar(), nullptr);
  }

  // A target that is not a main window is refused before anything is
  // registered.
  auto bare = std::make_shared<class winMain>();
  EXPECT_THROW(bare->AddMenuHandlers(about.get()), toolkit::TypeMismatchException);
  EXPECT_FALSE(bare->HasMenuHandler("HelpAbout"));
  // The same object accepts the handlers once the target is a main window, which shows that the
  // refusal above was about the target.
  bare->AddMenuHandlers(bare.get());
  EXPECT_TRUE(bare->HasMenuHandler("HelpAbout"));
  EXPECT_TRUE(bare->HasMenuHandler("HelpLicenseAgreement"));
}

TEST_F(HelpWindows, AboutTwiceGivesOneAboutWindow) {
  EXPECT_EQ(CountOpen("winAbout.winAbout"), 0);
  // Calls the command's handler directly, so this test does not depend on the menu or on which
  // window is active.
  EXPECT_TRUE(main_->_HelpAbout_Action());
  auto first = winAbout();
  EXPECT_TRUE(main_->_HelpAbout_Action());
  ui::Pump(20);
  EXPECT_EQ(CountOpen("winAbout.winAbout"), 1);
  EXPECT_EQ(winAbout(), first);
  EXPECT_TRUE(IsShown(*first));
  EXPECT_TRUE(IsShown(*main_));
}

TEST_F(HelpWindows, TheHelpMenuShowsBothWindowsFromTheMainWindow) {
  main_->GtkWindow().present();
  ChooseHelpItem(*main_, "HelpAbout");
  ASSERT_EQ(CountOpen("winAbout.winAbout"), 1);
  EXPECT_TRUE(ui::PumpUntil([] { return winAbout()->GtkWindow().get_mapped(); }, 3000));

  // The About window may have become the active one, so the main window is brought forward again
  // before its menu is used.
  main_->GtkWindow().present();
  ChooseHelpItem(*main_, "HelpLicenseAgreement");
  ASSERT_EQ(CountOpen("winLicense.winLicense"), 1);
  EXPECT_TRUE(ui::PumpUntil([] { return winLicense()->GtkWindow().get_mapped(); }, 3000));
}

TEST_F(HelpWindows, AboutStartsHiddenAndOKOnlyHidesIt) {
  // Built by the accessor alone, the window is not shown.
  auto about = winAbout();
  ui::Pump(20);
  EXPECT_FALSE(IsShown(*about));

  ASSERT_TRUE(main_->_HelpAbout_Action());
  // `about` was taken before the command ran, so this also proves that the command shows the
  // existing window and does not build another.
  EXPECT_TRUE(ui::PumpUntil([&] { return about->GtkWindow().get_mapped(); }, 3000));
  about->btnOK()->GtkButton().clicked();
  ui::Pump(20);
  EXPECT_FALSE(IsShown(*about));
  // Hidden but still held: the count stays at 1 although IsShown is false.
  EXPECT_EQ(CountOpen("winAbout.winAbout"), 1);

  ASSERT_TRUE(main_->_HelpAbout_Action());
  EXPECT_EQ(winAbout(), about);
  EXPECT_TRUE(IsShown(*about));
  EXPECT_EQ(CountOpen("winAbout.winAbout"), 1);

  // Escape answers as OK does.
  ASSERT_TRUE(ui::PumpUntil([&] { return about->GtkWindow().get_mapped(); }, 3000));
  // The key is sent after the window is mapped again, as the wait above ensures.
  ui::Key(about->GtkWindow(), GDK_KEY_Escape);
  ui::Pump(20);
  EXPECT_FALSE(IsShown(*about));
  EXPECT_EQ(CountOpen("winAbout.winAbout"), 1);
}

TEST_F(HelpWindows, TheAboutButtonAndTheMenuShareOneLicenceWindow) {
  ASSERT_TRUE(main_->_HelpAbout_Action());
  auto about = winAbout();
  ui::PumpUntil([&] { return about->GtkWindow().get_mapped(); }, 3000);
  about->btnLicense()->GtkButton().clicked();
  ui::Pump(20);
  ASSERT_EQ(CountOpen("winLicense.winLicense"), 1);
  auto license = winLicense();
  EXPECT_TRUE(IsShown(*license));

  // The menu's command is the second way to the same window: it must find the one opened by the
  // About button and leave the count at 1.
  EXPECT_TRUE(main_->_HelpLicenseAgreement_Action());
  ui::Pump(20);
  EXPECT_EQ(CountOpen("winLicense.winLicense"), 1);
  EXPECT_EQ(winLicense(), license);
}

TEST_F(HelpWindows, LicenceOKClosesSoTheNextCommandBuildsANewWindow) {
  ASSERT_TRUE(main_->_HelpLicenseAgreement_Action());
  // A weak pointer, because a shared one kept here would hold the closed window alive and make the
  // expired() check below fail.
  std::weak_ptr<class winLicense> first = winLicense();
  ui::PumpUntil([&] { return first.lock()->GtkWindow().get_mapped(); }, 3000);
  // The temporary from lock() lasts until the end of this statement, so the window outlives its
  // own click handler and can be released afterwards.
  first.lock()->btnOK()->GtkButton().clicked();
  ui::Pump(50);
  EXPECT_EQ(CountOpen("winLicense.winLicense"), 0);
  EXPECT_TRUE(first.expired()) << "the closed licence window is still held";

  ASSERT_TRUE(main_->_HelpLicenseAgreement_Action());
  ui::Pump(20);
  EXPECT_EQ(CountOpen("winLicense.winLicense"), 1);
  auto second = winLicense();
  EXPECT_TRUE(IsShown(*second));
  // The main window lives on through all of it.
  EXPECT_TRUE(IsShown(*main_));
}

TEST_F(HelpWindows, AboutShowsNameVersionAndCopyrightAndNoLinksWhenNoneAreSet) {
  ASSERT_TRUE(main_->_HelpAbout_Action());
  auto about = winAbout();
  EXPECT_EQ(about->Title(), "About Quillmere");
  EXPECT_EQ(about->lblAppName()->Text(), "Quillmere");
  // Built from the same version macros the program is compiled with, so a new version number needs
  // no change here; 1, 4 and 2 would give "Version 1.4.2".
  EXPECT_EQ(about->lblVersion()->Text(), "Version " + std::to_string(QUILL_VERSION_MAJOR) + "." +
                                             std::to_string(QUILL_VERSION_MINOR) + "." +
                                             std::to_string(QUILL_VERSION_PATCH));
  EXPECT_EQ(about->lblCredits()->Text(), kCopyright);
  EXPECT_EQ(about->btnLicense()->Caption(), "License Agreement");
  EXPECT_EQ(about->btnOK()->Caption(), "OK");
  // Nothing to click without addresses.
  EXPECT_FALSE(about->lblWebsite()->Widget().get_visible());
  EXPECT_FALSE(about->lblDonate()->Widget().get_visible());
  EXPECT_FALSE(about->imgDonate()->Widget().get_visible());
  // The handlers are called directly as well, since a hidden widget could not be clicked: with no
  // address they must report the press as not handled.
  EXPECT_FALSE(about->lblWebsite_MouseDown(about->lblWebsite(), 1, 1));
  EXPECT_FALSE(about->imgDonate_MouseDown(about->imgDonate(), 1, 1));
}

TEST_F(HelpWindows, AboutWithAddressesShowsTheLinksAndTheDonationPicture) {
  // Set before the command first builds the About window in this test; the fixture clears both
  // addresses again afterwards.
  AboutWindowAddresses() = {"https://quillmere.example/", "https://quillmere.example/donate"};
  ASSERT_TRUE(main_->_HelpAbout_Action());
  auto about = winAbout();
  ASSERT_TRUE(ui::PumpUntil([&] { return about->GtkWindow().get_mapped(); }, 3000));
  EXPECT_TRUE(about->lblWebsite()->Widget().get_visible());
  EXPECT_EQ(about->lblWebsite()->Text(), "https://quillmere.example/");
  EXPECT_TRUE(about->lblDonate()->Widget().get_visible());
  ASSERT_TRUE(about->imgDonate()->Widget().get_visible());
  ASSERT_NE(about->imgDonate()->Image(), nullptr);
  EXPECT_EQ(about->imgDonate()->Image()->Width(), 147);
  EXPECT_EQ(about->imgDonate()->Image()->Height(), 47);

  // The picture is drawn: its golden face at the viewer's middle, the window's
  // background beside it.
  Gtk::Widget& content = about->GtkWindow();
  auto surface = ui::Render(content);
  const Gdk::Rectangle viewer = ui::RectIn(about->imgDonate()->Widget(), content);
  // The widget must have exactly the picture's size, so that the offsets used below are picture
  // pixels.
  EXPECT_EQ(viewer.get_width(), 147);
  EXPECT_EQ(viewer.get_height(), 47);
  // Row 23 is the middle one of 47, and 8 pixels in from the left edge is inside the picture. The
  // bounds ask for high red, fairly high green and low blue rather than one exact colour.
  const toolkit::Color face = ui::PixelAt(surface, viewer.get_x() + 8, viewer.get_y() + 23);
  EXPECT_GT(face.Red(), 0xE0);
  EXPECT_GT(face.Green(), 0x90);
  EXPECT_LT(face.Blue(), 0x80);
  // Ten pixels left of the viewer lies outside the picture. The mask drops the top byte, so just
  // the red, green and blue parts are compared.
  EXPECT_EQ(ui::PixelAt(surface, viewer.get_x() - 10, viewer.get_y() + 23).value & 0xFFFFFFu,
            0xF0F0F0u);
  // The link labels paint no background of their own.
  const Gdk::Rectangle link = ui::RectIn(about->lblWebsite()->Widget(), content);
  // This point is inside the label's own rectangle, so a background painted by the label would
  // show here in place of the window's colour.
  EXPECT_EQ(ui::PixelAt(surface, link.get_x() + 2, link.get_y() + 2).value & 0xFFFFFFu,
            0xF0F0F0u);
}

TEST_F(HelpWindows, TheLicenceWindowShowsTheLicenceReadOnly) {
  ASSERT_TRUE(main_->_HelpLicenseAgreement_Action());
  auto license = winLicense();
  ASSERT_TRUE(ui::PumpUntil([&] { return license->GtkWindow().get_mapped(); }, 3000));
  EXPECT_EQ(license->Title(), "License Agreement");
  const std::string expected = LicenseFileText();
  // Guards the comparison below: an unreadable file would otherwise match an empty text area.
  ASSERT_FALSE(expected.empty());
  EXPECT_EQ(license->txtLicense()->Text(), expected);
  EXPECT_TRUE(license->txtLicense()->ReadOnly());

  // Typing into it changes nothing.
  license->txtLicense()->FocusWidget().grab_focus();
  // The text area takes the focus first so that the keys reach it. ReadOnly() above tests the
  // flag; this tests that the flag holds against real typing.
  ui::Type(license->GtkWindow(), "xyz");
  ui::Pump(20);
  EXPECT_EQ(license->txtLicense()->Text(), expected);
}
