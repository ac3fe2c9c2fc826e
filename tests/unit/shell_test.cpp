/*
 * Checks the menu bar, the shortcut parser, the file types and the application object against
 * literal expected values. The menu tests build or fetch the shared bar through MainMenuBar and
 * compare it with a table of entries. The start-up test depends on its own order: initializers run
 * first, then _InitFileTypes, then _NewAppInstance, and each stage reads state that the stage
 * before it left in process-wide objects.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "app/startup.h"
#include "model/app.h"
#include "model/file_type_group1.h"
#include "model/main_menu_bar.h"
#include "toolkit/file_type.h"
#include "toolkit/runtime.h"

namespace {

// One expected menu entry. An empty shortcut and a null one differ: "" means a shortcut was
// assigned and is empty, as for EditClear, while null means HasShortcutAssigned must be false, as
// for the separators.
struct Expected {
  const char* menu;
  const char* name;
  const char* text;
  const char* shortcut;  // nullptr: never assigned
};

// Row order matters within a menu, because the position of a row among those of its menu is the
// index at which the entry is looked up.
const Expected kEntries[] = {
    {"FileMenu", "FileQuit", "&Quit", "Ctrl+Q"},
    {"EditMenu", "EditUndo", "&Undo", "Ctrl+Z"},
    {"EditMenu", "EditSeparator1", "-", nullptr},
    {"EditMenu", "EditCut", "Cu&t", "Ctrl+X"},
    {"EditMenu", "EditCopy", "&Copy", "Ctrl+C"},
    {"EditMenu", "EditPaste", "&Paste", "Ctrl+V"},
    {"EditMenu", "EditClear", "&Delete", ""},
    {"EditMenu", "EditSeparator2", "-", nullptr},
    {"EditMenu", "EditSelectAll", "Select &All", "Ctrl+A"},
    {"HelpMenu", "HelpAbout", "About", ""},
    {"HelpMenu", "HelpLicenseAgreement", "License Agreement", ""},
};

}  // namespace

TEST(MenuBar, HoldsItsThreeMenusAndElevenEntriesInOrder) {
  auto bar = MainMenuBar();
  // Stops the test on a wrong count, so that MenuAt(i) below stays within the bar.
  ASSERT_EQ(bar->Count(), 3u);
  const char* menus[] = {"FileMenu", "EditMenu", "HelpMenu"};
  const char* texts[] = {"&File", "&Edit", "&Help"};
  for (std::size_t i = 0; i < 3; ++i) {
    auto menu = bar->MenuAt(i);
    EXPECT_EQ(menu->Name, menus[i]);
    EXPECT_EQ(menu->Text, texts[i]);
    EXPECT_TRUE(menu->AutoEnabled && menu->Visible);
    EXPECT_TRUE(menu->HasShortcutAssigned());
    EXPECT_EQ(menu->Shortcut(), "");
  }
  // The next position to read in each menu. EditCut is the third EditMenu row, so it is looked up
  // at index 2.
  std::size_t index[3] = {0, 0, 0};
  for (const Expected& e : kEntries) {
    auto menu = bar->Child(e.menu);
    ASSERT_TRUE(menu);
    // A menu name other than FileMenu and EditMenu counts as HelpMenu, so a row for a fourth menu
    // needs a new case here and a larger index array.
    const std::size_t m = std::string(e.menu) == "FileMenu" ? 0 : std::string(e.menu) == "EditMenu" ? 1 : 2;
    auto item = menu->MenuAt(index[m]++);
    EXPECT_EQ(item->Name, e.name);
    EXPECT_EQ(item->Text, e.text);
    EXPECT_TRUE(item->AutoEnabled && item->Visible) << e.name;
    EXPECT_EQ(item->HasShortcutAssigned(), e.shortcut != nullptr) << e.name;
    if (e.shortcut != nullptr) {
      EXPECT_EQ(item->Shortcut(), e.shortcut) << e.name;
    }
    // Each & marks a mnemonic letter: "Cu&t" has one, while separators and the Help entries must
    // have none.
    const auto marks = std::count(item->Text.begin(), item->Text.end(), '&');
    const bool unmarked = item->IsSeparator() || std::string(e.menu) == "HelpMenu";
    EXPECT_EQ(marks, unmarked ? 0 : 1) << e.name;
  }
  // The rows walked per menu: 1 + 8 + 2 = 11.
  EXPECT_EQ(index[0], 1u);
  EXPECT_EQ(index[1], 8u);
  EXPECT_EQ(index[2], 2u);
  // The cast gives null unless the entry really is a quit item, so this checks its dynamic type
  // and not just its name.
  EXPECT_TRUE(dynamic_cast<toolkit::DesktopQuitMenuItem*>(bar->_Lookup("FileQuit").get()));
}

TEST(MenuBar, IsOneSharedObjectFoundByNameAtAnyDepth) {
  auto first = MainMenuBar();
  auto second = MainMenuBar();
  EXPECT_EQ(first, second);
  EXPECT_TRUE(first->Child("EditMenu"));
  // Child looks only at direct children, so an entry inside EditMenu is not found from the bar;
  // _Lookup descends to it.
  EXPECT_FALSE(first->Child("EditCut"));
  EXPECT_EQ(first->_Lookup("EditCut"), first->Child("EditMenu")->Child("EditCut"));
  EXPECT_EQ(first->_Lookup("EditCut")->DisplayText(), "Cut");
  // The same "Cu&t" gives "Cut" for display and "Cu_t" with the underscore that GTK uses to mark a
  // mnemonic.
  EXPECT_EQ(first->_Lookup("EditCut")->MnemonicText(), "Cu_t");
  EXPECT_FALSE(first->_Lookup("NoSuchEntry"));
}

TEST(MenuBar, ShortcutTextsBecomeControlKeys) {
  // The key value is the lower-case letter, although the shortcut text spells it in upper case.
  EXPECT_EQ(toolkit::ShortcutKey("Ctrl+Q"), static_cast<unsigned>('q'));
  EXPECT_EQ(toolkit::ShortcutKey("Ctrl+A"), static_cast<unsigned>('a'));
  // Zero stands for no key: an empty text, a modifier without a letter, or a modifier other than
  // Ctrl.
  EXPECT_EQ(toolkit::ShortcutKey(""), 0u);
  EXPECT_EQ(toolkit::ShortcutKey("Ctrl+"), 0u);
  EXPECT_EQ(toolkit::ShortcutKey("Alt+Q"), 0u);
}

// File types and the application object are process-wide: one test walks
// through start-up's part of them in order.
TEST(StartupData, FileTypesAndApplicationObject) {
  toolkit::RuntimePerformInitializers(ProgramInitializers());
  // After the initializers the list exists but is empty, and the types are still null until
  // _InitFileTypes runs.
  EXPECT_FALSE(FileTypeGroup1::AudioLoad());
  EXPECT_FALSE(FileTypeGroup1::TextLyrics());
  ASSERT_TRUE(FileTypeGroup1::pAllFileTypes);
  EXPECT_TRUE(FileTypeGroup1::pAllFileTypes->empty());

  // The size is taken first and the checks are relative to it, so registrations made earlier in
  // the process do not disturb them.
  const std::size_t before = toolkit::FileTypeRegistrations().size();
  _InitFileTypes();
  const auto& log = toolkit::FileTypeRegistrations();
  ASSERT_EQ(log.size(), before + 4);
  // The rows are filled after _InitFileTypes, since their type accessors are called at that
  // moment. Their order must match both pAllFileTypes and the registration log.
  struct Row {
    toolkit::FileTypeRef type;
    const char* name;
    const char* extensions;
    const char* mac_type;
    const char* uti;
  } rows[] = {
      {FileTypeGroup1::AudioLoad(), "Audio", ".wav;.mp3;.m4a", "", ""},
      {FileTypeGroup1::Lyrics(), "Lyrics/lrc", ".lrc", "", ""},
      {FileTypeGroup1::Subtitles(), "Subtitles/srt", ".srt", "", ""},
      {FileTypeGroup1::TextLyrics(), "text/plain", ".txt;.text", "TEXT", "public.text"},
  };
  for (std::size_t i = 0; i < 4; ++i) {
    const Row& r = rows[i];
    ASSERT_TRUE(r.type);
    EXPECT_EQ((*FileTypeGroup1::pAllFileTypes)[i], r.type);
    EXPECT_EQ(log[before + i].name, r.name);
    EXPECT_EQ(log[before + i].extensions, r.extensions);
    EXPECT_EQ(log[before + i].mac_type, r.mac_type);
    EXPECT_EQ(log[before + i].mac_creator, "");
    EXPECT_EQ(log[before + i].uti, r.uti);
    EXPECT_TRUE(r.type->Imported());
    EXPECT_EQ(r.type->MIMEType(), "");
  }
  EXPECT_EQ(FileTypeGroup1::AudioLoad()->ConformsTo(), ", public.data");
  EXPECT_EQ(FileTypeGroup1::TextLyrics()->ConformsTo(), "public.data, public.content");
  EXPECT_EQ(FileTypeGroup1::Lyrics(), FileTypeGroup1::Lyrics());

  // A second conversion registers nothing more.
  EXPECT_EQ(FileTypeGroup1::TextLyrics()->Operator_Convert(), "text/plain");
  EXPECT_EQ(toolkit::FileTypeRegistrations().size(), before + 4);

  // As a filter, a type offers the files ending in its extensions, any case.
  struct Offer {
    // The registered name of the type, not its extension.
    const char* type;
    const char* file;
    bool offered;
  } offers[] = {
      {"Audio", "song.mp3", true},   {"Audio", "SONG.MP3", true},  {"Audio", "take.M4a", true},
      {"Audio", "song.mp3.txt", false}, {"Audio", "mp3", false},   {"Lyrics/lrc", "a.lrc", true},
      {"Lyrics/lrc", "a.srt", false}, {"text/plain", "notes.TEXT", true},
      {"text/plain", "notes.txt", true}, {"Subtitles/srt", "film.Srt", true},
  };
  for (const Offer& o : offers) {
    // Only the end of the file name counts: "song.mp3.txt" is no Audio file, and "mp3" fails
    // because the extension includes its dot.
    EXPECT_EQ(toolkit::FileTypeAccepts(o.type, o.file), o.offered) << o.type << " " << o.file;
  }

  _NewAppInstance();
  auto app = App();
  // Stops here when there is no application object, since the checks below dereference it.
  ASSERT_TRUE(app);
  EXPECT_EQ(app, App());
  EXPECT_EQ(app->MajorVersion(), QUILL_VERSION_MAJOR);
  EXPECT_EQ(app->MinorVersion(), QUILL_VERSION_MINOR);
  EXPECT_EQ(app->BugVersion(), QUILL_VERSION_PATCH);
  EXPECT_EQ(app->NonReleaseVersion(), QUILL_VERSION_TWEAK);
  EXPECT_EQ(app->StageCode(), 3);
  EXPECT_EQ(app->Version(), QUILL_VERSION);
  EXPECT_EQ(app->Description(), "");
  EXPECT_EQ(app->Copyright(), kCopyright);
  // Both sides are cast to a common base so the pointers can be compared; they must be the same
  // bar, not two equal ones.
  EXPECT_EQ(std::static_pointer_cast<toolkit::DesktopMenuItem>(app->MenuBar()),
            std::static_pointer_cast<toolkit::DesktopMenuItem>(MainMenuBar()));
  EXPECT_TRUE(AppIsEventImplemented("Opening"));
  EXPECT_FALSE(AppIsEventImplemented("UnhandledException"));
  // Event names are matched case-sensitively.
  EXPECT_FALSE(AppIsEventImplemented("opening"));
}
