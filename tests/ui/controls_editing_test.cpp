// The main window's fields and text areas at work: the Tab order, what Tab
// and paste put in, spell checking, selections without focus, and the Edit
// menu with its undo history.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <gtkmm/clipboard.h>
#include <gtkmm/menubar.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/scrollbar.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/menu.h"
#include "ui_support.h"

using toolkit::DesktopTextArea;
using toolkit::DesktopTextField;

namespace {

class ControlsEditing : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    window = MainWindow();
  }
  void TearDown() override {
    window.reset();
    CloseAllWindows();
  }

  Gtk::Window& Gtk() { return window->GtkWindow(); }
  std::string FocusedControl() {
    Gtk::Widget* focus = Gtk().get_focus();
    for (const auto& control : window->Controls()) {
      for (Gtk::Widget* w = focus; w != nullptr; w = w->get_parent()) {
        if (w == &control->Widget()) return control->Name;
      }
    }
    return focus == nullptr ? "(none)" : "(other)";
  }
  void Menu(toolkit::DesktopMenuItem* item) { window->RunMenuCommand(*item); }
  // Whether the Edit menu offers the item, brought up to date as it is when
  // the menu opens (`opening`) or before a shortcut is taken.
  bool Offered(const char* item_name, bool opening = false) {
    Gtk::Widget* found = nullptr;
    Gtk::MenuItem* edit = nullptr;
    std::vector<Gtk::Widget*> pending{&Gtk()};
    while (!pending.empty()) {
      Gtk::Widget* w = pending.back();
      pending.pop_back();
      if (auto* item = dynamic_cast<Gtk::MenuItem*>(w)) {
        if (item->get_label() == "_Edit") edit = item;
        if (item->get_submenu() != nullptr) pending.push_back(item->get_submenu());
      }
      if (w->get_name() == item_name) found = w;
      if (auto* c = dynamic_cast<Gtk::Container*>(w)) {
        for (Gtk::Widget* child : c->get_children()) pending.push_back(child);
      }
    }
    if (edit == nullptr || found == nullptr) {
      ADD_FAILURE() << "no Edit menu entry " << item_name;
      return false;
    }
    if (opening) {
      edit->select();
      const bool offered = found->get_sensitive();
      edit->deselect();
      return offered;
    }
    ui::Key(Gtk(), GDK_KEY_Control_L, GDK_CONTROL_MASK);
    return found->get_sensitive();
  }
  // Called with an editable control focused: the window hears of the new
  // clipboard text a moment later, as it would from another program.
  void SetClipboard(const std::string& text) {
    Gtk::Clipboard::get()->set_text(text);
    ui::PumpUntil([] { return Gtk::Clipboard::get()->wait_is_text_available(); });
    ui::PumpUntil([this] { return Offered("EditPaste"); });
  }
  // Pixels of the selection's blue inside a control.
  int SelectionPixels(toolkit::DesktopUIControl& control) {
    auto shot = ui::Render(Gtk());
    const Gdk::Rectangle r = ui::RectIn(control.Widget(), Gtk());
    int n = 0;
    for (int y = 2; y < r.get_height() - 2; ++y) {
      for (int x = 2; x < r.get_width() - 2; ++x) {
        const toolkit::Color c = ui::PixelAt(shot, r.get_x() + x, r.get_y() + y);
        if (c.Blue() > c.Red() + 60) ++n;
      }
    }
    return n;
  }

  std::shared_ptr<class winMain> window;
};

}  // namespace

TEST_F(ControlsEditing, TabVisitsTheFieldsByTabIndexAndTypesNoTab) {
  window->txtTitle()->GtkEntry().grab_focus();
  std::vector<std::string> visited{FocusedControl()};
  for (int i = 0; i < 5; ++i) {
    ui::Key(Gtk(), GDK_KEY_Tab);
    visited.push_back(FocusedControl());
  }
  EXPECT_EQ(visited, (std::vector<std::string>{"txtTitle", "txtAlbum", "txtArtist", "txtAuthor",
                                               "txtLyrics", "txtTitle"}));
  // Shift+Tab walks back.
  ui::Key(Gtk(), GDK_KEY_ISO_Left_Tab, GDK_SHIFT_MASK);
  EXPECT_EQ(FocusedControl(), "txtLyrics");
  EXPECT_EQ(window->txtLyrics()->Text(), "");
  for (const auto& text : {window->txtTitle(), window->txtAlbum(), window->txtArtist(),
                           window->txtAuthor()}) {
    EXPECT_EQ(text->Text(), "") << text->Name;
  }
  // Nor does a tab typed into the preview get in.
  window->txtPreview()->GtkTextView().grab_focus();
  ui::Key(Gtk(), GDK_KEY_Tab);
  EXPECT_EQ(window->txtPreview()->Text(), "");
  EXPECT_NE(FocusedControl(), "txtPreview");
}

TEST_F(ControlsEditing, CommandButtonsNeverTakeTheFocus) {
  window->txtAlbum()->GtkEntry().grab_focus();
  for (const char* name : {"btnGenerate", "btnLoadAudio", "btnPlay", "btnExportLRC"}) {
    Gtk::Widget& w = window->_ControlByName(name)->Widget();
    EXPECT_FALSE(w.get_can_focus()) << name;
    ui::Press(w, 5, 5);
    ui::Release(w, -30, -30);  // away from the button: nothing is pressed
    EXPECT_EQ(FocusedControl(), "txtAlbum") << name;
  }
}

TEST_F(ControlsEditing, TooltipsOnlyOnTheTwoExportButtons) {
  for (const auto& control : window->Controls()) {
    Gtk::Widget& w = control->Widget();
    if (control->Name == "btnExportLRC") {
      EXPECT_EQ(w.get_tooltip_text(), "LyRiCs (Karaoke File)");
    } else if (control->Name == "btnExportSRT") {
      EXPECT_EQ(w.get_tooltip_text(), "SubRip (Sub Title File)");
    } else {
      EXPECT_FALSE(w.get_has_tooltip()) << control->Name;
    }
  }
}

TEST_F(ControlsEditing, TextAreasHoldLineFeedsOnlyWhateverTheTextBrings) {
  DesktopTextArea* lyrics = window->txtLyrics();
  lyrics->SetText("one\r\ntwo\rthree\nfour");
  EXPECT_EQ(lyrics->Text(), "one\ntwo\nthree\nfour");
  // Positions count a line break as one character.
  lyrics->SetSelectionStart(8);
  lyrics->SetSelectionLength(5);
  Gtk::TextIter a, b;
  lyrics->GtkTextView().get_buffer()->get_selection_bounds(a, b);
  EXPECT_EQ(std::string(a.get_slice(b)), "three");

  // Pasted through the area's own Paste, the Edit menu and Ctrl+V alike.
  lyrics->SetText("");
  lyrics->GtkTextView().grab_focus();
  SetClipboard("a\r\nb\rc\n");
  lyrics->Paste();
  Menu(window->EditPaste());
  ui::PumpUntil([&] { return lyrics->Text().size() >= 12; });
  ui::Key(Gtk(), GDK_KEY_v, GDK_CONTROL_MASK);
  ui::PumpUntil([&] { return lyrics->Text().size() >= 18; });
  EXPECT_EQ(lyrics->Text(), "a\nb\nc\na\nb\nc\na\nb\nc\n");

  window->txtPreview()->SetText("[ti:x]\r\n[00:00.00]a\r");
  EXPECT_EQ(window->txtPreview()->Text(), "[ti:x]\n[00:00.00]a\n");

  // A field is one line: pasted line breaks become blanks, undone as one.
  DesktopTextField* title = window->txtTitle();
  title->GtkEntry().grab_focus();
  SetClipboard("My\r\nSong\n");
  Menu(window->EditPaste());
  ui::PumpUntil([&] { return !title->Text().empty(); });
  EXPECT_EQ(title->Text(), "My Song ");
  Menu(window->EditUndo());
  EXPECT_EQ(title->Text(), "");
}

TEST_F(ControlsEditing, TheLyricsAreaIsSpellCheckedAndThePreviewReadOnlyAndMonospaced) {
  DesktopTextArea* lyrics = window->txtLyrics();
  DesktopTextArea* preview = window->txtPreview();
  EXPECT_TRUE(lyrics->AllowSpellChecking);
  EXPECT_FALSE(preview->AllowSpellChecking);
  // The dictionary is loaded once the area has the focus or text.
  lyrics->GtkTextView().grab_focus();
  ui::Pump(20);
  ASSERT_TRUE(lyrics->SpellChecking());
  EXPECT_FALSE(preview->SpellChecking());
  ui::Type(Gtk(), "the qwzxv song ");
  // A misspelt word is underlined.
  auto buffer = lyrics->GtkTextView().get_buffer();
  auto marked = [&](int offset) {
    for (const auto& tag : buffer->get_iter_at_offset(offset).get_tags()) {
      if (tag->property_underline_set() &&
          tag->property_underline().get_value() != Pango::UNDERLINE_NONE) {
        return true;
      }
    }
    return false;
  };
  ui::PumpUntil([&] { return marked(5); }, 2000);
  EXPECT_TRUE(marked(5));    // qwzxv
  EXPECT_FALSE(marked(1));   // the
  EXPECT_FALSE(marked(11));  // song

  preview->SetText("[00:01.00]line");
  preview->GtkTextView().grab_focus();
  ui::Type(Gtk(), "xyz");
  ui::Key(Gtk(), GDK_KEY_BackSpace);
  EXPECT_EQ(preview->Text(), "[00:01.00]line");
  // "Menlo" is missing here; a fixed-width face stands in for it.
  auto narrow = preview->GtkTextView().create_pango_layout("iiiiiiii");
  auto wide = preview->GtkTextView().create_pango_layout("MMMMMMMM");
  EXPECT_EQ(narrow->get_logical_extents().get_width(), wide->get_logical_extents().get_width());
  auto lyrics_narrow = lyrics->GtkTextView().create_pango_layout("iiiiiiii");
  auto lyrics_wide = lyrics->GtkTextView().create_pango_layout("MMMMMMMM");
  EXPECT_LT(lyrics_narrow->get_logical_extents().get_width(),
            lyrics_wide->get_logical_extents().get_width());
}

TEST_F(ControlsEditing, LongTextWrapsAndScrollsVerticallyOnly) {
  for (DesktopTextArea* area : {window->txtLyrics(), window->txtPreview()}) {
    SCOPED_TRACE(area->Name);
    std::string text;
    for (int i = 0; i < 60; ++i) text += "a rather long line of lyrics that will not fit across the area\n";
    area->SetText(text);
    ui::Pump(80);
    auto* scroller = dynamic_cast<Gtk::ScrolledWindow*>(&area->Widget());
    ASSERT_NE(scroller, nullptr);
    Gtk::PolicyType horizontal, vertical;
    scroller->get_policy(horizontal, vertical);
    EXPECT_EQ(horizontal, Gtk::POLICY_EXTERNAL);
    EXPECT_TRUE(scroller->get_vscrollbar()->get_mapped());
    EXPECT_FALSE(scroller->get_hscrollbar()->get_mapped());
    EXPECT_NE(area->GtkTextView().get_wrap_mode(), Gtk::WRAP_NONE);
    // The text is no wider than the area: it wraps.
    EXPECT_LE(area->GtkTextView().get_allocated_width(), area->Widget().get_allocated_width());
  }
}

TEST_F(ControlsEditing, TheLyricsSelectionStaysVisibleWithoutFocusThePreviewsDoesNot) {
  DesktopTextArea* lyrics = window->txtLyrics();
  DesktopTextArea* preview = window->txtPreview();
  lyrics->SetText("first line\nsecond line\n");
  preview->SetText("[00:00.00]first line\n");
  lyrics->SetSelectionStart(11);
  lyrics->SetSelectionLength(11);
  preview->SetSelectionStart(0);
  preview->SetSelectionLength(20);

  window->txtTitle()->GtkEntry().grab_focus();
  EXPECT_GT(SelectionPixels(*lyrics), 200);
  EXPECT_EQ(SelectionPixels(*preview), 0);
  window->SetFocus();  // as Play leaves it: the window itself has the focus
  EXPECT_GT(SelectionPixels(*lyrics), 200);

  preview->GtkTextView().grab_focus();
  EXPECT_GT(SelectionPixels(*preview), 200);
  EXPECT_EQ(preview->SelectionLength(), 20);
}

TEST_F(ControlsEditing, EditMenuActsOnTheFocusedControlAndIsOfferedWhenItCan) {
  DesktopTextField* title = window->txtTitle();
  title->GtkEntry().grab_focus();
  SetClipboard("pasted");
  EXPECT_FALSE(Offered("EditUndo"));
  EXPECT_FALSE(Offered("EditCut"));
  EXPECT_FALSE(Offered("EditCopy"));
  EXPECT_TRUE(Offered("EditPaste"));
  EXPECT_FALSE(Offered("EditSelectAll"));

  ui::Type(Gtk(), "Song");
  EXPECT_TRUE(Offered("EditUndo", true));
  EXPECT_FALSE(Offered("EditCopy", true));
  EXPECT_TRUE(Offered("EditSelectAll"));
  Menu(window->EditSelectAll());
  EXPECT_TRUE(Offered("EditCopy"));
  EXPECT_TRUE(Offered("EditClear"));
  Menu(window->EditCopy());
  EXPECT_EQ(Gtk::Clipboard::get()->wait_for_text(), "Song");
  Menu(window->EditClear());
  EXPECT_EQ(title->Text(), "");

  // In the read-only preview only what reads is offered.
  window->txtPreview()->SetText("[ti:Song]");
  window->txtPreview()->GtkTextView().grab_focus();
  Menu(window->EditSelectAll());
  EXPECT_TRUE(Offered("EditCopy"));
  EXPECT_FALSE(Offered("EditCut"));
  EXPECT_FALSE(Offered("EditPaste"));
  EXPECT_FALSE(Offered("EditClear"));
  EXPECT_FALSE(Offered("EditUndo"));
  Menu(window->EditCut());
  EXPECT_EQ(window->txtPreview()->Text(), "[ti:Song]");

  // With no text control focused, nothing is offered.
  window->SetFocus();
  for (const char* item : {"EditUndo", "EditCut", "EditCopy", "EditPaste", "EditClear",
                           "EditSelectAll"}) {
    EXPECT_FALSE(Offered(item)) << item;
  }
}

TEST_F(ControlsEditing, UndoTakesBackTypedWordsPastesCutsAndDeletesStepByStep) {
  DesktopTextArea* lyrics = window->txtLyrics();
  lyrics->GtkTextView().grab_focus();
  ui::Type(Gtk(), "hello big world");
  SetClipboard("PASTE");
  Menu(window->EditPaste());
  ui::PumpUntil([&] { return lyrics->Text() == "hello big worldPASTE"; });
  ASSERT_EQ(lyrics->Text(), "hello big worldPASTE");
  lyrics->SetSelectionStart(0);
  lyrics->SetSelectionLength(6);
  Menu(window->EditCut());
  ASSERT_EQ(lyrics->Text(), "big worldPASTE");
  lyrics->SetSelectionStart(3);
  lyrics->SetSelectionLength(1);
  Menu(window->EditClear());
  ASSERT_EQ(lyrics->Text(), "bigworldPASTE");
  ui::Key(Gtk(), GDK_KEY_BackSpace);
  ui::Key(Gtk(), GDK_KEY_BackSpace);
  ASSERT_EQ(lyrics->Text(), "bworldPASTE");

  const std::vector<std::string> steps = {
      "bigworldPASTE",         // the two backspaces, as one
      "big worldPASTE",        // the delete
      "hello big worldPASTE",  // the cut
      "hello big world",       // the paste
      "hello big ",            // "world"
      "hello ",                // "big "
      "",                      // "hello "
  };
  for (std::size_t i = 0; i < steps.size(); ++i) {
    // Alternately by the menu and by its shortcut.
    if (i % 2 == 0) {
      Menu(window->EditUndo());
    } else {
      ui::Key(Gtk(), GDK_KEY_z, GDK_CONTROL_MASK);
    }
    EXPECT_EQ(lyrics->Text(), steps[i]) << "undo " << i + 1;
  }
  EXPECT_FALSE(Offered("EditUndo"));

  // A field keeps its own history.
  DesktopTextField* artist = window->txtArtist();
  artist->GtkEntry().grab_focus();
  ui::Type(Gtk(), "Some Band");
  Menu(window->EditUndo());
  EXPECT_EQ(artist->Text(), "Some ");
  Menu(window->EditUndo());
  EXPECT_EQ(artist->Text(), "");

  // Text the program sets is not typed text: it starts the history afresh.
  lyrics->SetText("loaded");
  lyrics->GtkTextView().grab_focus();
  EXPECT_FALSE(Offered("EditUndo"));
}

// Lyrics as a long random session leaves them: short lines of words, notes
// and accented letters, some with blanks at either end, the same verses over
// and over, cut off in a word where the session stopped.
std::string SessionLyrics() {
  const std::string note = "\u266A", e = "\u00E9";
  const std::string opening =
      note + "\n" + note + "aLinex" + e + " \n\nb irst line\nSec lala\nLine nd line\n\n\n";
  const std::string third = "  Third  \nFourth\nx xxa" + e + "\n";
  const std::string verse = third + "a aLine" + e + " \n\nx\n\n\n";
  const std::string lines = "a a" + note + "Line" + e + "x\nxx\nax" + note + "bLineb\n\n";
  const std::string pair = "First line\nSecond line\n\n";
  const std::string chorus = e + e + "xaine" + e + "xFirst line\nSecond line\n\n" + third + lines +
                             "a\n" + pair + third + lines + "\nx  \n\n  ]  Line" + note +
                             "  aa\n\nlax\n\n";
  const std::string tail = "x" + note + "bLineb\n  \n";
  const std::string song = verse + chorus + pair + verse + chorus + tail + pair + verse + chorus +
                           tail + "x" + note + "bLineb\n\nLine \na\n\nblax ala" + note + "Line" +
                           e + "xaLineb  \n";
  std::string text = "F\n\n" + opening + note + e + "xlaF\n\n" + opening + song + "F\n\n" +
                     opening + song + "  ab  F\n\n" + opening + song;
  text.resize(2400);  // between two ASCII letters
  return text;
}

TEST_F(ControlsEditing, APasteIntoALyricsAreaSqueezedByANarrowWindowReturns) {
  // At this width the lyrics area is a few pixels across, narrower than some
  // of its words' letters. Laying its text out must not change the width it
  // is given, or the window lays it out again and again and never settles.
  Gtk().resize(359, 596);
  ui::Pump(100);
  DesktopTextArea* lyrics = window->txtLyrics();
  const std::string session_lyrics = SessionLyrics();
  lyrics->SetText(session_lyrics);
  lyrics->GtkTextView().grab_focus();
  ui::Pump(200);
  SetClipboard(session_lyrics);
  lyrics->SetSelectionStart(0);
  lyrics->SetSelectionLength(0);
  ui::Pump(50);
  // A hang would block the run: past the limit the process ends with a message.
  std::atomic<bool> returned{false};
  std::thread watchdog([&] {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!returned && std::chrono::steady_clock::now() < end) {
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (returned) return;
    std::fprintf(stderr, "Ctrl+V into the narrow lyrics area never returned\n");
    std::_Exit(1);
  });
  const auto start = std::chrono::steady_clock::now();
  ui::Key(Gtk(), GDK_KEY_v, GDK_CONTROL_MASK);
  returned = true;
  watchdog.join();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
  EXPECT_EQ(lyrics->Text(), session_lyrics + session_lyrics);
  // The area's width holds still once the window has settled.
  const int width = lyrics->Widget().get_allocated_width();
  ui::Pump(100);
  EXPECT_EQ(lyrics->Widget().get_allocated_width(), width);
}
