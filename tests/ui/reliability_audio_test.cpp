// Broken and vanishing audio files on the real main window: each gives its
// message, loses nothing, and the window works on afterwards.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <gdk/gdkkeysyms.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "session_support.h"
#include "tests/common/files_support.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/folder_item.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/movie.h"
#include "toolkit/runtime.h"
#include "ui_support.h"
#include "win_main_test_peer.h"

using Peer = winMainTestPeer;
using namespace session_fixtures;

namespace {

std::string Fixture(const std::string& name) { return TempFolder() + "/reliability-" + name; }

void Truncate(const std::string& path, double fraction) {
  const auto size = std::filesystem::file_size(path);
  std::filesystem::resize_file(path, static_cast<std::uintmax_t>(size * fraction));
}

// A WAV whose RIFF and data sizes claim ten times the samples it holds.
void OverclaimWavData(const std::string& path) {
  std::fstream f(path, std::ios::in | std::ios::out | std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  const std::size_t data = bytes.find("data");
  ASSERT_NE(data, std::string::npos);
  std::uint32_t size = 0;
  std::memcpy(&size, bytes.data() + data + 4, 4);
  const std::uint32_t claimed = size * 10;
  const std::uint32_t riff = claimed + static_cast<std::uint32_t>(data);  // file size - 8
  f.seekp(4);
  f.write(reinterpret_cast<const char*>(&riff), 4);
  f.seekp(static_cast<std::streamoff>(data + 4));
  f.write(reinterpret_cast<const char*>(&claimed), 4);
}

// A reader stuck opening a FIFO blocks the whole test run. Past its grace
// time this opens the FIFO for writing now and then, which lets such a reader
// through (and then reach the end of the data), and notes that it had to.
class FifoUnblocker {
 public:
  explicit FifoUnblocker(std::string path) : path_(std::move(path)), thread_([this] { Run(); }) {}
  ~FifoUnblocker() {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      done_ = true;
    }
    wake_.notify_all();
    thread_.join();
  }
  bool Unblocked() const { return unblocked_; }

 private:
  void Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (wake_.wait_for(lock, std::chrono::seconds(5), [this] { return done_; })) return;
    while (!done_) {
      // Without a reader a non-blocking open for writing fails at once.
      const int fd = ::open(path_.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
      if (fd >= 0) {
        unblocked_ = true;
        ::close(fd);
      }
      wake_.wait_for(lock, std::chrono::milliseconds(100), [this] { return done_; });
    }
  }

  std::string path_;
  std::mutex mutex_;
  std::condition_variable wake_;
  bool done_ = false;
  std::atomic<bool> unblocked_{false};
  std::thread thread_;
};

bool MakeSocket(const std::string& path) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (fd < 0) return false;
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (path.size() >= sizeof address.sun_path) return false;
  std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
  const bool bound = ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);  // the socket file stays
  return bound;
}

class ReliabilityAudio : public testing::Test {
 protected:
  void SetUp() override {
    CloseAllWindows();
    w = MainWindow();
    good = Fixture("good.wav");
    WriteWavTone(good, 20.0);
    reports_before = toolkit::UnhandledExceptionReports();
  }
  void TearDown() override {
    EXPECT_EQ(toolkit::UnhandledExceptionReports(), reports_before);
    CloseAllWindows();
  }

  // Presses the button answering its dialogs in turn; the texts of the
  // message boxes it showed (file dialogs left out).
  std::vector<std::string> Press(DesktopCustomButton* button, std::vector<std::string> answers) {
    ui::DialogAnswerer answerer(std::move(answers));
    ui::PressButton(button, 20);
    std::vector<std::string> texts;
    for (const ui::SeenDialog& d : answerer.Seen()) {
      if (d.title != "Select Audio File") texts.push_back(d.text);
    }
    return texts;
  }
  std::vector<std::string> Load(const std::string& path) {
    return Press(w->btnLoadAudio(), {"file:" + path, "OK", "OK"});
  }
  std::vector<std::string> Play() { return Press(w->btnPlay(), {"OK", "OK"}); }
  // Loads the song that a case then breaks: where the case is met at Play, a
  // good copy written at `path`, else the good file; and stamps two lines.
  void LoadBeforeBreaking(const std::string& path, bool breaks_after_loading) {
    if (breaks_after_loading) WriteWavTone(path, 20.0);
    ASSERT_TRUE(Load(breaks_after_loading ? path : good).empty());
    Peer::SetStamps(*w, {0.0, 1.5}, {"One", "Two"});
  }
  void Space() {
    w->GtkWindow().unset_focus();
    ui::Key(w->GtkWindow(), GDK_KEY_space);
    ui::Pump(10);
  }
  void CheckStamps() {
    EXPECT_EQ(Peer::StampSeconds(*w).size(), Peer::StampTexts(*w).size());
    EXPECT_EQ(Peer::CurrentLine(*w), static_cast<std::int64_t>(Peer::StampSeconds(*w).size()));
  }

  std::shared_ptr<class winMain> w;
  std::string good;
  int reports_before = 0;
};

// Each broken file, met at Load Audio or at Play (it broke after loading):
// the message shown, the lyrics, stamps, label and loaded audio kept, and a
// good file loading, playing and stamping afterwards.
TEST_F(ReliabilityAudio, BrokenFilesGiveTheirMessageAndLoseNothing) {
  const std::string kUnsupported = "This audio format is not supported on your system.";
  struct Case {
    std::string name;
    std::function<bool(const std::string&)> make;  // false: the fixture can't be made here
    bool breaks_after_loading;                      // met by Play rather than by Load Audio
    std::function<std::vector<std::string>(const std::string&)> expected;
  };
  const std::vector<Case> cases = {
      {"deleted.wav",
       [](const std::string& p) { return std::remove(p.c_str()) == 0; }, true,
       [](const std::string& p) {
         return std::vector<std::string>{"Unable to restart audio: Cannot open \"" + p +
                                         "\": No such file or directory"};
       }},
      {"garbage.wav",
       [](const std::string& p) {
         std::string junk(64 * 1024, '\0');
         for (std::size_t i = 0; i < junk.size(); ++i) junk[i] = static_cast<char>((i * 7919u) >> 3);
         WriteTextFile(p, junk);
         return true;
       },
       true,
       [](const std::string&) {
         return std::vector<std::string>{"Unable to restart audio: Unsupported format"};
       }},
      {"emptied.wav", [](const std::string& p) { WriteTextFile(p, ""); return true; }, true,
       [](const std::string&) {
         return std::vector<std::string>{"Unable to restart audio: Unsupported format"};
       }},
      {"zero.wav", [](const std::string& p) { WriteTextFile(p, ""); return true; }, false,
       [&](const std::string&) { return std::vector<std::string>{kUnsupported}; }},
      {"no-audio-track.m4a", [](const std::string& p) { return WriteVideoOnly(p); }, false,
       [&](const std::string&) { return std::vector<std::string>{kUnsupported}; }},
      {"header-only.mp3",
       [](const std::string& p) {
         if (!EncodeTone(p, 4.0, "lamemp3enc")) return false;
         std::filesystem::resize_file(p, 3);
         return true;
       },
       false, [&](const std::string&) { return std::vector<std::string>{kUnsupported}; }},
  };

  w->txtLyrics()->SetText("One\nTwo\n\nThree\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Fixture(c.name);
    ASSERT_NO_FATAL_FAILURE(LoadBeforeBreaking(path, c.breaks_after_loading));
    const std::string label = w->lblAudioInfo()->Text();
    const toolkit::MovieRef movie = w->mpAudio()->Movie();
    ASSERT_TRUE(c.make(path)) << "the fixture could not be made";

    const auto shown = c.breaks_after_loading ? Play() : Load(path);
    EXPECT_EQ(shown, c.expected(path));
    EXPECT_FALSE(Peer::IsPlaying(*w));
    EXPECT_EQ(w->txtLyrics()->Text(), "One\nTwo\n\nThree\n");
    EXPECT_EQ(Peer::StampTexts(*w), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(w->lblAudioInfo()->Text(), label);
    if (!c.breaks_after_loading) {
      EXPECT_EQ(w->mpAudio()->Movie(), movie) << "the earlier audio stays loaded";
      EXPECT_EQ(Peer::AudioFile(*w)->NativePath(), good);
    }
    CheckStamps();

    // Usable afterwards: a good file loads, plays and stamps.
    ASSERT_TRUE(Load(good).empty());
    EXPECT_EQ(w->lblAudioInfo()->Text(), "Loaded: reliability-good.wav");
    EXPECT_TRUE(Play().empty());
    ASSERT_TRUE(Peer::IsPlaying(*w));
    Space();
    EXPECT_EQ(Peer::StampTexts(*w), (std::vector<std::string>{"One", "Two"}));
    EXPECT_GT(Peer::StampSeconds(*w).back(), 0.0);
    CheckStamps();
    Press(w->btnStop(), {});
  }
}

// A FIFO, a device or a socket in place of a song, chosen in the dialog or
// put in the loaded file's place before Play: the message comes at once, the
// window is not held up, and nothing is lost.
TEST_F(ReliabilityAudio, SpecialFilesAreRefusedWithoutBlocking) {
  struct Case {
    std::string name;
    std::function<bool(const std::string&)> make;
    bool breaks_after_loading;  // the loaded file is replaced, met by Play
  };
  const auto fifo = [](const std::string& p) { return ::mkfifo(p.c_str(), 0644) == 0; };
  const std::vector<Case> cases = {
      {"pipe.wav", fifo, false},
      {"replaced-by-pipe.wav",
       [&](const std::string& p) { return std::remove(p.c_str()) == 0 && fifo(p); }, true},
      {"link-to-pipe.wav",
       [&](const std::string& p) {
         return fifo(p + ".fifo") && ::symlink((p + ".fifo").c_str(), p.c_str()) == 0;
       },
       false},
      {"zero-device.wav",
       [](const std::string& p) { return ::symlink("/dev/zero", p.c_str()) == 0; }, false},
      {"socket.wav", [](const std::string& p) { return MakeSocket(p); }, false},
  };

  files_test::TempDir dir;
  w->txtLyrics()->SetText("One\nTwo\n\nThree\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = dir / c.name;
    ASSERT_NO_FATAL_FAILURE(LoadBeforeBreaking(path, c.breaks_after_loading));
    const std::string label = w->lblAudioInfo()->Text();
    const toolkit::MovieRef movie = w->mpAudio()->Movie();
    const std::string loaded = Peer::AudioFile(*w)->NativePath();
    ASSERT_TRUE(c.make(path)) << "the fixture could not be made: " << std::strerror(errno);

    std::vector<std::string> shown;
    const auto start = std::chrono::steady_clock::now();
    {
      FifoUnblocker unblocker(c.name.find("pipe") != std::string::npos ? path : "");
      shown = c.breaks_after_loading ? Play() : Load(path);
      EXPECT_FALSE(unblocker.Unblocked()) << "the program waited on the FIFO";
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_LT(seconds, 3.0);
    const std::string reason = "\"" + path + "\" is not a regular file.";
    EXPECT_EQ(shown, std::vector<std::string>{(c.breaks_after_loading
                                                   ? "Unable to restart audio: "
                                                   : "Failed to load audio file: ") +
                                              reason});
    EXPECT_FALSE(Peer::IsPlaying(*w));
    EXPECT_EQ(w->txtLyrics()->Text(), "One\nTwo\n\nThree\n");
    EXPECT_EQ(Peer::StampTexts(*w), (std::vector<std::string>{"One", "Two"}));
    EXPECT_EQ(w->lblAudioInfo()->Text(), label);
    EXPECT_EQ(w->mpAudio()->Movie(), movie) << "the earlier audio stays loaded";
    EXPECT_EQ(Peer::AudioFile(*w)->NativePath(), loaded);
    CheckStamps();

    // Usable afterwards: a good file loads, plays and stamps.
    ASSERT_TRUE(Load(good).empty());
    EXPECT_TRUE(Play().empty());
    ASSERT_TRUE(Peer::IsPlaying(*w));
    Space();
    EXPECT_EQ(Peer::StampTexts(*w), (std::vector<std::string>{"One", "Two"}));
    CheckStamps();
    Press(w->btnStop(), {});
  }
}

// Damaged files that still hold sound load and play as far as they go; the
// session runs and stamps; nothing crashes when the data runs out.
TEST_F(ReliabilityAudio, DamagedButPlayableFilesLoadAndPlay) {
  struct Case {
    std::string name;
    std::function<bool(const std::string&)> make;
  };
  const std::vector<Case> cases = {
      {"truncated.mp3",
       [](const std::string& p) {
         if (!EncodeTone(p, 4.0, "lamemp3enc")) return false;
         Truncate(p, 0.4);  // mid-frame, a second and a half of sound
         return true;
       }},
      {"overclaiming.wav",
       [](const std::string& p) {
         WriteWavTone(p, 1.0);
         OverclaimWavData(p);
         return true;
       }},
      {"truncated.wav",
       [](const std::string& p) {
         WriteWavTone(p, 4.0);
         Truncate(p, 0.3);
         return true;
       }},
  };
  w->txtLyrics()->SetText("One\nTwo\nThree\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string path = Fixture(c.name);
    ASSERT_TRUE(c.make(path)) << "the fixture could not be made";
    EXPECT_TRUE(Load(path).empty());
    const std::string name = std::filesystem::path(path).filename();
    EXPECT_EQ(w->lblAudioInfo()->Text(), "Loaded: " + name);
    EXPECT_TRUE(Play().empty());
    ASSERT_TRUE(Peer::IsPlaying(*w));
    // Past the end of the sound the session still runs.
    ui::Pump(1800);
    Space();
    Space();
    EXPECT_EQ(Peer::StampTexts(*w), (std::vector<std::string>{"One", "Two", "Three"}));
    EXPECT_GT(Peer::StampSeconds(*w)[1], 1.7);
    CheckStamps();
    Press(w->btnStop(), {});
    EXPECT_FALSE(Peer::IsPlaying(*w));
  }
}

}  // namespace
