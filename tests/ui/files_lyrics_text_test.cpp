/*
 * Drives the lyrics box through the Load, Save and Copy buttons and through real pastes and
 * keystrokes, then checks the box, the preview, the stamps and the files on disk. A button press
 * goes through PressAnswering, which takes the answers to the dialogs in the order they come up
 * and hands back the dialogs seen, so their count and texts tell which path a command took. Tests
 * about a session put text in the box first, then start the session, then stamp with SpaceStamps.
 * That order matters, since starting a session stamps the first line and each press after it
 * stamps the next.
 */
#include <gtest/gtest.h>
#include <gtkmm/menu.h>
#include <gtkmm/textview.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <sstream>

#include "custom_buttons/desktop_custom_button.h"
#include "files_ui_support.h"
#include "main_window/win_main.h"
#include "program_fixture.h"
#include "tests/common/files_support.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "responsiveness.h"
#include "ui_support.h"
#include "win_main_test_peer.h"
#include "xkit.h"

using files_test::Entries;
using files_test::ReadBytes;
using files_test::TempDir;
using files_test::WriteBytes;
using files_ui::PressAnswering;
using Peer = winMainTestPeer;

namespace {

// Windows are closed both before and after a test, so neither text, stamps nor a running session
// passes from one test to the next.
class FilesLyricsText : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    window = MainWindow();
  }
  void TearDown() override { CloseAllWindows(); }

  // Valid only after SetUp has filled window.
  toolkit::DesktopTextArea& Lyrics() { return *window->txtLyrics(); }

  // Held until the fixture itself is destroyed, which is after TearDown has closed the windows.
  std::shared_ptr<class winMain> window;
};

// GTK puts a popup menu in a toplevel window of its own, with the menu as its child, so an open
// context menu is found among the toplevels. The visibility check matters because that window can
// outlive the menu's closing.
bool ContextMenuShown() {
  for (Gtk::Window* w : Gtk::Window::list_toplevels()) {
    if (w->get_visible() && dynamic_cast<Gtk::Menu*>(w->get_child()) != nullptr) return true;
  }
  return false;
}

// Each case starts from three old lines, a running session and a stamp, so the checks for an empty
// state at the end can only pass if the load itself did the reset.
TEST_F(FilesLyricsText, LoadTurnsLineEndingsIntoLfAndResetsTheSession) {
  struct Case {
    std::string bytes, text;
  };
  // CR LF becomes one LF, not two, and a CR on its own becomes one as well. A byte-order mark is
  // dropped, and a file without a final line ending gets none. The empty file is a valid load: it
  // empties the box and resets the session like the others.
  const Case cases[] = {
      {"One\r\nTwo\r\n", "One\nTwo\n"},
      {"One\rTwo\rThree", "One\nTwo\nThree"},
      {"Mixed\r\nends\rhere\n", "Mixed\nends\nhere\n"},
      {"\xEF\xBB\xBFMarked\n", "Marked\n"},
      {"", ""},
  };
  TempDir dir;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Lyrics().SetText("Old A\nOld B\nOld C\n");
    files_ui::StartSession(*window);
    ASSERT_TRUE(files_ui::SpaceStamps(*window));
    WriteBytes(dir / "lyrics.txt", c.bytes);
    const auto seen = PressAnswering(window->btnLoadText(), {"file:" + (dir / "lyrics.txt")});
    // One dialog means the chooser alone: a load that works shows no message.
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].title, "Load Lyrics Text");
    EXPECT_EQ(Lyrics().Text(), c.text);
    // Reset: playback stopped, no stamps, not in the preview either, no
    // highlight.
    EXPECT_FALSE(Peer::IsPlaying(*window));
    EXPECT_TRUE(Peer::StampSeconds(*window).empty());
    EXPECT_EQ(Peer::CurrentLine(*window), 0);
    EXPECT_EQ(files_ui::TimedLines(*window), 0);
    EXPECT_EQ(Lyrics().SelectionLength(), 0);
  }
}

TEST_F(FilesLyricsText, ThePreviewShowsTheLyricsLoadedLast) {
  // A filled field would add a tag line such as [ti:...] at the top of the preview, which is
  // compared whole below.
  for (toolkit::DesktopTextField* field :
       {window->txtTitle(), window->txtArtist(), window->txtAlbum(), window->txtAuthor()}) {
    field->SetText("");
  }
  TempDir dir;
  WriteBytes(dir / "first.txt", "Alpha one\nAlpha two\nAlpha three\n");
  // Outer spaces, an empty line, CR LF and a missing final line ending, none of which may show in
  // the preview.
  WriteBytes(dir / "second.txt", "  Bravo one\r\n\r\nBravo two  \r\nBravo three");
  // A failed ASSERT in here leaves the lambda and not the test, so the code after a call still
  // runs.
  const auto load = [&](const std::string& name, const std::string& preview) {
    SCOPED_TRACE(name);
    const auto seen = PressAnswering(window->btnLoadText(), {"file:" + (dir / name)});
    ASSERT_EQ(seen.size(), 1u);
    // The preview follows once the new lyrics are drawn.
    ui::PumpUntil([&] { return window->txtPreview()->Text() == preview; }, 3000);
    // Goes on a little after the match, so that a late update putting older lyrics back would be
    // caught by the check below.
    ui::Pump(50);
    EXPECT_EQ(window->txtPreview()->Text(), preview);
  };
  // Each lyric line, trimmed and without the empty ones, stamped at 0; a
  // session on the first lyrics leaves nothing of them behind.
  load("first.txt", "[00:00.00]Alpha one\n[00:00.00]Alpha two\n[00:00.00]Alpha three");
  files_ui::StartSession(*window);
  ASSERT_TRUE(files_ui::SpaceStamps(*window));
  ASSERT_EQ(files_ui::TimedLines(*window), 1);
  load("second.txt", "[00:00.00]Bravo one\n[00:00.00]Bravo two\n[00:00.00]Bravo three");

  // Stamping then goes on from the new lyrics' first line.
  files_ui::StartSession(*window);
  ASSERT_TRUE(files_ui::SpaceStamps(*window));
  // One press gives two stamp texts, because the session's start has already stamped the first
  // line.
  EXPECT_EQ(Peer::StampTexts(*window), (std::vector<std::string>{"Bravo one", "Bravo two"}));
  EXPECT_EQ(files_ui::TimedLines(*window), 1);
  std::istringstream lines(window->txtPreview()->Text());
  std::vector<std::string> texts;
  // A stamp such as [00:01.25] is 10 characters long, so "[00:01.25]Bravo two" leaves "Bravo two"
  // and the comparison does not hang on the time. A line shorter than 10 characters would make
  // substr throw.
  for (std::string line; std::getline(lines, line);) texts.push_back(line.substr(10));
  EXPECT_EQ(texts, (std::vector<std::string>{"Bravo one", "Bravo two", "Bravo three"}));
}

TEST_F(FilesLyricsText, CancelledOrFailedLoadKeepsTextAndSession) {
  std::string text;
  // The start and the press below use two lines and the 13 cases one each, 15 of the 16. Further
  // cases need further lines here, or SpaceStamps runs out of lines to stamp.
  for (int i = 1; i <= 16; ++i) text += "Keep " + std::to_string(i) + "\n";  // a stamp per case
  Lyrics().SetText(text);
  files_ui::StartSession(*window);
  ASSERT_TRUE(files_ui::SpaceStamps(*window));

  TempDir dir;
  // In UTF-8 the byte E9 opens a three-byte character, and the space after it cannot continue one,
  // so the file is not valid UTF-8.
  WriteBytes(dir / "latin1.txt", "Caf\xE9 au lait\n");
  // The length is given because the constructor would otherwise stop at the NUL: 6 + 1 + 5 = 12
  // bytes. A NUL is valid UTF-8, yet the file must be refused as not being text.
  WriteBytes(dir / "nul.txt", std::string("before\0after", 12));
  WriteBytes(dir / "locked.txt", "no permission");
  ::chmod((dir / "locked.txt").c_str(), 0000);
  // Reading a process's memory from offset 0 fails with an I/O error.
  ASSERT_EQ(::symlink("/proc/self/mem", (dir / "unreadable.txt").c_str()), 0);
  // Past what the lyrics area can show: 256 KB, 10,000 lines, 2,500
  // characters in a line, 1,000 without a space in one place and 20,000 in
  // words longer than 50 characters in all.
  std::string over;
  // Stops just past 256 KB, at nearly 11,900 lines. That breaks the line bound too, so the message
  // expected below also pins that the size is reported first.
  for (int i = 0; over.size() <= 256 * 1024; ++i) over += "Line " + std::to_string(i) + " of the song\n";
  WriteBytes(dir / "over.txt", over);
  {
    // 200 MB that take no room on the disk.
    const int fd = ::open((dir / "huge.txt").c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // 200 << 20 is 209,715,200 bytes, all of them reading as NUL. The expected message is the one
    // about size, not the one about text, so size has to win over content here.
    ASSERT_EQ(::ftruncate(fd, 200 << 20), 0);
    ::close(fd);
  }
  // The 2,501 letters also break the bound of 1,000 without a space; the line's length is what
  // must be reported.
  WriteBytes(dir / "long.txt", "Short\r\n" + std::string(2501, 'x') + "\r\nShort\r\n");
  std::string wide = "Short\n\n";
  for (int i = 0; i < 2501; ++i) wide += "\xE5\xA4\x9C";  // a CJK character, three bytes
  WriteBytes(dir / "wide.txt", wide);
  // Small, but as many lines as 256 KB of one-letter lines hold.
  std::string many;
  while (many.size() < 256 * 1024) many += "a\n";
  // 131,072 lines of two bytes make exactly 256 KB, which is not larger than the bound, so the
  // number of lines is what gets the file refused.
  WriteBytes(dir / "many.txt", many);
  WriteBytes(dir / "unbroken.txt", "Short\n" + std::string(1001, 'x') + "\n");
  std::string long_words;
  for (int i = 0; i < 21; ++i) long_words += "Note " + std::string(999, 'o') + "h\n";
  WriteBytes(dir / "long_words.txt", long_words + "The end\n");
  // Lines that GTK shows as lines count as lines.
  std::string separated;
  // 10,001 separators with no LF among them: counting LF alone would see a single line.
  for (int i = 0; i <= 10000; ++i) separated += "a\u2028";
  WriteBytes(dir / "separated.txt", separated);
  const std::string too_large = "Unable to load text file: The file is larger than 256 KB.";
  const std::string not_text = "Unable to load text file: The file is not UTF-8 text.";
  struct Case {
    std::vector<std::string> answers;
    std::string message;  // empty: no message at all
  };
  const Case cases[] = {
      {{"cancel"}, ""},
      {{"file:" + (dir / "latin1.txt"), "OK"}, not_text},
      {{"file:" + (dir / "nul.txt"), "OK"}, not_text},
      {{"file:" + (dir / "locked.txt"), "OK"},
       std::string("Unable to load text file: ") + std::strerror(EACCES)},
      {{"file:" + (dir / "unreadable.txt"), "OK"},
       std::string("Unable to load text file: ") + std::strerror(EIO)},
      {{"file:" + (dir / "over.txt"), "OK"}, too_large},
      {{"file:" + (dir / "huge.txt"), "OK"}, too_large},
      {{"file:" + (dir / "long.txt"), "OK"},
       "Unable to load text file: Line 2 is longer than 2,500 characters."},
      {{"file:" + (dir / "wide.txt"), "OK"},
       "Unable to load text file: Line 3 is longer than 2,500 characters."},
      {{"file:" + (dir / "unbroken.txt"), "OK"},
       "Unable to load text file: Line 2 has 1,001 characters without a space; at most 1,000 are taken."},
      {{"file:" + (dir / "long_words.txt"), "OK"},
       "Unable to load text file: Line 21 takes the text past 20,000 characters in words longer than 50 "
       "characters."},
      {{"file:" + (dir / "many.txt"), "OK"},
       "Unable to load text file: The text has more than 10,000 lines."},
      {{"file:" + (dir / "separated.txt"), "OK"},
       "Unable to load text file: The text has more than 10,000 lines."},
  };
  // Taken after the first stamps, so the first case is compared with a session already under way.
  std::string preview = window->txtPreview()->Text();
  std::size_t stamps = Peer::StampSeconds(*window).size();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answers[0]);
    std::vector<ui::SeenDialog> seen;
    {
      // A process running as root could read locked.txt in spite of its mode 0000, and that case
      // would load instead of failing.
      files_test::WithoutPermissionOverride no_override;
      seen = PressAnswering(window->btnLoadText(), c.answers);
    }
    // The cases list exactly the dialogs they expect: the chooser alone for a cancel, the chooser
    // and a message for a failure.
    EXPECT_EQ(seen.size(), c.answers.size());
    if (!c.message.empty() && !seen.empty()) {
      EXPECT_EQ(seen.back().text, c.message);
    }
    EXPECT_EQ(Lyrics().Text(), text);
    EXPECT_EQ(window->txtPreview()->Text(), preview);
    EXPECT_EQ(Peer::StampSeconds(*window).size(), stamps) << "the stamps stay";
    EXPECT_TRUE(files_ui::SpaceStamps(*window)) << "the session still runs";
    // The press just above added a stamp and changed the preview, so both expected values move on
    // before the next case.
    ++stamps;
    preview = window->txtPreview()->Text();
  }
}

// The box's pixel position of a character offset, in the view's window.
void OffsetPoint(Gtk::TextView& view, int offset, int& x, int& y) {
  // The iterator's place comes in buffer coordinates, which ignore scrolling, while a click needs
  // window coordinates. Half the line's height down and one pixel right lands inside the
  // character, near its left edge, so a click there puts the caret before it.
  Gdk::Rectangle where;
  view.get_iter_location(view.get_buffer()->get_iter_at_offset(offset), where);
  view.buffer_to_window_coords(Gtk::TEXT_WINDOW_TEXT, where.get_x(), where.get_y(), x, y);
  y += where.get_height() / 2;
  x += 1;
}

// Real songs load whole: a verse written as one long paragraph, a long CJK
// line; U+2028 and U+2029, which the area shows as line breaks, end lines
// that are stamped as the lines shown.
TEST_F(FilesLyricsText, LongParagraphsAndCjkLinesLoadAndStampAsShown) {
  std::string paragraph, cjk;
  while (paragraph.size() < 2000) paragraph += "and the river ran ";
  paragraph.resize(2000);
  // A full stop as the last of the 2,000 characters rules out a space at the end, so the stamp's
  // text can equal the whole paragraph.
  paragraph.back() = '.';
  // Exactly the 1,000 characters without a space that one place may hold, in 3,000 bytes.
  for (int i = 0; i < 1000; ++i) cjk += "\xE5\xA4\x9C";
  TempDir dir;
  WriteBytes(dir / "song.txt", "Verse\r\n" + paragraph + "\r\n" + cjk + "\nOne\u2028Two\u2029Three\n");
  const auto seen = PressAnswering(window->btnLoadText(), {"file:" + (dir / "song.txt"), "OK"});
  ASSERT_EQ(seen.size(), 1u) << seen.back().text;
  EXPECT_EQ(Lyrics().Text(), "Verse\n" + paragraph + "\n" + cjk + "\nOne\nTwo\nThree\n");
  // Six lines, and the empty one after the last line ending.
  EXPECT_EQ(Lyrics().GtkTextView().get_buffer()->get_line_count(), 7) << "what the area shows";

  files_ui::StartSession(*window);
  // Five presses stamp six lines, as the start takes the first.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(files_ui::SpaceStamps(*window));
  EXPECT_EQ(Peer::StampTexts(*window),
            (std::vector<std::string>{"Verse", paragraph, cjk, "One", "Two", "Three"}));
}

// A song with the long words real lyrics hold loads whole: a credits line
// with a long web address, a held note and a "la la" written out.
TEST_F(FilesLyricsText, SongsWithLongWordsLoadAndStampAsShown) {
  // The address, the held note and the "la la" are all longer than 50 characters, so they count
  // towards the bound on long words: 110 + 120 + 80 = 310, far below 20,000.
  std::string address = "https://lyrics.example.org/archive/2026/the-river-ran-through-the-town/";
  while (address.size() < 110) address += 'x';
  const std::string held = "Ah" + std::string(118, 'h');
  std::string lalala;
  while (lalala.size() < 80) lalala += "la";
  const std::vector<std::string> lines = {
      "The river ran through the town",
      "We waited by the water",
      held,
      "And the night came down",
      lalala,
      "Words and music: " + address,
  };
  ASSERT_EQ(address.size(), 110u);
  ASSERT_EQ(held.size(), 120u);
  ASSERT_EQ(lalala.size(), 80u);
  std::string song;
  for (const std::string& line : lines) song += line + "\n";
  TempDir dir;
  WriteBytes(dir / "song.txt", song);
  const auto seen = PressAnswering(window->btnLoadText(), {"file:" + (dir / "song.txt"), "OK"});
  ASSERT_EQ(seen.size(), 1u) << seen.back().text;
  EXPECT_EQ(Lyrics().Text(), song);

  files_ui::StartSession(*window);
  // Counts from 1 because the first line is stamped by the start.
  for (std::size_t i = 1; i < lines.size(); ++i) ASSERT_TRUE(files_ui::SpaceStamps(*window));
  EXPECT_EQ(Peer::StampTexts(*window), lines);
}

// What the lyrics area takes by a paste, Save Lyrics Text writes and Load
// Lyrics Text loads back; a paste past that bound is refused whole, by
// Ctrl+V and by the right click alike, and changes nothing.
TEST_F(FilesLyricsText, PastesPastTheBoundAreRefusedAndTheRestSaveAndLoadBack) {
  const std::string start = "ab\ncd\n";
  std::string big;
  while (big.size() < (5u << 20)) big += "Line of a song that goes on\n";
  std::string many;
  for (int i = 0; i < 10000; ++i) many += "la\n";
  enum How { kCtrlV, kRightClick };
  struct Case {
    const char* name;
    std::string pasted;
    How how;
    std::string message;  // empty: taken
  };
  const Case cases[] = {
      {"5 MB", big, kCtrlV, "Unable to paste: The text is larger than 256 KB."},
      {"5 MB by the right click", big, kRightClick, "Unable to paste: The text is larger than 256 KB."},
      {"2,501 characters", ui::ShapedLyrics(1, 2501, 6), kRightClick,
       "Unable to paste: Line 1 is longer than 2,500 characters."},
      // With the area's own lines, one more than the bound.
      {"10,000 lines", many, kCtrlV, "Unable to paste: The text has more than 10,000 lines."},
      // After the "a" before it, one letter more than a word may hold.
      {"1,000 letters in a row", std::string(1000, 'w'), kCtrlV,
       "Unable to paste: Line 1 has 1,001 characters without a space; at most 1,000 are taken."},
      {"999 letters in a row", std::string(999, 'w'), kRightClick, ""},
      {"a 300-character line", ui::ShapedLyrics(1, 300, 9), kCtrlV, ""},
      // With the "a" before it, the longest line the area takes.
      {"2,499 characters of words", " " + ui::ShapedLyrics(1, 2498, 6), kRightClick, ""},
  };
  TempDir dir;
  Gtk::TextView& view = Lyrics().GtkTextView();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Lyrics().SetText(start);
    ui::Pump(30);
    // The caret before "b", "b" selected: a paste would take its place.
    Lyrics().SetSelectionStart(1);
    Lyrics().SetSelectionLength(1);
    files_ui::SetClipboardText(c.pasted);
    std::vector<std::string> messages;
    {
      // Lives for the paste alone: its messages are copied out before it goes, and the Save and
      // Load presses below bring their own answers.
      ui::DialogAnswerer answerer({"OK"});
      if (c.how == kRightClick) {
        int x = 0, y = 0;
        // Offset 4 lies between c and d on the second line, away from the selected "b", so a paste
        // that followed the click would give a different text.
        OffsetPoint(view, 4, x, y);
        ui::Click(view, x, y, 3);
      } else {
        // The key press goes to whatever holds the keyboard focus, so the window has to have it
        // before the text view can take it.
        ASSERT_TRUE(xkit::Focus(window->GtkWindow()));
        view.grab_focus();
        xkit::Key("v", true);
      }
      // Ends on either outcome, a message for a refused paste or a changed text for one taken.
      ui::PumpUntil([&] { return !answerer.Seen().empty() || Lyrics().Text() != start; }, 10000);
      ui::Pump(50);
      messages = answerer.Texts();
    }
    if (!c.message.empty()) {
      EXPECT_EQ(messages, std::vector<std::string>{c.message});
      EXPECT_EQ(Lyrics().Text(), start);
      EXPECT_EQ(Lyrics().SelectionStart(), 1);
      EXPECT_EQ(Lyrics().SelectionLength(), 1) << "the selection stays";
      continue;
    }
    EXPECT_TRUE(messages.empty());
    // The paste replaces the "b": 999 letters after the "a" make a run of 1,000, the longest one
    // taken.
    const std::string pasted = "a" + c.pasted + "\ncd\n";
    ASSERT_EQ(Lyrics().Text(), pasted);
    const std::string file = dir / "pasted.txt";
    // The folder is shared by the cases, so from the second paste taken onwards the file exists
    // and the chooser asks whether to replace it, which needs one more answer.
    auto seen = PressAnswering(window->btnSaveLyricsText(),
                               ::access(file.c_str(), F_OK) == 0
                                   ? std::vector<std::string>{"file:" + file, "Replace", "OK"}
                                   : std::vector<std::string>{"file:" + file, "OK"});
    ASSERT_EQ(seen.back().text, "Lyrics text file saved: " + file);
    // Other text in the box, so the final comparison can only pass if the load brought the pasted
    // text back.
    Lyrics().SetText("other");
    seen = PressAnswering(window->btnLoadText(), {"file:" + file, "OK"});
    ASSERT_EQ(seen.size(), 1u) << seen.back().text;
    EXPECT_EQ(Lyrics().Text(), pasted);
  }
}

// Typing past the bound is refused key by key, with a beep and no message.
TEST_F(FilesLyricsText, TypingPastTheBoundChangesNothing) {
  // As long as a run without a space may be, so one more letter is already too many.
  const std::string run(1000, 'x');
  Lyrics().SetText(run);
  ui::Pump(30);
  // Stays alive through the typing, so that a message, should one appear, is answered and
  // recorded.
  ui::DialogAnswerer none({"OK"});
  ASSERT_TRUE(xkit::Focus(window->GtkWindow()));
  Lyrics().GtkTextView().grab_focus();
  Lyrics().SetSelectionStart(1000);
  xkit::Type("x");
  // A refused key changes nothing that could be waited for, so this is a fixed wait.
  ui::Pump(100);
  EXPECT_EQ(Lyrics().Text(), run);
  // The space ends the full run and the x after it begins a new word, so both are taken: 1,000 + 2
  // = 1,002 characters.
  xkit::Type(" x");
  ui::PumpUntil([&] { return Lyrics().Text().size() == 1002; });
  EXPECT_EQ(Lyrics().Text(), run + " x");
  EXPECT_TRUE(none.Seen().empty());
}

TEST_F(FilesLyricsText, SaveWritesTheBoxByteForByte) {
  TempDir dir;
  // Were a chooser to open instead of the notice, "cancel" would be there to close it.
  auto seen = PressAnswering(window->btnSaveLyricsText(), {"OK", "cancel"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "No lyrics text to export.");

  // Just an empty box counts as having no text: a lone line ending or a lone space is saved. The
  // last text is one byte and replaces a much longer one, so any leftover of the earlier file
  // would show.
  const std::string texts[] = {
      "\n",
      "  Verse one  \n\nChorus — ünïcödé 🎵\n\n\n",
      " ",
  };
  for (const std::string& text : texts) {
    Lyrics().SetText(text);
    const std::string target = dir / "lyrics.txt";
    const bool replaces = ::access(target.c_str(), F_OK) == 0;
    std::vector<std::string> answers = {"file:" + target};
    if (replaces) answers.push_back("Replace");
    answers.push_back("OK");
    seen = PressAnswering(window->btnSaveLyricsText(), answers);
    // Two dialogs for the first text, three once there is a file to replace.
    ASSERT_EQ(seen.size(), answers.size());
    EXPECT_EQ(seen.back().text, "Lyrics text file saved: " + target);
    EXPECT_EQ(ReadBytes(target), text);
    // No temporary or backup file may stay beside the target.
    EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"lyrics.txt"});
  }
}

TEST_F(FilesLyricsText, SaveFailureKeepsTheEarlierFile) {
  Lyrics().SetText("new lyrics\n");
  TempDir dir;
  const std::string target = dir / "lyrics.txt";
  WriteBytes(target, "earlier lyrics\n");
  ::chmod(target.c_str(), 0444);
  std::vector<ui::SeenDialog> seen;
  {
    // Root could write to the file despite its mode 0444, and the save would then not fail.
    files_test::WithoutPermissionOverride no_override;
    seen = PressAnswering(window->btnSaveLyricsText(), {"file:" + target, "Replace", "OK"});
  }
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().text, "Unable to save lyrics text file: Error opening file “" + target +
                                  "”: Permission denied");
  EXPECT_EQ(ReadBytes(target), "earlier lyrics\n");
  EXPECT_EQ(Entries(dir.Path()), std::set<std::string>{"lyrics.txt"});

  ::chmod(target.c_str(), 0644);
  // Making a device node takes privilege, so without it the test ends here as failed. The node is
  // the same device as /dev/null.
  ASSERT_EQ(::mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  seen = PressAnswering(window->btnSaveLyricsText(), {"file:" + (dir / "null"), "Replace", "OK"});
  ASSERT_FALSE(seen.empty());
  EXPECT_EQ(seen.back().text, "Unable to save lyrics text file: Target file is not a regular file");
  struct stat st {};
  ASSERT_EQ(::stat((dir / "null").c_str(), &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode)) << "the device stays";
  EXPECT_EQ(Lyrics().Text(), "new lyrics\n");
}

TEST_F(FilesLyricsText, CopyPutsTheUntrimmedTextOnTheClipboard) {
  // A known text on the clipboard shows that copying a box of blanks leaves it alone, and does so
  // without a message. Saving differs here, as it does write blank text.
  files_ui::SetClipboardText("before");
  Lyrics().SetText("  \n \t\n ");
  auto seen = PressAnswering(window->btnCopyLyricsText(), {"OK"});
  EXPECT_TRUE(seen.empty());
  EXPECT_EQ(files_ui::ClipboardText(), "before");

  const std::string text = "\n  Line one \nLine two\n\n";
  Lyrics().SetText(text);
  seen = PressAnswering(window->btnCopyLyricsText(), {"OK"});
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].text, "Lyrics text copied to clipboard");
  EXPECT_EQ(files_ui::ClipboardText(), text);
  EXPECT_EQ(Lyrics().Text(), text);
}

TEST_F(FilesLyricsText, RightClickPastesAtTheCaretWithoutAMenu) {
  Gtk::TextView& view = Lyrics().GtkTextView();
  Lyrics().SetText("ab\ncd\n");
  ui::Pump(30);
  int x = 0, y = 0;
  OffsetPoint(view, 4, x, y);  // between c and d

  files_ui::SetClipboardText("PASTED");
  Lyrics().SetSelectionStart(1);
  ui::DialogAnswerer none({"OK"});
  // The caret stands before the "b" with nothing selected, so the paste inserts and replaces
  // nothing.
  ui::Click(view, x, y, 3);
  ui::Pump(50);
  EXPECT_EQ(Lyrics().Text(), "aPASTEDb\ncd\n") << "pasted at the caret, not at the click";
  EXPECT_FALSE(ContextMenuShown());

  files_ui::ClearClipboard();
  // The point still lies on "cd", since the paste added no line. With an empty clipboard the click
  // must change nothing, and still bring up no menu.
  ui::Click(view, x, y, 3);
  ui::Pump(50);
  EXPECT_EQ(Lyrics().Text(), "aPASTEDb\ncd\n");
  EXPECT_FALSE(ContextMenuShown());

  // A left click moves the caret to where it lands, as usual.
  OffsetPoint(view, 10, x, y);  // between the second c and d
  // In "aPASTEDb\ncd\n" the b is at 7, the line ending at 8, c at 9 and d at 10, so a caret at 10
  // stands between c and d.
  ui::Click(view, x, y, 1);
  ui::Pump(50);
  EXPECT_EQ(Lyrics().SelectionStart(), 10);
  EXPECT_EQ(Lyrics().Text(), "aPASTEDb\ncd\n");
  EXPECT_TRUE(none.Seen().empty());
}

}  // namespace
