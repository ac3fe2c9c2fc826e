// The ten command buttons as a screen reader finds them through ATK: push
// buttons named by their captions, described by their tooltips, with a
// "click" action that runs the button's command.
#include <gtest/gtest.h>

#include <atk/atk.h>
#include <gtk/gtk.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "session_support.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "ui_support.h"
#include "win_main_test_peer.h"

using Peer = winMainTestPeer;

namespace {

// ATK may return null for an unset name or description; here that becomes an empty string, which
// can be compared with the table.
std::string Text(const gchar* text) { return text != nullptr ? text : ""; }

// The accessible belongs to the widget and no reference is handed over, so callers must not unref
// it.
AtkObject* Accessible(DesktopCustomButton* button) {
  return gtk_widget_get_accessible(button->Widget().gobj());
}

// Every accessible object under `root` with the role, depth first.
void Collect(AtkObject* root, AtkRole role, std::vector<AtkObject*>& out) {
  if (atk_object_get_role(root) == role) out.push_back(root);
  const gint count = atk_object_get_n_accessible_children(root);
  for (gint i = 0; i < count; ++i) {
    // This call returns a new reference, unlike the getter used for the root, so it is dropped
    // after the child's subtree has been walked.
    AtkObject* child = atk_object_ref_accessible_child(root, i);
    if (child == nullptr) continue;
    Collect(child, role, out);
    g_object_unref(child);  // the widget keeps its accessible alive
  }
}

bool Enabled(AtkObject* accessible) {
  AtkStateSet* states = atk_object_ref_state_set(accessible);
  const bool enabled = atk_state_set_contains_state(states, ATK_STATE_ENABLED);
  // The state set is a reference owned by the caller and would leak without this.
  g_object_unref(states);
  return enabled;
}

// A row proves its command in one of two ways: with `done` set, the state must be reached and no
// dialog may open; without it, `dialog` must match and each answer must be used.
// ClickRaisesPressed chooses by whether `done` is set.
struct ButtonCase {
  const char* name;
  const char* caption;
  const char* tooltip;
  // Put the window where the command has something to do.
  std::function<void(class winMain&)> prepare;
  std::vector<std::string> answers;  // for the dialogs the command opens
  // What the command did: the title of the dialog it opened, or the text of
  // its message box; or else a state to reach.
  std::string dialog;
  std::function<bool(class winMain&)> done;
};

// GoogleTest finds this by its name and argument type and prints the button's name for a parameter
// instead of the raw bytes of the struct.
void PrintTo(const ButtonCase& c, std::ostream* out) { *out << c.name; }

// Gives null both for an unknown name and for a control of another kind, so callers assert on the
// result.
DesktopCustomButton* ButtonNamed(class winMain& w, const std::string& name) {
  return dynamic_cast<DesktopCustomButton*>(w._ControlByName(name));
}

void LoadTone(class winMain& w) {
  const std::string tone = session_fixtures::TempFolder() + "/accessible.wav";
  session_fixtures::WriteWavTone(tone, 20.0);
  // Must exist before the click, because the click opens the file dialog that it answers with the
  // tone's path.
  ui::DialogAnswerer answerer({"file:" + tone});
  ui::ClickCentre(w.btnLoadAudio()->Widget());
  // Play becoming enabled is the sign that loading is done. A timeout is not reported here; the
  // test's own check that its button is enabled catches it.
  ui::PumpUntil([&] { return w.btnPlay()->Enabled(); }, 5000);
}

const std::vector<ButtonCase>& Cases() {
  // A static local is built on the first call, so the table is ready when the suite is
  // instantiated at start-up, and the references handed out stay valid.
  static const std::vector<ButtonCase> cases = {
      {"btnLoadAudio", "Load Audio...", "", nullptr, {"cancel"}, "Select Audio File", nullptr},
      {"btnPlay", "Play", "", &LoadTone, {}, "",
       [](class winMain& w) { return Peer::IsPlaying(w); }},
      {"btnStop", "Stop", "",
       [](class winMain& w) {
         LoadTone(w);
         ui::ClickCentre(w.btnPlay()->Widget());
         // Playback must really have begun; otherwise "not playing" would be true before Stop did
         // anything.
         ui::PumpUntil([&] { return Peer::IsPlaying(w); }, 3000);
       },
       {}, "", [](class winMain& w) { return !Peer::IsPlaying(w); }},
      {"btnLoadText", "Load Lyrics Text...", "", nullptr, {"cancel"}, "Load Lyrics Text", nullptr},
      {"btnSaveLyricsText", "Save Lyrics Text...", "", nullptr, {"OK"}, "No lyrics text to export.",
       nullptr},
      {"btnCopyLyricsText", "Copy Lyrics Text...", "",
       [](class winMain& w) { w.txtLyrics()->SetText("One line to copy"); }, {"OK"},
       "Lyrics text copied to clipboard", nullptr},
      {"btnGenerate", "Generate Preview", "",
       [](class winMain& w) {
         // Two lines with two matching stamps: the second, 1.5, must come out as
         // "[00:01.50]Second". The preview is emptied last, so text found there afterwards comes
         // from the command.
         w.txtLyrics()->SetText("First\nSecond");
         Peer::SetStamps(w, {0.0, 1.5}, {"First", "Second"});
         w.txtPreview()->SetText("");
       },
       {}, "",
       [](class winMain& w) {
         return w.txtPreview()->Text().find("[00:01.50]Second") != std::string::npos;
       }},
      {"btnReset", "Reset Timestamps", "", nullptr, {"Cancel"}, "Reset all timestamps?", nullptr},
      {"btnExportLRC", "Export LRC", "LyRiCs (Karaoke File)", nullptr, {"OK"},
       "No lyrics to export.", nullptr},
      {"btnExportSRT", "Export SRT", "SubRip (Sub Title File)", nullptr, {"OK"},
       "No timestamped lyrics available for SRT export.", nullptr},
  };
  return cases;
}

class ControlsAccessibility : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    w = MainWindow();
    for (toolkit::DesktopTextField* field :
         {w->txtTitle(), w->txtArtist(), w->txtAlbum(), w->txtAuthor()}) {
      field->SetText("");
    }
  }
  void TearDown() override {
    // Stops a tone that a test left playing before the window goes.
    if (w && Peer::IsPlaying(*w)) w->btnStop_Pressed(w->btnStop());
    // Drops the fixture's own reference first, so that it does not keep the window alive past the
    // closing.
    w.reset();
    CloseAllWindows();
  }
  std::shared_ptr<class winMain> w;
};

// Adds the parameter to the same fixture, so plain and parameterised tests share the set-up above.
class ControlsAccessibilityAction : public ControlsAccessibility,
                                    public testing::WithParamInterface<ButtonCase> {};

// Walking the window's accessible tree, as a screen reader does, finds the
// ten buttons as push buttons under their captions, with their tooltips.
TEST_F(ControlsAccessibility, TheTreeHoldsTenNamedPushButtons) {
  std::vector<AtkObject*> found;
  Collect(gtk_widget_get_accessible(GTK_WIDGET(w->GtkWindow().gobj())), ATK_ROLE_PUSH_BUTTON,
          found);
  std::vector<std::string> names, expected_names;
  for (AtkObject* button : found) names.push_back(Text(atk_object_get_name(button)));
  for (const ButtonCase& c : Cases()) expected_names.push_back(c.caption);
  // Sorted because the tree's order need not be the table's. Comparing whole lists also catches an
  // extra push button or a repeated name.
  std::sort(names.begin(), names.end());
  std::sort(expected_names.begin(), expected_names.end());
  EXPECT_EQ(names, expected_names);

  for (const ButtonCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    DesktopCustomButton* button = ButtonNamed(*w, c.name);
    ASSERT_NE(button, nullptr);
    AtkObject* accessible = Accessible(button);
    // The object met on the walk must be the one the button itself gives out, not a second object
    // with the same name.
    EXPECT_NE(std::find(found.begin(), found.end(), accessible), found.end());
    EXPECT_EQ(atk_object_get_role(accessible), ATK_ROLE_PUSH_BUTTON);
    EXPECT_EQ(Text(atk_object_get_name(accessible)), c.caption);
    EXPECT_EQ(Text(atk_object_get_description(accessible)), c.tooltip);
    ASSERT_TRUE(ATK_IS_ACTION(accessible));
    ASSERT_EQ(atk_action_get_n_actions(ATK_ACTION(accessible)), 1);
    EXPECT_EQ(Text(atk_action_get_name(ATK_ACTION(accessible), 0)), "click");
    // Compared with the button's own state, because some buttons, such as Play with no audio
    // loaded, start out disabled.
    EXPECT_EQ(Enabled(accessible), button->Enabled());
  }
}

// The action runs the command, as a click would.
TEST_P(ControlsAccessibilityAction, ClickRaisesPressed) {
  const ButtonCase& c = GetParam();
  // Runs before the answerer below is made, so the file dialog that LoadTone opens is not counted
  // among the command's own dialogs.
  if (c.prepare) c.prepare(*w);
  DesktopCustomButton* button = ButtonNamed(*w, c.name);
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->Enabled());
  AtkObject* accessible = Accessible(button);
  ASSERT_TRUE(ATK_IS_ACTION(accessible));

  ui::DialogAnswerer answerer(c.answers);
  EXPECT_TRUE(atk_action_do_action(ATK_ACTION(accessible), 0));
  if (c.done) {
    EXPECT_TRUE(ui::PumpUntil([&] { return c.done(*w); }, 5000)) << c.name;
    // Pumps a little longer so that an unexpected dialog has time to appear before the check that
    // none was seen.
    ui::Pump(50);
    EXPECT_TRUE(answerer.Seen().empty());
  } else {
    EXPECT_TRUE(ui::PumpUntil([&] { return !answerer.Seen().empty(); }, 5000)) << c.name;
    ui::Pump(50);
    ASSERT_EQ(answerer.Seen().size(), c.answers.size());
    const ui::SeenDialog& seen = answerer.Seen().front();
    // File dialogs are recognised by title and message boxes by text, so either may match.
    EXPECT_TRUE(seen.title == c.dialog || seen.text == c.dialog)
        << c.name << " opened \"" << seen.title << "\": " << seen.text;
  }
  // An action that is not there does nothing.
  EXPECT_FALSE(atk_action_do_action(ATK_ACTION(accessible), 1));
}

INSTANTIATE_TEST_SUITE_P(Buttons, ControlsAccessibilityAction, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ButtonCase>& info) {
                           // Becomes part of the test's name, so it must be unique and made of
                           // letters, digits or underscores; the control names are.
                           return std::string(info.param.name);
                         });

// A disabled button refuses the action and runs nothing; a new caption,
// label or tooltip reaches the reader, which is told of the change.
TEST_F(ControlsAccessibility, DisabledRefusesAndChangesAreAnnounced) {
  DesktopCustomButton* play = w->btnPlay();
  ASSERT_FALSE(play->Enabled()) << "no audio loaded yet";
  AtkObject* accessible = Accessible(play);
  ASSERT_TRUE(ATK_IS_ACTION(accessible));
  EXPECT_FALSE(Enabled(accessible));
  {
    // If the command ran after all, the answerer would close its dialog, so the test would fail
    // instead of waiting on it.
    ui::DialogAnswerer answerer({"OK"});
    EXPECT_FALSE(atk_action_do_action(ATK_ACTION(accessible), 0));
    ui::Pump(100);
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(answerer.Seen().empty()) << answerer.Seen().front().text;
  }

  struct Changes {
    int names = 0, descriptions = 0;
  } changes;
  // The unary plus turns the captureless lambda into a plain function pointer, which the
  // G_CALLBACK cast needs.
  const gulong name_id = g_signal_connect(
      accessible, "notify::accessible-name",
      G_CALLBACK(+[](GObject*, GParamSpec*, gpointer data) { ++static_cast<Changes*>(data)->names; }),
      &changes);
  const gulong description_id = g_signal_connect(
      accessible, "notify::accessible-description",
      G_CALLBACK(+[](GObject*, GParamSpec*, gpointer data) {
        ++static_cast<Changes*>(data)->descriptions;
      }),
      &changes);

  play->SetCaption("Play again");
  EXPECT_EQ(Text(atk_object_get_name(accessible)), "Play again");
  // At least one, not exactly one, because a single change may be notified more than once.
  EXPECT_GE(changes.names, 1);
  // A label for readers takes the caption's place while it is set.
  play->SetAccessibilityLabel("Start the song");
  EXPECT_EQ(Text(atk_object_get_name(accessible)), "Start the song");
  play->SetCaption("Play once more");
  EXPECT_EQ(Text(atk_object_get_name(accessible)), "Start the song");
  play->SetAccessibilityLabel("");
  EXPECT_EQ(Text(atk_object_get_name(accessible)), "Play once more");
  // Three changes a reader could notice: the new caption, the label set over it, and the label
  // removed. The caption changed under the label altered nothing at that moment.
  EXPECT_GE(changes.names, 3);
  play->SetTooltip("Starts the song from its beginning");
  EXPECT_EQ(Text(atk_object_get_description(accessible)), "Starts the song from its beginning");
  EXPECT_GE(changes.descriptions, 1);
  // The count so far, so that clearing the tooltip has to raise a notification of its own.
  const int descriptions = changes.descriptions;
  play->SetTooltip("");
  EXPECT_EQ(Text(atk_object_get_description(accessible)), "");
  EXPECT_GT(changes.descriptions, descriptions);
  play->SetEnabled(true);
  EXPECT_TRUE(Enabled(accessible));

  // The handlers point at `changes` on this stack frame, while the accessible lives on with the
  // button; left connected, a later change would write through a dead pointer.
  g_signal_handler_disconnect(accessible, name_id);
  g_signal_handler_disconnect(accessible, description_id);
}

}  // namespace
