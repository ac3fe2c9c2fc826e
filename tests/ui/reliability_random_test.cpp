// Random commands on the real main window: button presses, Space, typing and
// edits in the lyrics and the fields, dialogs answered at random, resizes.
// Whatever the order, the stamp list keeps its shape, nothing crashes or
// escapes a handler, and no saved file is left half-written.
//
// QUILL_RANDOM_SEED repeats a run; QUILL_RANDOM_STEPS makes it longer.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <glib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "session_support.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/folder_item.h"
#include "toolkit/runtime.h"
#include "ui_support.h"
#include "win_main_test_peer.h"

using Peer = winMainTestPeer;
namespace fs = std::filesystem;

namespace {

// Counts GTK's critical messages (failed checks inside GTK) while it lives;
// they are still written out. GTK logs in the structured form, which only the
// process's one writer function sees; it is installed on first use.
class GtkCriticals {
 public:
  GtkCriticals() {
    static std::once_flag once;
    std::call_once(once, [] { g_log_set_writer_func(&GtkCriticals::Write, nullptr, nullptr); });
    current_ = this;
  }
  ~GtkCriticals() { current_ = nullptr; }
  int Count() const { return count_; }
  const std::string& First() const { return first_; }

 private:
  static GLogWriterOutput Write(GLogLevelFlags level, const GLogField* fields, gsize n, gpointer data) {
    GtkCriticals* me = current_;
    if (me != nullptr && (level & G_LOG_LEVEL_CRITICAL) != 0) {
      std::string domain, message;
      for (gsize i = 0; i < n; ++i) {
        const std::string key = fields[i].key;
        const auto* value = static_cast<const char*>(fields[i].value);
        if (fields[i].length >= 0 || value == nullptr) continue;
        if (key == "GLIB_DOMAIN") domain = value;
        if (key == "MESSAGE") message = value;
      }
      if (domain == "Gtk" && me->count_++ == 0) me->first_ = message;
    }
    return g_log_writer_default(level, fields, n, data);
  }
  static inline std::atomic<GtkCriticals*> current_{nullptr};
  int count_ = 0;
  std::string first_;
};

// Ends the run, seed in hand, when one step takes far too long (a dialog
// nobody answers, a handler that never returns).
class Watchdog {
 public:
  Watchdog(std::uint64_t seed, int limit_seconds) : seed_(seed), limit_(limit_seconds) {
    thread_ = std::thread([this] {
      int still = 0;
      long last = -1;
      while (!done_) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const long step = step_;
        still = step == last ? still + 1 : 0;
        last = step;
        if (still > limit_ * 4) {
          std::fprintf(stderr, "random test stuck at step %ld (seed %llu)\n", step,
                       static_cast<unsigned long long>(seed_));
          std::abort();
        }
      }
    });
  }
  ~Watchdog() {
    done_ = true;
    thread_.join();
  }
  void Step(long step) { step_ = step; }

 private:
  std::uint64_t seed_;
  int limit_;
  std::atomic<long> step_{0};
  std::atomic<bool> done_{false};
  std::thread thread_;
};

class RandomSession {
 public:
  RandomSession(std::uint64_t seed, std::shared_ptr<class winMain> window)
      : random_(seed), w_(std::move(window)) {
    const std::string base = session_fixtures::TempFolder() + "/random-" + std::to_string(seed);
    fs::remove_all(base);
    fs::create_directories(base + "/saved");
    folder_ = base;
    session_fixtures::WriteWavTone(In("song.wav"), 30.0);
    session_fixtures::WriteTextFile(In("garbage.wav"), std::string(4096, '\x5A'));
    session_fixtures::WriteTextFile(In("zero.mp3"), "");
    session_fixtures::WriteTextFile(In("lyrics.txt"),
                                    "\xEF\xBB\xBF" "First line\r\nSecond line\r\n\r\n  Third  \rFourth\n");
    session_fixtures::WriteTextFile(In("latin1.txt"), "Caf\xE9 au lait\n");
    session_fixtures::WriteTextFile(In("empty.txt"), "");
  }

  const std::vector<std::string>& Messages() const { return messages_; }
  const std::string& Folder() const { return folder_; }

  // Each step's kind, for the report of slow steps.
  static constexpr const char* kKinds[] = {"command", "Space", "typing", "edit keys", "field",
                                          "resize", "right click", "pause", "song fault"};
  std::size_t last_kind = 0;
  std::string last_detail;

  void Step() {
    last_detail.clear();
    KeepTextsBounded();
    last_kind = Pick({14, 10, 12, 8, 6, 3, 2, 2, 2});
    switch (last_kind) {
      case 8: BreakOrMendTheSong(); break;
      case 0: PressCommand(); break;
      case 1: PressSpace(); break;
      case 2: TypeInLyrics(); break;
      case 3: EditKeys(); break;
      case 4: TypeInField(); break;
      case 5: Resize(); break;
      case 6: RightClickLyrics(); break;
      default: ui::Pump(static_cast<int>(Uniform(0, 120))); break;
    }
  }

  void CheckInvariants(long step) {
    const auto& seconds = Peer::StampSeconds(*w_);
    const auto& texts = Peer::StampTexts(*w_);
    ASSERT_EQ(seconds.size(), texts.size()) << "step " << step;
    ASSERT_EQ(Peer::CurrentLine(*w_), static_cast<std::int64_t>(seconds.size())) << "step " << step;
    for (std::size_t i = 0; i < seconds.size(); ++i) {
      ASSERT_TRUE(std::isfinite(seconds[i]) && seconds[i] >= 0.0) << "step " << step;
      if (i > 0) {
        ASSERT_GE(seconds[i], seconds[i - 1]) << "stamps keep their order, step " << step;
      }
      ASSERT_FALSE(texts[i].empty()) << "step " << step;
    }
    if (Peer::IsPlaying(*w_)) {
      ASSERT_NE(Peer::AudioFile(*w_), nullptr) << "step " << step;
    }
  }

 private:
  std::string In(const std::string& name) const { return folder_ + "/" + name; }

  std::uint64_t Uniform(std::uint64_t low, std::uint64_t high) {
    return std::uniform_int_distribution<std::uint64_t>(low, high)(random_);
  }
  std::size_t Pick(const std::vector<int>& weights) {
    std::discrete_distribution<std::size_t> d(weights.begin(), weights.end());
    return d(random_);
  }
  template <class T>
  const T& OneOf(const std::vector<T>& items) {
    return items[Uniform(0, items.size() - 1)];
  }

  // Whatever opens after the planned answers (notices, overwrite questions)
  // is answered at random too, so every dialog gets closed.
  std::vector<std::string> WithTail(std::vector<std::string> answers) {
    static const std::vector<std::string> tail = {"OK", "cancel", "Reset", "Cancel", "Replace"};
    for (int i = 0; i < 8; ++i) answers.push_back(OneOf(tail));
    return answers;
  }

  void Press(DesktopCustomButton* button, std::vector<std::string> answers) {
    last_detail = button->Caption() + " " + (answers.empty() ? "" : answers.front());
    ui::DialogAnswerer answerer(WithTail(std::move(answers)));
    ui::PressButton(button, 5);
    for (const ui::SeenDialog& d : answerer.Seen()) messages_.push_back(d.text);
  }

  std::string SavePath(const std::string& extension) {
    return folder_ + "/saved/out" + std::to_string(Uniform(0, 2)) + extension;
  }

  void PressCommand() {
    switch (Uniform(0, 9)) {
      case 0: {
        // A chooser is only ever handed a file that is there.
        std::vector<std::string> choices = {"cancel", "file:" + In("garbage.wav"), "file:" + In("zero.mp3")};
        if (fs::exists(In("song.wav"))) choices.insert(choices.end(), 2, "file:" + In("song.wav"));
        Press(w_->btnLoadAudio(), {OneOf(choices)});
        break;
      }
      case 1: Press(w_->btnPlay(), {}); break;
      case 2: Press(w_->btnStop(), {}); break;
      case 3:
        Press(w_->btnLoadText(), {OneOf<std::string>({"cancel", "file:" + In("lyrics.txt"),
                                                      "file:" + In("latin1.txt"),
                                                      "file:" + In("empty.txt")})});
        break;
      case 4:
        Press(w_->btnSaveLyricsText(), {OneOf<std::string>({"cancel", "file:" + SavePath(".txt")})});
        break;
      case 5: Press(w_->btnCopyLyricsText(), {}); break;
      case 6: Press(w_->btnGenerate(), {}); break;
      case 7: Press(w_->btnReset(), {OneOf<std::string>({"Reset", "Cancel"})}); break;
      case 8:
        Press(w_->btnExportLRC(), {OneOf<std::string>({"cancel", "file:" + SavePath(".lrc")})});
        break;
      default:
        Press(w_->btnExportSRT(), {OneOf<std::string>({"cancel", "file:" + SavePath(".srt")})});
        break;
    }
  }

  // Space with the window or the lyrics holding the focus; while a session
  // runs it stamps, and past the last line it says so in a message box.
  void PressSpace() {
    ui::DialogAnswerer answerer(WithTail({}));
    if (Uniform(0, 1) == 0) {
      w_->GtkWindow().unset_focus();
    } else {
      w_->txtLyrics()->GtkTextView().grab_focus();
    }
    ui::Key(w_->GtkWindow(), GDK_KEY_space);
    for (const ui::SeenDialog& d : answerer.Seen()) messages_.push_back(d.text);
  }

  std::string RandomText() {
    static const std::vector<std::string> pieces = {
        "a", "b", "la", " ", " ", "\n", "\n", "\n\n", "\t", "\xC3\xA9", "\xE2\x99\xAA", "Line", "x"};
    std::string text;
    const auto n = Uniform(1, 6);
    for (std::uint64_t i = 0; i < n; ++i) text += OneOf(pieces);
    return text;
  }

  void TypeInLyrics() {
    ui::DialogAnswerer answerer(WithTail({}));
    w_->txtLyrics()->GtkTextView().grab_focus();
    ui::Type(w_->GtkWindow(), RandomText());
    for (const ui::SeenDialog& d : answerer.Seen()) messages_.push_back(d.text);
  }

  void EditKeys() {
    struct Edit {
      unsigned key;
      unsigned modifiers;
    };
    static const std::vector<Edit> edits = {
        {GDK_KEY_BackSpace, 0}, {GDK_KEY_BackSpace, 0}, {GDK_KEY_Delete, 0},
        {GDK_KEY_Return, 0},    {GDK_KEY_Left, 0},      {GDK_KEY_Right, 0},
        {GDK_KEY_Up, 0},        {GDK_KEY_Down, 0},      {GDK_KEY_Home, 0},
        {GDK_KEY_End, 0},       {GDK_KEY_Left, GDK_SHIFT_MASK}, {GDK_KEY_Up, GDK_SHIFT_MASK},
        {GDK_KEY_a, GDK_CONTROL_MASK}, {GDK_KEY_z, GDK_CONTROL_MASK},
        {GDK_KEY_x, GDK_CONTROL_MASK}, {GDK_KEY_c, GDK_CONTROL_MASK},
        {GDK_KEY_v, GDK_CONTROL_MASK}};
    ui::DialogAnswerer answerer(WithTail({}));
    if (Uniform(0, 3) == 0) {
      TextField().GtkEntry().grab_focus();
    } else {
      w_->txtLyrics()->GtkTextView().grab_focus();
    }
    const auto n = Uniform(1, 4);
    for (std::uint64_t i = 0; i < n; ++i) {
      const Edit& e = OneOf(edits);
      ui::Key(w_->GtkWindow(), e.key, e.modifiers);
      // Each paste may double the text: bounded after every key, not only
      // after the step, or four pastes make it sixteen times the bound.
      KeepTextsBounded();
    }
    for (const ui::SeenDialog& d : answerer.Seen()) messages_.push_back(d.text);
  }

  // Copy Lyrics Text followed by pastes doubles the text again and again.
  // In a paragraph of a megabyte, GTK's entry and text view then take more
  // than a minute for one cursor key. A user would clear such text, and so
  // does the session. Long lyrics have a test of their own.
  void KeepTextsBounded() {
    constexpr std::size_t kMostLyrics = 64 * 1024;
    constexpr std::size_t kMostField = 4 * 1024;
    toolkit::DesktopTextArea& lyrics = *w_->txtLyrics();
    if (lyrics.Text().size() > kMostLyrics) {
      const std::string text = lyrics.Text();
      std::size_t keep = 1024;
      while (keep > 0 && (static_cast<unsigned char>(text[keep]) & 0xC0) == 0x80) --keep;
      lyrics.SetText(text.substr(0, keep));
    }
    for (toolkit::DesktopTextField* field : {w_->txtTitle(), w_->txtArtist(), w_->txtAlbum(),
                                             w_->txtAuthor()}) {
      if (field->Text().size() > kMostField) field->SetText("");
    }
  }

  toolkit::DesktopTextField& TextField() {
    toolkit::DesktopTextField* fields[] = {w_->txtTitle(), w_->txtArtist(), w_->txtAlbum(),
                                           w_->txtAuthor()};
    return *fields[Uniform(0, 3)];
  }

  void TypeInField() {
    ui::DialogAnswerer answerer(WithTail({}));
    TextField().GtkEntry().grab_focus();
    static const std::vector<std::string> words = {"Song", " ", "A/B: C?", "\xC3\xA9t\xC3\xA9", "]", "x"};
    ui::Type(w_->GtkWindow(), OneOf(words));
    for (const ui::SeenDialog& d : answerer.Seen()) messages_.push_back(d.text);
  }

  // The loaded song goes away, turns to junk or comes back, behind the
  // program's back, as files on a removable disk do.
  void BreakOrMendTheSong() {
    switch (Uniform(0, 2)) {
      case 0: fs::remove(In("song.wav")); break;
      case 1: session_fixtures::WriteTextFile(In("song.wav"), "not a song"); break;
      default: session_fixtures::WriteWavTone(In("song.wav"), 30.0); break;
    }
  }

  void Resize() {
    w_->GtkWindow().resize(static_cast<int>(Uniform(300, 1700)), static_cast<int>(Uniform(200, 1100)));
    ui::Pump(10);
  }

  void RightClickLyrics() {
    ui::DialogAnswerer answerer(WithTail({}));
    Gtk::TextView& view = w_->txtLyrics()->GtkTextView();
    ui::Click(view, static_cast<int>(Uniform(1, 200)), static_cast<int>(Uniform(1, 100)), 3);
    ui::Pump(5);
    for (const ui::SeenDialog& d : answerer.Seen()) messages_.push_back(d.text);
  }

  std::mt19937_64 random_;
  std::shared_ptr<class winMain> w_;
  std::string folder_;
  std::vector<std::string> messages_;
};

std::uint64_t EnvNumber(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

TEST(ReliabilityRandom, RandomCommandsKeepTheStampInvariants) {
  const std::uint64_t seed = EnvNumber("QUILL_RANDOM_SEED", std::random_device{}());
  const long steps = static_cast<long>(EnvNumber("QUILL_RANDOM_STEPS", 600));
  std::printf("random commands: seed %llu, %ld steps (QUILL_RANDOM_SEED=%llu repeats it)\n",
              static_cast<unsigned long long>(seed), steps, static_cast<unsigned long long>(seed));
  std::fflush(stdout);
  RecordProperty("seed", std::to_string(seed));

  CloseAllWindows();
  auto w = MainWindow();
  const int reports_before = toolkit::UnhandledExceptionReports();
  GtkCriticals criticals;
  RandomSession session(seed, w);
  Watchdog watchdog(seed, 60);
  const auto start = std::chrono::steady_clock::now();
  for (long step = 0; step < steps; ++step) {
    watchdog.Step(step);
    const auto step_start = std::chrono::steady_clock::now();
    session.Step();
    const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - step_start).count();
    if (took > 1.0) {
      std::printf("slow step %ld (%s %s): %.1f s, lyrics %zu bytes\n", step,
                  RandomSession::kKinds[session.last_kind], session.last_detail.c_str(), took,
                  w->txtLyrics()->Text().size());
      std::fflush(stdout);
    }
    session.CheckInvariants(step);
    if (HasFatalFailure()) break;
    ASSERT_TRUE(w->GtkWindow().get_visible()) << "the window closed at step " << step;
  }
  const double elapsed =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("random commands: %ld steps in %.1f s, %zu dialogs answered\n", steps, elapsed,
              session.Messages().size());

  EXPECT_EQ(toolkit::UnhandledExceptionReports(), reports_before);
  EXPECT_EQ(criticals.Count(), 0) << "GTK reported failed checks, the first: " << criticals.First();
  for (const std::string& text : session.Messages()) {
    EXPECT_EQ(text.find("An exception was not handled"), std::string::npos) << text;
  }
  // Saving is all or nothing: every saved file is whole and no temporary is
  // left beside them.
  for (const auto& entry : fs::directory_iterator(session.Folder() + "/saved")) {
    const std::string name = entry.path().filename();
    EXPECT_NE(name.front(), '.') << "a temporary was left behind: " << name;
    EXPECT_GT(fs::file_size(entry.path()), 0u) << name;
  }
  CloseAllWindows();
}

// The window made as small as it lets itself be, and back: every control
// keeps an allocation GTK can work with.
TEST(ReliabilityRandom, SmallestWindowKeepsGtkChecksQuiet) {
  CloseAllWindows();
  auto w = MainWindow();
  GtkCriticals criticals;
  for (const auto& [width, height] : std::vector<std::pair<int, int>>{{64, 64}, {300, 200}, {1100, 708}}) {
    w->GtkWindow().resize(width, height);
    ui::Pump(150);
    ui::Render(w->GtkWindow());
  }
  EXPECT_EQ(criticals.Count(), 0) << "the first: " << criticals.First();
  CloseAllWindows();
}

}  // namespace
