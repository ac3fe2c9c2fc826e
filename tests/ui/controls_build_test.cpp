// The main window's 27 controls as built: their order, names and classes,
// the colours set in code, and the events bound to the window's handlers.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/exceptions.h"
#include "ui_support.h"

using toolkit::DesktopLabel;
using toolkit::DesktopMoviePlayer;
using toolkit::DesktopTextArea;
using toolkit::DesktopTextField;

namespace {

// One row of the table below. `kind` is compared with the string KindOf returns, so it has to be
// spelled exactly as one of the names there.
struct Expected {
  const char* name;
  const char* kind;
};

// Row order is part of the check: row i is compared with the window's i-th control. A control
// added to the window needs its row at the same position, or the count check fails first.
const Expected kControls[] = {
    {"lblMetadata", "DesktopLabel"},        {"lblTitle", "DesktopLabel"},
    {"txtTitle", "DesktopTextField"},       {"lblArtist", "DesktopLabel"},
    {"txtArtist", "DesktopTextField"},      {"lblAlbum", "DesktopLabel"},
    {"txtAlbum", "DesktopTextField"},       {"lblAuthor", "DesktopLabel"},
    {"txtAuthor", "DesktopTextField"},      {"lblAudio", "DesktopLabel"},
    {"lblAudioInfo", "DesktopLabel"},       {"lblSyncHint", "DesktopLabel"},
    {"lblLyrics", "DesktopLabel"},          {"txtLyrics", "DesktopTextArea"},
    {"lblPreview", "DesktopLabel"},         {"txtPreview", "DesktopTextArea"},
    {"mpAudio", "DesktopMoviePlayer"},      {"btnExportSRT", "DesktopCustomButton"},
    {"btnLoadAudio", "DesktopCustomButton"}, {"btnPlay", "DesktopCustomButton"},
    {"btnStop", "DesktopCustomButton"},     {"btnLoadText", "DesktopCustomButton"},
    {"btnSaveLyricsText", "DesktopCustomButton"}, {"btnCopyLyricsText", "DesktopCustomButton"},
    {"btnGenerate", "DesktopCustomButton"}, {"btnReset", "DesktopCustomButton"},
    {"btnExportLRC", "DesktopCustomButton"},
};

// Tries the classes one after another, and the first cast that succeeds decides the answer. A null
// pointer or a class not tried here gives "?", which matches no row of the table and so shows up
// as a failed comparison.
std::string KindOf(toolkit::DesktopUIControl* control) {
  if (dynamic_cast<DesktopLabel*>(control)) return "DesktopLabel";
  if (dynamic_cast<DesktopTextField*>(control)) return "DesktopTextField";
  if (dynamic_cast<DesktopTextArea*>(control)) return "DesktopTextArea";
  if (dynamic_cast<DesktopMoviePlayer*>(control)) return "DesktopMoviePlayer";
  if (dynamic_cast<DesktopCustomButton*>(control)) return "DesktopCustomButton";
  return "?";
}

// A main window whose handlers only note that they were reached, and by
// which control.
struct RecordingMain : winMain {
  // One entry per handler call, in the order the calls came. The test empties it before each step,
  // so an expectation covers that step alone.
  std::vector<std::string> calls;
  std::string FullClassName() const override { return "RecordingMain.RecordingMain"; }

  // The control's name is taken from the sender that was passed, not from the handler, so a
  // handler reached with the wrong control leaves a different entry. Pressing Play gives
  // "btnPlay_Pressed(btnPlay)"; a null sender is written as "nothing".
  void Note(const std::string& handler, toolkit::DesktopUIControl* sender) {
    calls.push_back(handler + "(" + (sender ? sender->Name : "nothing") + ")");
  }
  // Returns true for "x" alone; any other key is recorded and then left to the area, so one test
  // can see both outcomes.
  bool txtLyrics_KeyDown(DesktopTextArea* sender, std::string key) override {
    Note("txtLyrics_KeyDown " + key, sender);
    return key == "x";  // consumed: not typed
  }
  bool txtLyrics_MouseDown(DesktopTextArea* sender, std::int64_t, std::int64_t) override {
    Note("txtLyrics_MouseDown", sender);
    return true;  // handled: the area opens no menu of its own
  }
// #NAME turns the handler's name into the recorded text, so the two cannot drift apart, and
// `override` stops the build if winMain has no virtual method of that name. The base handler is
// not called, so a click here leaves a record and does none of winMain's work.
#define QUILL_RECORD(NAME) \
  void NAME(DesktopCustomButton* sender) override { Note(#NAME, sender); }
  QUILL_RECORD(btnExportSRT_Pressed)
  QUILL_RECORD(btnLoadAudio_Pressed)
  QUILL_RECORD(btnPlay_Pressed)
  QUILL_RECORD(btnStop_Pressed)
  QUILL_RECORD(btnLoadText_Pressed)
  QUILL_RECORD(btnSaveLyricsText_Pressed)
  QUILL_RECORD(btnCopyLyricsText_Pressed)
  QUILL_RECORD(btnGenerate_Pressed)
  QUILL_RECORD(btnReset_Pressed)
  QUILL_RECORD(btnExportLRC_Pressed)
#undef QUILL_RECORD
};

void ClickMiddle(toolkit::DesktopUIControl& control, unsigned button = 1) {
  ui::ClickCentre(control.Widget(), button);
}

class ControlsBuild : public testing::Test {
 protected:
  // Windows are closed on both sides of a test. GoogleTest runs TearDown even when a failed ASSERT
  // has left the test body early.
  void SetUp() override { CloseAllWindows(); }
  void TearDown() override { CloseAllWindows(); }
};

}  // namespace

TEST_F(ControlsBuild, TheWindowHoldsTheTwentySevenControlsInOrderUnderTheirNames) {
  auto window = MainWindow();
  const auto& controls = window->Controls();
  // This has to be an ASSERT: the loop indexes kControls by the window's count and would read past
  // the table if the window held more controls.
  ASSERT_EQ(controls.size(), std::size(kControls));
  for (std::size_t i = 0; i < controls.size(); ++i) {
    SCOPED_TRACE(kControls[i].name);
    EXPECT_EQ(controls[i]->Name, kControls[i].name);  // the description's Name entry
    // Compares pointers, so the lookup by name must give the very object found at this position,
    // not merely one with an equal name.
    EXPECT_EQ(window->_ControlByName(kControls[i].name), controls[i].get());
    EXPECT_EQ(KindOf(controls[i].get()), kControls[i].kind);
  }
  // The accessors find the same objects, disabled or hidden ones too.
  EXPECT_EQ(window->txtLyrics(), window->_ControlByName("txtLyrics"));
  EXPECT_EQ(window->btnPlay(), window->btnPlay());
  EXPECT_FALSE(window->btnPlay()->Enabled());
  EXPECT_FALSE(window->btnStop()->Enabled());
  EXPECT_FALSE(window->mpAudio()->Visible());
  EXPECT_EQ(window->lblAudioInfo()->Text(), "No audio file loaded");
  EXPECT_EQ(window->btnLoadAudio()->Caption(), "Load Audio...");
  EXPECT_EQ(window->txtLyrics()->Text(), "");
}

TEST_F(ControlsBuild, ColoursSetInCodeStayAfterTheDescriptions) {
  auto window = MainWindow();
  struct LabelCase {
    DesktopLabel* label;
    std::uint32_t rgb;
  } labels[] = {
      {window->lblMetadata(), 0x000000}, {window->lblTitle(), 0x000000},
      {window->lblArtist(), 0x000000},   {window->lblAlbum(), 0x000000},
      {window->lblAuthor(), 0x000000},   {window->lblAudio(), 0x000000},
      {window->lblAudioInfo(), 0x555555}, {window->lblSyncHint(), 0x333333},
      {window->lblLyrics(), 0x000000},   {window->lblPreview(), 0x000000},
  };
  for (const LabelCase& c : labels) {
    SCOPED_TRACE(c.label->Name);
    // Stops the test when no colour is set, as the next lines dereference it.
    ASSERT_TRUE(c.label->TextColor());
    EXPECT_EQ(c.label->TextColor()->Light().value, c.rgb);
    // Light and dark are held to the same number: lblAudioInfo, for instance, must give 0x555555
    // for both.
    EXPECT_EQ(c.label->TextColor()->Dark().value, c.rgb);
  }
  struct TextCase {
    // Fields and areas share this base class, which lets one table hold both.
    toolkit::DesktopTextControl* control;
    std::uint32_t background;
  } texts[] = {
      {window->txtTitle(), 0xFFFFFF},  {window->txtArtist(), 0xFFFFFF},
      {window->txtAlbum(), 0xFFFFFF},  {window->txtAuthor(), 0xFFFFFF},
      {window->txtLyrics(), 0xFFFFFF}, {window->txtPreview(), 0xF7F7F7},
  };
  for (const TextCase& c : texts) {
    SCOPED_TRACE(c.control->Name);
    ASSERT_TRUE(c.control->BackgroundColor() && c.control->TextColor());
    EXPECT_EQ(c.control->BackgroundColor()->Light().value, c.background);
    EXPECT_EQ(c.control->TextColor()->Light().value, 0x000000u);
  }
}

TEST_F(ControlsBuild, EachBindingReachesTheHandlerOfItsOwnRowOnTheWindowThatBuiltIt) {
  auto window = std::make_shared<RecordingMain>();
  // Called on the finished object, when virtual calls already reach RecordingMain's overrides.
  // During winMain's own C++ constructor they would still go to winMain.
  window->Constructor();
  // The clicks below need a window that is on screen and laid out. Whatever was recorded while it
  // opened is dropped afterwards.
  ASSERT_TRUE(ui::PumpUntil([&] { return window->GtkWindow().get_mapped(); }, 3000));
  ui::Pump(30);
  window->calls.clear();

  // Play and Stop start disabled and ignore clicks.
  ClickMiddle(*window->btnPlay());
  ClickMiddle(*window->btnStop());
  EXPECT_TRUE(window->calls.empty());
  // Both must be enabled before the loop, which clicks them along with the other buttons and
  // expects a record from each.
  window->btnPlay()->SetEnabled(true);
  window->btnStop()->SetEnabled(true);

  const char* buttons[] = {"btnExportSRT", "btnLoadAudio",      "btnPlay",
                           "btnStop",      "btnLoadText",       "btnSaveLyricsText",
                           "btnCopyLyricsText", "btnGenerate", "btnReset", "btnExportLRC"};
  for (const char* name : buttons) {
    SCOPED_TRACE(name);
    window->calls.clear();
    ClickMiddle(*window->_ControlByName(name));
    // Comparing the whole list catches a wrong handler, a wrong sender, a missing call and a
    // doubled one alike.
    EXPECT_EQ(window->calls,
              std::vector<std::string>{std::string(name) + "_Pressed(" + name + ")"});
  }

  // A press let go away from the button raises nothing; a second click
  // raises a second Pressed.
  window->calls.clear();
  Gtk::Widget& generate = window->btnGenerate()->Widget();
  ui::Press(generate, 10, 10);
  // The x position lies 15 pixels past the button's right edge, while the press was inside it.
  ui::Release(generate, generate.get_allocated_width() + 15, 10);
  EXPECT_TRUE(window->calls.empty());
  ClickMiddle(*window->btnGenerate());
  ClickMiddle(*window->btnGenerate());
  // The list was just found empty, so both entries come from the two clicks above.
  EXPECT_EQ(window->calls.size(), 2u);

  // The lyrics area's key and mouse events; a consumed key is not typed.
  DesktopTextArea* lyrics = window->txtLyrics();
  // The keys below are sent to the window, which passes them to whichever widget has the focus.
  lyrics->GtkTextView().grab_focus();
  window->calls.clear();
  ui::Key(window->GtkWindow(), GDK_KEY_space);
  ui::Key(window->GtkWindow(), GDK_KEY_x);
  // The first entry has two blanks in a row: one separates the handler's name from the key, the
  // other is the space key itself.
  EXPECT_EQ(window->calls, (std::vector<std::string>{"txtLyrics_KeyDown  (txtLyrics)",
                                                     "txtLyrics_KeyDown x(txtLyrics)"}));
  // Both keys reached the handler, but only the space was let through to the text.
  EXPECT_EQ(lyrics->Text(), " ");
  window->calls.clear();
  // The last argument is the mouse button; 3 is the right one in GDK, which normally opens a text
  // view's menu.
  ui::Click(lyrics->GtkTextView(), 30, 10, 3);
  EXPECT_EQ(window->calls, std::vector<std::string>{"txtLyrics_MouseDown(txtLyrics)"});

  // Typing in a metadata field or the preview reaches no handler.
  window->calls.clear();
  window->txtTitle()->GtkEntry().grab_focus();
  ui::Type(window->GtkWindow(), "ab");
  window->txtPreview()->GtkTextView().grab_focus();
  ui::Type(window->GtkWindow(), "c");
  ClickMiddle(*window->lblMetadata());
  EXPECT_TRUE(window->calls.empty());
  EXPECT_EQ(window->txtTitle()->Text(), "ab");
  EXPECT_EQ(window->txtPreview()->Text(), "");  // read-only
  window->Close();
}
