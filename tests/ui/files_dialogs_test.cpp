// The five file dialogs driven as a person drives them: real keys and clicks
// through the X server into GTK's own choosers, paths typed into the location
// entry while it completes them, and the file then opened or written.
#include <gtest/gtest.h>
#include <gtkmm/entry.h>
#include <gtkmm/filechooserdialog.h>
#include <glibmm/miscutils.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <stdexcept>
#include <thread>

#include "chooser_support.h"
#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "program_fixture.h"
#include "session_support.h"
#include "tests/common/files_support.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/folder_item.h"
#include "toolkit/text.h"
#include "ui_support.h"
#include "win_main_test_peer.h"
#include "xkit.h"

using files_test::ReadBytes;
using files_test::TempDir;
using files_test::WriteBytes;
using Peer = winMainTestPeer;
using Step = xkit::DialogScript::Step;

namespace {

// A file whose name is not UTF-8, and the name GTK shows for it.
const std::string kLatin1Name = "caf\xE9.wav";
const std::string kLatin1Shown = "caf\xEF\xBF\xBD.wav (invalid encoding)";

std::vector<std::string> Sorted(std::vector<std::string> v) {
  std::sort(v.begin(), v.end());
  return v;
}

std::string Joined(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += "[" + s + "] ";
  return out;
}

// Waits for a condition; a timeout fails the test and names what was awaited.
bool Until(const std::function<bool()>& condition, const std::string& what,
           const std::function<std::string()>& seen = {}) {
  if (ui::PumpUntil(condition, 10000)) return true;
  ADD_FAILURE() << "Timed out waiting for " << what << (seen ? "; it shows " + seen() : "");
  return false;
}

// Paths are typed from the home folder, "~/...", and the fixtures live
// there. The location entry lists each folder of a typed path while the
// path passes through it, and GTK 3 drops the text it made for a listed
// name, unfreed, when that file is deleted meanwhile (its file-system
// model's remove_file unsets no column). Only this program changes its home
// folder; the temporary folder lies below /tmp, where compilers and other
// programs make and delete files all the time, so a path typed through it
// made the leak check's answer depend on what else ran on the machine.
std::string Typed(const std::string& path) {
  const std::string home = Glib::get_home_dir() + "/";
  if (path.rfind(home, 0) != 0) throw std::invalid_argument(path + " is not in " + home);
  return "~/" + path.substr(home.size());
}

// Files coming and going all the while in the folder that holds the home
// folder, as they do in /tmp: should a path be typed through it, and so
// through any of the folders that others change, the leak check reports
// GTK's lost texts on every run and not only when the machine is busy.
class PassingFiles {
 public:
  PassingFiles() : thread_([this] { Run(); }) {}
  PassingFiles(const PassingFiles&) = delete;
  PassingFiles& operator=(const PassingFiles&) = delete;
  ~PassingFiles() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Run() {
    const std::string path = Glib::path_get_dirname(Glib::get_home_dir()) + "/passing-by";
    while (!stop_) {
      const int fd = ::open(path.c_str(), O_CREAT | O_WRONLY | O_CLOEXEC, 0644);
      if (fd >= 0) ::close(fd);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
      ::unlink(path.c_str());
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

std::string EntryText(Gtk::Dialog& dialog) {
  Gtk::Entry* entry = chooser::FocusedEntry(dialog);
  return entry != nullptr ? std::string(entry->get_text()) : "<no entry has the focus>";
}

// The focused entry's whole text is selected, so that typing replaces it.
bool AllSelected(Gtk::Dialog& dialog) {
  Gtk::Entry* entry = chooser::FocusedEntry(dialog);
  int start = 0, end = 0;
  return entry != nullptr &&
         (entry->get_text().empty() || (entry->get_selection_bounds(start, end) && start == 0 &&
                                        end == static_cast<int>(entry->get_text_length())));
}

bool EntryShows(Gtk::Dialog& dialog, const std::string& text, bool selection) {
  Gtk::Entry* entry = chooser::FocusedEntry(dialog);
  if (entry == nullptr || entry->get_text() != text) return false;
  int start = 0, end = 0;
  return entry->get_selection_bounds(start, end) == selection;
}

// A folder where several names share the prefix "so", and in it the folder
// songs/ with a file of every kind the dialogs filter by, in both letter cases.
class Fixture {
 public:
  Fixture() {
    for (const char* name :
         {"song.MP3", "song.m4a", "song.txt", "song.lrc", "song.srt", "song.png"}) {
      WriteBytes(dir_ / name, "");
    }
    ::mkdir(Songs().c_str(), 0755);
    session_fixtures::WriteWavTone(Songs() + "/tone.wav", 1.0);
    session_fixtures::WriteWavTone(Songs() + "/" + kLatin1Name, 1.0);
    WriteBytes(Songs() + "/verse.txt", "Verse one\r\nVerse two\r\n");
    for (const char* name : {"song.MP3", "song.m4a", "notes.txt", "chorus.TEXT", "album.lrc",
                             "demo.LRC", "clip.srt", "film.SRT", "cover.png"}) {
      WriteBytes(Songs() + "/" + name, "");
    }
  }
  const std::string& Root() const { return dir_.Path(); }
  std::string Songs() const { return dir_ / "songs"; }

 private:
  TempDir dir_{Glib::get_home_dir()};
};

// One of the main window's five file commands, and what its dialog offers.
struct DialogCase {
  std::string title;
  DesktopCustomButton* (winMain::*button)();
  bool save;
  std::string prompt;
  std::string filter;
  std::vector<std::string> completion;  // what "<root>/so" completes to
  std::vector<std::string> listed;      // what the chooser lists in songs/
  std::string chosen;                   // the file typed in songs/
  std::string saved;                    // the saved message's lead
};

const DialogCase kAudio{"Select Audio File", &winMain::btnLoadAudio, false,
                        "Choose an audio file to sync", "Audio (.wav, .mp3, .m4a)",
                        {"song.MP3", "song.m4a", "songs/"},
                        {kLatin1Shown, "song.MP3", "song.m4a", "tone.wav"}, "tone.wav", ""};
const DialogCase kLoadText{"Load Lyrics Text", &winMain::btnLoadText, false,
                           "Choose a text file containing the lyrics", "text/plain (.txt, .text)",
                           {"song.txt", "songs/"}, {"chorus.TEXT", "notes.txt", "verse.txt"},
                           "verse.txt", ""};
const DialogCase kSaveText{"Save txt File", &winMain::btnSaveLyricsText, true,
                           "Choose a location for the Lyrics Text file", "text/plain (.txt, .text)",
                           {"song.txt", "songs/"}, {"chorus.TEXT", "notes.txt", "verse.txt"},
                           "kept.txt", "Lyrics text file saved: "};
const DialogCase kLRC{"Save LRC File", &winMain::btnExportLRC, true,
                      "Choose a location for the LRC file", "Lyrics/lrc (.lrc)",
                      {"song.lrc", "songs/"}, {"album.lrc", "demo.LRC"}, "take.lrc",
                      "LRC file saved: "};
const DialogCase kSRT{"Save SRT File", &winMain::btnExportSRT, true,
                      "Choose a location for the SRT file", "Subtitles/srt (.srt)",
                      {"song.srt", "songs/"}, {"clip.srt", "film.SRT"}, "take.srt",
                      "SRT file saved: "};

class FilesDialogs : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    window = MainWindow();
  }
  void TearDown() override { CloseAllWindows(); }

  PassingFiles passing_;

  // Clicks the command's button through the X server and runs `steps` on
  // the dialogs it opens; returns their responses.
  std::vector<int> Run(const DialogCase& c, std::vector<Step> steps) {
    xkit::DialogScript script(std::move(steps));
    xkit::ClickCentre(((*window).*c.button)()->Widget());
    EXPECT_TRUE(ui::PumpUntil([&] { return script.Done(); }, 60000)) << c.title;
    ui::Pump(30);
    return script.Responses();
  }

  std::shared_ptr<class winMain> window;
};

// Runs `body` on the dialog and cancels the dialog when the body stopped
// before the dialog answered (a failed check), so that the test goes on.
Step Answering(std::function<void(Gtk::FileChooserDialog&)> body) {
  return [body](Gtk::Dialog& dialog) {
    bool responded = false;
    sigc::connection c = dialog.signal_response().connect([&](int) { responded = true; });
    auto* chooser = dynamic_cast<Gtk::FileChooserDialog*>(&dialog);
    if (chooser == nullptr) {
      ADD_FAILURE() << "Expected a file chooser, got \"" << dialog.get_title() << "\"";
    } else {
      body(*chooser);
    }
    c.disconnect();
    if (!responded) dialog.response(Gtk::RESPONSE_CANCEL);
  };
}

// Gives the keys to the entry that takes a typed path, its text all
// selected so that typing replaces it. Control+L opens an open dialog's
// location entry, which shows the name of the row that the chooser selected
// in the folder it opened in (where an earlier dialog chose, or the working
// directory), its extension left unselected; Control+A then takes it all, as
// it does in a save dialog's Name field.
bool SelectTheEntry(Gtk::FileChooserDialog& d) {
  if (d.get_action() != Gtk::FILE_CHOOSER_ACTION_SAVE) {
    xkit::Key("l", true);
    const auto location = [&] {
      Gtk::Entry* entry = chooser::FocusedEntry(d);
      return entry != nullptr &&
             std::string(G_OBJECT_TYPE_NAME(entry->gobj())) == "GtkFileChooserEntry";
    };
    if (!Until(location, "the location entry", [&] { return EntryText(d); })) return false;
  }
  xkit::Key("a", true);
  return Until([&] { return AllSelected(d); }, "the entry's text selected",
               [&] { return EntryText(d); });
}

// Checks the dialog's title, prompt and filter, then takes it into songs/
// by keys: the entry taken as above, "~/<root>/so", which the entry
// completes against the names sharing that prefix, "ngs" and Enter. The
// chooser then lists songs/ through its filter.
void IntoSongs(Gtk::FileChooserDialog& d, const DialogCase& c, const Fixture& files) {
  EXPECT_EQ(d.get_title(), c.title);
  ASSERT_TRUE(xkit::Focus(d));
  // The prompt is a line of text in the dialog, not a tooltip over it.
  const auto labels = xkit::VisibleLabels(d);
  EXPECT_TRUE(std::find(labels.begin(), labels.end(), c.prompt) != labels.end()) << Joined(labels);
  EXPECT_FALSE(d.get_has_tooltip());
  EXPECT_EQ(chooser::FilterNames(d), std::vector<std::string>{c.filter});

  ASSERT_TRUE(SelectTheEntry(d));
  xkit::Type(Typed(files.Root()) + "/so");
  ASSERT_TRUE(Until([&] { return Sorted(chooser::CompletionRows()) == Sorted(c.completion); },
                    "the completion of " + Joined(c.completion),
                    [] { return Joined(chooser::CompletionRows()); }));
  xkit::Type("ngs");
  ASSERT_TRUE(Until(
      [&] {
        return (EntryText(d) == Typed(files.Songs()) &&
                chooser::CompletionRows() == std::vector<std::string>{"songs/"}) ||
               EntryShows(d, Typed(files.Songs()) + "/", true);
      },
      "the folder's name offered",
      [&] { return EntryText(d) + " " + Joined(chooser::CompletionRows()); }));
  // Enter goes into the folder, or first accepts the completed "songs/" and
  // offers what the folder holds, through the filter; Enter then goes in.
  for (int enter = 0; enter < 2 && d.get_current_folder() != files.Songs(); ++enter) {
    xkit::Key("Return");
    ASSERT_TRUE(Until(
        [&] {
          return d.get_current_folder() == files.Songs() ||
                 (EntryShows(d, Typed(files.Songs()) + "/", false) &&
                  Sorted(chooser::CompletionRows()) == Sorted(c.listed));
        },
        "songs/ shown or offered",
        [&] {
          return d.get_current_folder() + " " + EntryText(d) + " " +
                 Joined(chooser::CompletionRows());
        }));
  }
  ASSERT_TRUE(Until([&] { return d.get_current_folder() == files.Songs(); }, "songs/ shown",
                    [&] { return d.get_current_folder(); }));
  ASSERT_TRUE(Until([&] { return Sorted(chooser::ListedNames(d)) == Sorted(c.listed); },
                    "the list " + Joined(c.listed),
                    [&] { return Joined(chooser::ListedNames(d)); }));
}

// Types the file's name into the chooser's entry, taken as above, and
// presses Enter.
void ChooseByName(Gtk::FileChooserDialog& d, const std::string& name) {
  ASSERT_TRUE(SelectTheEntry(d));
  xkit::Type(name);
  ASSERT_TRUE(Until([&] { return EntryText(d) == name; }, "the typed name",
                    [&] { return EntryText(d); }));
  EXPECT_TRUE(xkit::PressUntilResponse(d, "Return", [&] { return EntryText(d) == name; }))
      << EntryText(d);
}

// Takes the message box that a save reports with, by pressing Return.
Step Message(std::string& text) {
  return [&text](Gtk::Dialog& d) {
    const auto labels = xkit::VisibleLabels(d);
    if (!labels.empty()) text = labels.front();
    EXPECT_TRUE(xkit::Focus(d));
    xkit::Key("Return");
    EXPECT_TRUE(xkit::WaitForResponse(d));
  };
}

TEST_F(FilesDialogs, TypedPathsCompleteFilterAndOpenOrWriteTheFile) {
  Fixture files;
  window->txtLyrics()->SetText("Line one\nLine two\n");
  for (const DialogCase* c : {&kAudio, &kLoadText, &kSaveText, &kLRC, &kSRT}) {
    SCOPED_TRACE(c->title);
    // Lyrics and stamps to write (loading lyrics clears the stamps).
    if (c->save) {
      Peer::SetStamps(*window, {1.0, 2.5}, toolkit::Split(window->txtLyrics()->Text(), "\n"));
    }
    const std::string lrc = toolkit::Trim(Peer::BuildLRCContent(*window));
    const std::string srt = toolkit::Trim(Peer::BuildSRTContent(*window));
    if (c == &kAudio) {
      ASSERT_FALSE(window->btnPlay()->Enabled()) << "no audio is loaded yet";
    }
    std::string message;
    std::vector<Step> steps{Answering([&](Gtk::FileChooserDialog& d) {
      IntoSongs(d, *c, files);
      if (testing::Test::HasFatalFailure()) return;
      ChooseByName(d, c->chosen);
    })};
    if (c->save) steps.push_back(Message(message));
    const std::vector<int> answered =
        c->save ? std::vector<int>{Gtk::RESPONSE_ACCEPT, Gtk::RESPONSE_OK}
                : std::vector<int>{Gtk::RESPONSE_ACCEPT};
    EXPECT_EQ(Run(*c, std::move(steps)), answered);
    const std::string path = files.Songs() + "/" + c->chosen;
    if (c == &kAudio) {
      EXPECT_TRUE(window->btnPlay()->Enabled());
      EXPECT_EQ(window->lblAudioInfo()->Text(), "Loaded: tone.wav");
    } else if (c == &kLoadText) {
      EXPECT_EQ(window->txtLyrics()->Text(), "Verse one\nVerse two\n");
    } else {
      EXPECT_EQ(message, c->saved + path);
      const std::string expected =
          c == &kSaveText ? window->txtLyrics()->Text() : c == &kLRC ? lrc : srt;
      EXPECT_EQ(ReadBytes(path), expected);
    }

    // The dialog opens again where the file was chosen; Escape cancels it
    // and changes nothing.
    const std::string lyrics = window->txtLyrics()->Text();
    EXPECT_EQ(Run(*c, {Answering([&](Gtk::FileChooserDialog& d) {
                EXPECT_TRUE(Until([&] { return d.get_current_folder() == files.Songs(); },
                                  "the last chosen folder",
                                  [&] { return d.get_current_folder(); }));
                ASSERT_TRUE(xkit::Focus(d));
                xkit::Key("Escape");
                EXPECT_TRUE(xkit::WaitForResponse(d));
              })}),
              std::vector<int>{Gtk::RESPONSE_DELETE_EVENT});
    EXPECT_EQ(window->txtLyrics()->Text(), lyrics);
  }
}

TEST_F(FilesDialogs, ANameThatIsNotUtf8IsListedAndOpens) {
  Fixture files;
  EXPECT_EQ(Run(kAudio, {Answering([&](Gtk::FileChooserDialog& d) {
              IntoSongs(d, kAudio, files);
              if (testing::Test::HasFatalFailure()) return;
              ASSERT_TRUE(chooser::DoubleClickRow(d, kLatin1Shown));
              EXPECT_TRUE(xkit::WaitForResponse(d));
            })}),
            std::vector<int>{Gtk::RESPONSE_ACCEPT});
  EXPECT_TRUE(window->btnPlay()->Enabled());
  ASSERT_NE(Peer::AudioFile(*window), nullptr);
  EXPECT_EQ(Peer::AudioFile(*window)->NativePath(), files.Songs() + "/" + kLatin1Name);
  EXPECT_EQ(window->lblAudioInfo()->Text(), "Loaded: caf\xEF\xBF\xBD.wav");
}

// A dialog opens in the working directory until the user chooses a file in
// it; then it opens where that file is. Each dialog keeps its own folder.
TEST(FileDialogFolders, StartInTheWorkingDirectoryThenWhereTheUserChose) {
  EnsureProgramStarted();
  PassingFiles passing;
  TempDir work, other(Glib::get_home_dir());
  WriteBytes(other / "take.txt", "");
  const files_test::KeepsWorkingDirectory cwd;
  cwd.Enter(work.Path());

  // Shows the dialog; the user types `path` and Enter, or presses Escape.
  std::vector<std::string> folders;
  auto show = [&](toolkit::FolderItemDialog& dialog, const std::string& path) {
    xkit::DialogScript script({Answering([&](Gtk::FileChooserDialog& d) {
      Until([&] { return !d.get_current_folder().empty(); }, "a folder shown");
      folders.push_back(d.get_current_folder());
      ASSERT_TRUE(xkit::Focus(d));
      if (path.empty()) {
        xkit::Key("Escape");
        EXPECT_TRUE(xkit::WaitForResponse(d));
      } else {
        ChooseByName(d, path);
      }
    })});
    const toolkit::FolderItemRef file = dialog.ShowModal();
    return file != nullptr ? file->NativePath() : "<none>";
  };
  toolkit::OpenFileDialog open;
  open.Title = "Choose a Take";
  toolkit::SaveFileDialog save;
  save.Title = "Keep a Take";
  save.SuggestedFileName = "new.txt";
  EXPECT_EQ(show(open, ""), "<none>");
  EXPECT_EQ(show(open, Typed(other / "take.txt")), other / "take.txt");
  EXPECT_EQ(show(open, ""), "<none>");
  EXPECT_EQ(show(save, ""), "<none>");
  EXPECT_EQ(show(save, Typed(other / "kept.txt")), other / "kept.txt");
  EXPECT_EQ(show(save, ""), "<none>");
  EXPECT_EQ(folders, (std::vector<std::string>{work.Path(), work.Path(), other.Path(),
                                               work.Path(), work.Path(), other.Path()}));
}

}  // namespace
