// The sync session on the real main window: loading audio, Play, Space,
// Stop, Reset, the highlight and the preview, with real playback.
#include <gtest/gtest.h>

#include <gdk/gdkkeysyms.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "custom_buttons/desktop_custom_button.h"
#include "program_fixture.h"
#include "responsiveness.h"
#include "session_support.h"
#include "toolkit/clock.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/folder_item.h"
#include "toolkit/runtime.h"
#include "toolkit/movie.h"
#include "ui_support.h"
#include "win_main_test_peer.h"

using Peer = winMainTestPeer;
using namespace session_fixtures;

namespace {

std::string Fixture(const std::string& name) { return TempFolder() + "/" + name; }

// The texts of the message boxes and questions seen, file dialogs left out.
std::vector<std::string> Messages(const ui::DialogAnswerer& answerer) {
  std::vector<std::string> texts;
  for (const ui::SeenDialog& d : answerer.Seen()) {
    if (d.title != "Select Audio File") texts.push_back(d.text);
  }
  return texts;
}

class SessionWindow : public testing::Test {
 protected:
  void SetUp() override {
    WriteWavTone(Fixture("song.wav"), 20.0);
    WriteWavTone(Fixture("other.wav"), 20.0, 660.0);
    WriteTextFile(Fixture("notes.mp3"), "Shopping list: eggs, milk.\n");
    w = MainWindow();
    ASSERT_NE(w->txtLyrics(), nullptr);
    // A settings file in the working folder would have filled two of them.
    for (toolkit::DesktopTextField* field : {w->txtTitle(), w->txtArtist(), w->txtAlbum(), w->txtAuthor()}) {
      field->SetText("");
    }
  }
  void TearDown() override {
    CheckInvariant();
    CloseAllWindows();
  }

  // Presses the button while a dialog answerer takes the dialogs it opens;
  // returns the texts of the dialogs seen.
  std::vector<std::string> PressAnswering(DesktopCustomButton* button,
                                          std::vector<std::string> answers) {
    ui::DialogAnswerer answerer(std::move(answers));
    ui::PressButton(button, 10);
    return Messages(answerer);
  }

  std::vector<std::string> LoadAudio(const std::string& path) {
    return PressAnswering(w->btnLoadAudio(), {"file:" + path, "OK"});
  }

  // Space with the window itself holding the focus.
  void SpaceInWindow() {
    w->GtkWindow().unset_focus();
    ui::Key(w->GtkWindow(), GDK_KEY_space);
  }
  // Space with the lyrics area holding the focus.
  void SpaceInLyrics() {
    w->txtLyrics()->GtkTextView().grab_focus();
    ui::Key(w->GtkWindow(), GDK_KEY_space);
  }

  std::string Lyrics() { return w->txtLyrics()->Text(); }
  void SetLyrics(const std::string& text) { w->txtLyrics()->SetText(text); }
  std::string Preview() { return w->txtPreview()->Text(); }
  std::int64_t SelStart() { return w->txtLyrics()->SelectionStart(); }
  std::int64_t SelLength() { return w->txtLyrics()->SelectionLength(); }
  std::string Selected() {
    auto buffer = w->txtLyrics()->GtkTextView().get_buffer();
    Gtk::TextIter a, b;
    buffer->get_selection_bounds(a, b);
    return buffer->get_text(a, b);
  }
  bool AudioPlaying() {
    toolkit::MovieRef movie = w->mpAudio()->Movie();
    return movie && movie->IsPlaying();
  }
  std::vector<std::string> Texts() { return Peer::StampTexts(*w); }
  std::vector<double> Seconds() { return Peer::StampSeconds(*w); }

  void CheckInvariant() {
    if (!w) return;
    EXPECT_EQ(Peer::StampSeconds(*w).size(), Peer::StampTexts(*w).size());
    EXPECT_EQ(Peer::CurrentLine(*w), static_cast<std::int64_t>(Peer::StampSeconds(*w).size()));
  }

  // Load song.wav and start a session over the given lyrics.
  void StartSession(const std::string& lyrics) {
    SetLyrics(lyrics);
    ASSERT_TRUE(LoadAudio(Fixture("song.wav")).empty());
    ASSERT_TRUE(w->btnPlay()->Enabled());
    ui::PressButton(w->btnPlay(), 10);
    ASSERT_TRUE(Peer::IsPlaying(*w));
  }

  std::shared_ptr<class winMain> w;
};

TEST_F(SessionWindow, FreshWindowHasNoAudioAndSpaceTypes) {
  EXPECT_EQ(Peer::AudioFile(*w), nullptr);
  EXPECT_EQ(Peer::LoadedMovie(*w), nullptr);
  EXPECT_FALSE(Peer::IsPlaying(*w));
  EXPECT_EQ(Peer::StartTicks(*w), 0u);
  EXPECT_EQ(Peer::ElapsedSeconds(*w), 0.0);
  EXPECT_EQ(Peer::CurrentLine(*w), 0);
  EXPECT_TRUE(Seconds().empty());
  EXPECT_EQ(w->lblAudioInfo()->Text(), "No audio file loaded");
  EXPECT_FALSE(w->btnPlay()->Enabled());
  EXPECT_FALSE(w->btnStop()->Enabled());

  // The buttons are disabled; the guard still answers a Play that gets through.
  {
    ui::DialogAnswerer answerer({"OK"});
    w->btnPlay_Pressed(w->btnPlay());
    EXPECT_EQ(answerer.Texts(), std::vector<std::string>{"Please load an audio file before playing."});
  }
  EXPECT_FALSE(Peer::IsPlaying(*w));

  SetLyrics("One");
  w->txtLyrics()->SetSelectionStart(3);
  SpaceInLyrics();
  EXPECT_EQ(Lyrics(), "One ");
  EXPECT_FALSE(w->Event_KeyDown(" "));
  EXPECT_TRUE(Seconds().empty());
}

TEST_F(SessionWindow, LoadAudioOutcomes) {
  const std::string missing = Fixture("missing.wav");
  std::remove(missing.c_str());
  // Cancelled, then a text file in disguise: nothing changes.
  EXPECT_TRUE(PressAnswering(w->btnLoadAudio(), {"cancel"}).empty());
  EXPECT_EQ(PressAnswering(w->btnLoadAudio(), {"file:" + Fixture("notes.mp3"), "OK"}),
            std::vector<std::string>{"This audio format is not supported on your system."});
  EXPECT_EQ(Peer::AudioFile(*w), nullptr);
  EXPECT_FALSE(w->btnPlay()->Enabled());
  EXPECT_EQ(w->lblAudioInfo()->Text(), "No audio file loaded");

  // A good file: the player holds it, the label names it without its folder.
  Peer::SetStamps(*w, {1.0}, {"kept"});
  EXPECT_TRUE(LoadAudio(Fixture("song.wav")).empty());
  ASSERT_NE(Peer::AudioFile(*w), nullptr);
  EXPECT_EQ(Peer::AudioFile(*w)->NativePath(), Fixture("song.wav"));
  EXPECT_EQ(Peer::LoadedMovie(*w), w->mpAudio()->Movie());
  EXPECT_NE(w->mpAudio()->Movie(), nullptr);
  EXPECT_EQ(w->lblAudioInfo()->Text(), "Loaded: song.wav");
  EXPECT_TRUE(w->btnPlay()->Enabled());
  EXPECT_TRUE(w->btnStop()->Enabled());
  EXPECT_EQ(Texts(), std::vector<std::string>{"kept"}) << "loading leaves the stamps";

  // A bad file after a good one leaves the good one loaded.
  const toolkit::MovieRef good = w->mpAudio()->Movie();
  EXPECT_EQ(PressAnswering(w->btnLoadAudio(), {"file:" + Fixture("notes.mp3"), "OK"}),
            std::vector<std::string>{"This audio format is not supported on your system."});
  EXPECT_EQ(w->mpAudio()->Movie(), good);
  EXPECT_EQ(w->lblAudioInfo()->Text(), "Loaded: song.wav");

  // A file that is gone by the time it is opened (a link to nowhere).
  const std::string dangling = Fixture("dangling.wav");
  std::remove(dangling.c_str());
  ASSERT_EQ(symlink(missing.c_str(), dangling.c_str()), 0);
  EXPECT_EQ(PressAnswering(w->btnLoadAudio(), {"file:" + dangling, "OK"}),
            std::vector<std::string>{"Failed to load audio file: Cannot open \"" + dangling +
                                     "\": No such file or directory"});
  EXPECT_EQ(w->mpAudio()->Movie(), good);
  EXPECT_EQ(Peer::AudioFile(*w)->NativePath(), Fixture("song.wav"));
}

TEST_F(SessionWindow, PlayStampsSpaceStampsStopKeeps) {
  SetLyrics("\n  One  \nTwo\n\n Three");
  EXPECT_TRUE(LoadAudio(Fixture("song.wav")).empty());
  const std::string before_play = Preview();

  const double clicked = toolkit::Microseconds();
  ui::PressButton(w->btnPlay(), 10);
  // Play: the first non-blank line at 0.0, highlighted whole, the window
  // holding the focus, the sound running.
  EXPECT_TRUE(Peer::IsPlaying(*w));
  EXPECT_EQ(Seconds(), std::vector<double>{0.0});
  EXPECT_EQ(Texts(), std::vector<std::string>{"One"});
  EXPECT_EQ(Peer::CurrentLine(*w), 1);
  EXPECT_EQ(SelStart(), 1);
  EXPECT_EQ(SelLength(), 7);
  EXPECT_EQ(Selected(), "  One  ");
  EXPECT_EQ(w->GtkWindow().get_focus(), nullptr);
  EXPECT_EQ(w->btnPlay()->Caption(), "Play");
  EXPECT_TRUE(AudioPlaying());
  EXPECT_GE(static_cast<double>(Peer::StartTicks(*w)), clicked - 1.0);
  EXPECT_EQ(Preview(), "[00:00.00]One\n[00:00.00]Two\n[00:00.00]Three");
  EXPECT_NE(Preview(), before_play);

  // Space in the window, a little later: Two, at the clock's time.
  ui::Pump(300);
  const double lo = (toolkit::Microseconds() - static_cast<double>(Peer::StartTicks(*w))) / 1e6;
  ui::Key(w->GtkWindow(), GDK_KEY_space);
  const double hi = (toolkit::Microseconds() - static_cast<double>(Peer::StartTicks(*w))) / 1e6;
  ASSERT_EQ(Texts(), (std::vector<std::string>{"One", "Two"}));
  EXPECT_GE(Seconds()[1], lo);
  EXPECT_LE(Seconds()[1], hi);
  EXPECT_GT(Seconds()[1], 0.25);
  EXPECT_EQ(Selected(), "Two");
  EXPECT_NE(Preview().find("]Two"), std::string::npos);
  EXPECT_EQ(Preview().find("[00:00.00]Two"), std::string::npos);

  // The sound plays along with the clock.
  const double position = w->mpAudio()->Movie()->PositionSeconds();
  const double clock = (toolkit::Microseconds() - static_cast<double>(Peer::StartTicks(*w))) / 1e6;
  EXPECT_NEAR(position, clock, 0.05);

  // Space in the lyrics area: Three, stamped once and not typed.
  SpaceInLyrics();
  EXPECT_EQ(Texts(), (std::vector<std::string>{"One", "Two", "Three"}));
  EXPECT_EQ(Selected(), " Three");
  EXPECT_EQ(Lyrics(), "\n  One  \nTwo\n\n Three");

  // Every line stamped: the message at each press, nothing appended.
  {
    ui::DialogAnswerer answerer({"OK", "OK"});
    SpaceInWindow();
    SpaceInLyrics();
    EXPECT_EQ(answerer.Texts(), (std::vector<std::string>{"All lyric lines are already timestamped.",
                                                          "All lyric lines are already timestamped."}));
  }
  EXPECT_EQ(Seconds().size(), 3u);
  EXPECT_EQ(Lyrics(), "\n  One  \nTwo\n\n Three");

  // Other keys are typed as usual during a session.
  w->txtLyrics()->SetSelectionStart(0);
  ui::Key(w->GtkWindow(), GDK_KEY_x);
  EXPECT_EQ(Lyrics(), "x\n  One  \nTwo\n\n Three");
  EXPECT_FALSE(w->Event_KeyDown("  "));
  EXPECT_FALSE(w->Event_KeyDown("\t"));
  EXPECT_EQ(Seconds().size(), 3u);

  // Stop: silence, highlight gone, stamps kept, Space types again.
  ui::PressButton(w->btnStop(), 10);
  EXPECT_FALSE(Peer::IsPlaying(*w));
  EXPECT_EQ(Peer::StartTicks(*w), 0u);
  EXPECT_FALSE(AudioPlaying());
  EXPECT_EQ(SelLength(), 0);
  EXPECT_EQ(Texts().size(), 3u);
  EXPECT_EQ(Peer::CurrentPlaybackSeconds(*w), 0.0);
  w->txtLyrics()->SetSelectionStart(1);
  SpaceInLyrics();
  EXPECT_EQ(Lyrics(), "x \n  One  \nTwo\n\n Three");
  EXPECT_EQ(Texts().size(), 3u);
  // Stop again, outside a session: only the highlight is touched.
  ui::PressButton(w->btnStop(), 10);
  EXPECT_EQ(Texts().size(), 3u);
}

TEST_F(SessionWindow, PlayDuringSessionStartsAfresh) {
  StartSession("One\nTwo\nThree");
  SpaceInWindow();
  SpaceInWindow();
  ASSERT_EQ(Texts().size(), 3u);
  const toolkit::MovieRef first = w->mpAudio()->Movie();
  ui::Pump(400);

  ui::PressButton(w->btnPlay(), 10);
  EXPECT_TRUE(Peer::IsPlaying(*w));
  EXPECT_EQ(Texts(), std::vector<std::string>{"One"});
  EXPECT_EQ(Seconds(), std::vector<double>{0.0});
  EXPECT_NE(w->mpAudio()->Movie(), first);
  EXPECT_EQ(Peer::LoadedMovie(*w), w->mpAudio()->Movie());
  EXPECT_FALSE(first->IsPlaying());
  EXPECT_LT(w->mpAudio()->Movie()->PositionSeconds(), 0.2) << "the audio restarts";
  EXPECT_LT(Peer::CurrentPlaybackSeconds(*w), 0.2) << "the clock restarts";
  EXPECT_EQ(Selected(), "One");

  // Empty lyrics: a session without stamps; Space is consumed, silently.
  SetLyrics("\n  \n");
  ui::PressButton(w->btnPlay(), 10);
  EXPECT_TRUE(Peer::IsPlaying(*w));
  EXPECT_TRUE(Texts().empty());
  EXPECT_EQ(SelLength(), 0);
  EXPECT_EQ(Preview(), "");
  SpaceInLyrics();
  EXPECT_EQ(Lyrics(), "\n  \n");
  EXPECT_TRUE(Texts().empty());
}

TEST_F(SessionWindow, FailingReopenLeavesEverything) {
  const std::string path = Fixture("fragile.wav");
  WriteWavTone(path, 20.0);
  SetLyrics("One\nTwo");
  ASSERT_TRUE(LoadAudio(path).empty());

  // Loaded, the file gone: the message, nothing changes.
  std::remove(path.c_str());
  Peer::SetStamps(*w, {2.0}, {"Two"});
  EXPECT_EQ(PressAnswering(w->btnPlay(), {"OK"}),
            std::vector<std::string>{"Unable to restart audio: Cannot open \"" + path +
                                     "\": No such file or directory"});
  EXPECT_FALSE(Peer::IsPlaying(*w));
  EXPECT_EQ(Texts(), std::vector<std::string>{"Two"});

  // Running, the file turned into text: the session runs on, the player stops.
  WriteWavTone(path, 20.0);
  ui::PressButton(w->btnPlay(), 10);
  ASSERT_TRUE(Peer::IsPlaying(*w));
  SpaceInWindow();
  const auto stamps = Seconds();
  const std::uint64_t origin = Peer::StartTicks(*w);
  WriteTextFile(path, "not audio any more");
  EXPECT_EQ(PressAnswering(w->btnPlay(), {"OK"}),
            std::vector<std::string>{"Unable to restart audio: Unsupported format"});
  EXPECT_TRUE(Peer::IsPlaying(*w));
  EXPECT_EQ(Peer::StartTicks(*w), origin);
  EXPECT_EQ(Seconds(), stamps);
  EXPECT_FALSE(AudioPlaying());
  // Space still stamps with the old origin (here: all lines are done).
  {
    ui::DialogAnswerer answerer({"OK"});
    SpaceInWindow();
    EXPECT_EQ(answerer.Texts(),
              std::vector<std::string>{"All lyric lines are already timestamped."});
  }
}

TEST_F(SessionWindow, ResetConfirmedAndCancelled) {
  StartSession("One\nTwo\nThree");
  SpaceInWindow();
  const auto stamps = Seconds();

  // Cancelled: the session and the sound run on.
  {
    ui::DialogAnswerer answerer({"Cancel"});
    ui::PressButton(w->btnReset(), 10);
    ASSERT_EQ(answerer.Seen().size(), 1u);
    EXPECT_EQ(answerer.Seen()[0].text, "Reset all timestamps?");
    EXPECT_EQ(answerer.Seen()[0].secondary, "This will clear all recorded timings and highlights.");
    EXPECT_EQ(answerer.Seen()[0].buttons, (std::vector<std::string>{"Cancel", "Reset"}));
  }
  EXPECT_TRUE(Peer::IsPlaying(*w));
  EXPECT_TRUE(AudioPlaying());
  EXPECT_EQ(Seconds(), stamps);
  EXPECT_EQ(Selected(), "Two");

  // Confirmed: the sound stops, the stamps go, nothing is stamped anew.
  EXPECT_EQ(PressAnswering(w->btnReset(), {"Reset"}),
            std::vector<std::string>{"Reset all timestamps?"});
  EXPECT_FALSE(Peer::IsPlaying(*w));
  EXPECT_FALSE(AudioPlaying());
  EXPECT_TRUE(Seconds().empty());
  EXPECT_EQ(Peer::CurrentLine(*w), 0);
  EXPECT_EQ(SelLength(), 0);
  EXPECT_EQ(Preview(), "[00:00.00]One\n[00:00.00]Two\n[00:00.00]Three");
  // The audio stays loaded.
  EXPECT_TRUE(w->btnPlay()->Enabled());
  EXPECT_NE(w->mpAudio()->Movie(), nullptr);
}

TEST_F(SessionWindow, LoadAudioDuringSession) {
  StartSession("One\nTwo\nThree");
  SpaceInWindow();
  const auto stamps = Seconds();

  // Cancelled or unplayable: the session runs on.
  EXPECT_TRUE(PressAnswering(w->btnLoadAudio(), {"cancel"}).empty());
  EXPECT_EQ(PressAnswering(w->btnLoadAudio(), {"file:" + Fixture("notes.mp3"), "OK"}),
            std::vector<std::string>{"This audio format is not supported on your system."});
  EXPECT_TRUE(Peer::IsPlaying(*w));
  EXPECT_TRUE(AudioPlaying());

  // Another file: the session ends, its stamps stay.
  const toolkit::MovieRef old_movie = w->mpAudio()->Movie();
  EXPECT_TRUE(LoadAudio(Fixture("other.wav")).empty());
  EXPECT_FALSE(Peer::IsPlaying(*w));
  EXPECT_FALSE(old_movie->IsPlaying());
  EXPECT_FALSE(AudioPlaying());
  EXPECT_EQ(Seconds(), stamps);
  EXPECT_EQ(SelLength(), 0);
  EXPECT_EQ(w->lblAudioInfo()->Text(), "Loaded: other.wav");
  EXPECT_EQ(Peer::AudioFile(*w)->NativePath(), Fixture("other.wav"));
  // The next Play clears them.
  ui::PressButton(w->btnPlay(), 10);
  EXPECT_EQ(Texts(), std::vector<std::string>{"One"});
}

TEST_F(SessionWindow, ClosingDuringSessionStopsTheSound) {
  StartSession("One\nTwo");
  const toolkit::MovieRef movie = w->mpAudio()->Movie();
  ASSERT_TRUE(movie->IsPlaying());
  w->Close();
  ui::Pump(20);
  EXPECT_FALSE(movie->IsPlaying());
  EXPECT_FALSE(Peer::IsPlaying(*w));
  EXPECT_TRUE(toolkit::QuitRequested());
  EXPECT_EQ(toolkit::QuitCode(), 0);
}

TEST_F(SessionWindow, PreviewRefreshesOnlyWhenItShould) {
  SetLyrics("One\nTwo");
  EXPECT_EQ(Preview(), "");
  // Edits do not refresh it; Generate Preview does, with or without audio.
  w->txtTitle()->SetText("Song");
  SetLyrics("One\nTwo\nThree");
  ui::Pump(20);
  EXPECT_EQ(Preview(), "");
  ui::PressButton(w->btnGenerate(), 10);
  EXPECT_EQ(Preview(), "[ti:Song]\n\n[00:00.00]One\n[00:00.00]Two\n[00:00.00]Three");

  ASSERT_TRUE(LoadAudio(Fixture("song.wav")).empty());
  ui::PressButton(w->btnPlay(), 10);
  EXPECT_EQ(Preview(), "[ti:Song]\n\n[00:00.00]One\n[00:00.00]Two\n[00:00.00]Three");
  SpaceInWindow();
  const std::string after_stamp = Preview();
  EXPECT_EQ(after_stamp, Peer::BuildLRCContent(*w));
  EXPECT_EQ(after_stamp.find("[00:00.00]Two"), std::string::npos);

  w->txtArtist()->SetText("Someone");
  SetLyrics("One\nTwo\nThree\nFour");
  ui::Pump(20);
  EXPECT_EQ(Preview(), after_stamp);
  ui::PressButton(w->btnStop(), 10);
  EXPECT_EQ(Preview(), after_stamp) << "Stop does not refresh";
  PressAnswering(w->btnReset(), {"Reset"});
  EXPECT_EQ(Preview(), "[ti:Song]\n[ar:Someone]\n\n[00:00.00]One\n[00:00.00]Two\n"
                       "[00:00.00]Three\n[00:00.00]Four");
}

TEST_F(SessionWindow, WorkedExamplesOnTheWindow) {
  w->txtTitle()->SetText("  Sample Song");
  w->txtArtist()->SetText("Sample Artist");
  w->txtAlbum()->SetText("");
  w->txtAuthor()->SetText("Sample Author");
  SetLyrics("Morning comes across the hill\n\n  We walk the river road\nEvening light is falling");
  Peer::SetStamps(*w, {0.0, 65.3}, {"Morning comes across the hill", "We walk the river road"});
  EXPECT_EQ(Peer::BuildLRCContent(*w),
            "[ti:Sample Song]\n[ar:Sample Artist]\n[au:Sample Author]\n\n"
            "[00:00.00]Morning comes across the hill\n[01:05.30]We walk the river road\n"
            "[00:00.00]Evening light is falling");
  ui::PressButton(w->btnGenerate(), 10);
  EXPECT_EQ(Preview(), Peer::BuildLRCContent(*w));

  Peer::SetStamps(*w, {5.25, 0.0, 2.5}, {"Third line", "First line", "Second line"});
  EXPECT_EQ(Peer::BuildSRTContent(*w),
            "1\n00:00:00,000 --> 00:00:02,500\nFirst line\n\n"
            "2\n00:00:02,500 --> 00:00:05,250\nSecond line\n\n"
            "3\n00:00:05,250 --> 00:00:08,250\nThird line\n");
  // The stamp list itself stays in stamping order.
  EXPECT_EQ(Texts().front(), "Third line");
}

TEST_F(SessionWindow, HighlightCountsCharactersOnTheLyricsArea) {
  const struct {
    std::string text;
    std::int64_t index;
    std::string selected;  // empty: no highlight
  } cases[] = {
      {"  Hello  \n\n   \nWorld", 0, "  Hello  "},
      {"  Hello  \n\n   \nWorld", 1, "World"},
      {"  Hello  \n\n   \nWorld", 2, ""},
      {"La\nLa", 1, "La"},
      {"Café ünd\n夜の歌\n\n🎵 la 🎶\nEnd", 2, "🎵 la 🎶"},
      {"Café ünd\n夜の歌\n\n🎵 la 🎶\nEnd", 3, "End"},
      {"Ça\r\n日本\r\n👍 ok", 2, "👍 ok"},
      {"", 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text + " #" + std::to_string(c.index));
    SetLyrics(c.text);
    w->txtLyrics()->SetSelectionStart(0);
    w->txtLyrics()->SetSelectionLength(1);
    Peer::HighlightUpcomingLine(*w, c.index);
    EXPECT_EQ(Selected(), c.selected);
    if (c.index == 1 && c.text == "La\nLa") {
      EXPECT_EQ(SelStart(), 3);
    }
  }
  // A session over accented and CJK lyrics highlights each stamped line.
  StartSession("Première ligne\n第二行\n🎶 tercera");
  EXPECT_EQ(Selected(), "Première ligne");
  SpaceInWindow();
  EXPECT_EQ(Selected(), "第二行");
  SpaceInLyrics();
  EXPECT_EQ(Selected(), "🎶 tercera");
}

// Any order of commands keeps the two stamp arrays and mCurrentLine equal.
TEST_F(SessionWindow, InvariantHoldsAcrossCommandSequences) {
  SetLyrics("a\nb\n\nc\nd\ne");
  ASSERT_TRUE(LoadAudio(Fixture("song.wav")).empty());
  unsigned seed = 12345;
  auto next = [&seed] {
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) % 10;
  };
  for (int step = 0; step < 60; ++step) {
    const unsigned command = next();
    SCOPED_TRACE("step " + std::to_string(step) + " command " + std::to_string(command));
    ui::DialogAnswerer answerer({"OK", "OK"});
    switch (command) {
      case 0: ui::PressButton(w->btnPlay(), 10); break;
      case 1: case 2: SpaceInWindow(); break;
      case 3: SpaceInLyrics(); break;
      case 4: ui::PressButton(w->btnStop(), 10); break;
      case 5: PressAnswering(w->btnReset(), {"Reset"}); break;
      case 6: PressAnswering(w->btnReset(), {"Cancel"}); break;
      case 7: LoadAudio(Fixture(step % 2 ? "song.wav" : "notes.mp3")); break;
      case 8: SetLyrics(step % 3 ? "a\nb\n\nc\nd\ne" : "x"); break;
      case 9: ui::PressButton(w->btnGenerate(), 10); break;
    }
    CheckInvariant();
    if (!Peer::IsPlaying(*w)) {
      EXPECT_EQ(Peer::StartTicks(*w), 0u);
    }
  }
}

TEST_F(SessionWindow, ResetConfirmedInEveryState) {
  SetLyrics("One\nTwo");
  // No audio, and Loaded: the stamps go, the state stays.
  for (int state = 0; state < 2; ++state) {
    SCOPED_TRACE(state == 0 ? "No audio" : "Loaded");
    if (state == 1) {
      ASSERT_TRUE(LoadAudio(Fixture("song.wav")).empty());
    }
    Peer::SetStamps(*w, {0.0, 1.5}, {"One", "Two"});
    Peer::HighlightUpcomingLine(*w, 1);
    EXPECT_EQ(PressAnswering(w->btnReset(), {"Reset"}),
              std::vector<std::string>{"Reset all timestamps?"});
    EXPECT_TRUE(Seconds().empty());
    EXPECT_EQ(Peer::CurrentLine(*w), 0);
    EXPECT_EQ(SelLength(), 0);
    EXPECT_FALSE(Peer::IsPlaying(*w));
    EXPECT_EQ(Peer::AudioFile(*w) != nullptr, state == 1);
    EXPECT_EQ(Preview(), "[00:00.00]One\n[00:00.00]Two");
  }
}

TEST_F(SessionWindow, SessionOutlivesTheAudio) {
  WriteWavTone(Fixture("short.wav"), 0.5);
  SetLyrics("One\nTwo");
  ASSERT_TRUE(LoadAudio(Fixture("short.wav")).empty());
  ui::PressButton(w->btnPlay(), 10);
  ui::Pump(900);
  EXPECT_TRUE(Peer::IsPlaying(*w));
  SpaceInWindow();
  ASSERT_EQ(Seconds().size(), 2u);
  EXPECT_GT(Seconds()[1], 0.85) << "stamped by the clock, past the audio's end";
}

TEST_F(SessionWindow, PlaybackClockCountsFromItsOrigin) {
  // Not running, or no origin: the base seconds, 0.0.
  Peer::SetClock(*w, false, 5000000);
  EXPECT_EQ(Peer::CurrentPlaybackSeconds(*w), 0.0);
  Peer::SetClock(*w, true, 0);
  EXPECT_EQ(Peer::CurrentPlaybackSeconds(*w), 0.0);
  // An origin 1.234567 s back reads 1.234567 s (and a little more).
  const auto origin = static_cast<std::uint64_t>(toolkit::Microseconds()) - 1234567u;
  Peer::SetClock(*w, true, origin);
  const double seconds = Peer::CurrentPlaybackSeconds(*w);
  EXPECT_GE(seconds, 1.234567);
  EXPECT_LT(seconds, 1.24);
  Peer::SetClock(*w, false, 0);
}

// How late the sound starts after Play: the session clock's elapsed time
// minus the position GStreamer reports, 1 s and 5 s after Play, with a WAV
// and an MP3. QUILL_OFFSET_PLAYS sets the plays per file (10 for the full
// measurement; the default keeps the suite short).
TEST_F(SessionWindow, SoundStartsWithTheSessionClock) {
  const char* env = std::getenv("QUILL_OFFSET_PLAYS");
  const int plays = env != nullptr ? std::max(1, std::atoi(env)) : 2;
  WriteWavTone(Fixture("offset.wav"), 7.0);
  ASSERT_TRUE(EncodeTone(Fixture("offset.mp3"), 7.0, "lamemp3enc"));
  SetLyrics("One\nTwo");
  for (const char* name : {"offset.wav", "offset.mp3"}) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(LoadAudio(Fixture(name)).empty());
    std::vector<double> offsets[2];
    for (int i = 0; i < plays; ++i) {
      ui::PressButton(w->btnPlay(), 10);
      ASSERT_TRUE(Peer::IsPlaying(*w));
      const double origin = static_cast<double>(Peer::StartTicks(*w));
      const toolkit::MovieRef movie = w->mpAudio()->Movie();
      const double marks[2] = {1.0, 5.0};
      for (int m = 0; m < 2; ++m) {
        while (toolkit::Microseconds() - origin < marks[m] * 1e6) ui::Pump(1);
        const double before = toolkit::Microseconds();
        const double position = movie->PositionSeconds();
        const double after = toolkit::Microseconds();
        const double elapsed = ((before + after) / 2 - origin) / 1e6;
        offsets[m].push_back((elapsed - position) * 1000.0);
      }
      ui::PressButton(w->btnStop(), 10);
    }
    for (int m = 0; m < 2; ++m) {
      std::vector<double>& v = offsets[m];
      std::sort(v.begin(), v.end());
      const double median =
          v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
      std::printf("%s: sound-start offset %d s after Play: median %.3f ms, min %.3f, max %.3f "
                  "(%zu plays)\n",
                  name, m == 0 ? 1 : 5, median, v.front(), v.back(), v.size());
      // Every millisecond here shifts every stamp.
      EXPECT_LT(std::abs(median), 10.0);
    }
  }
}

// A Space press rebuilds the line list twice and the whole LRC text: with
// long lyrics it must stay well under the time between two taps. Timed is
// the window's own handling of the key; GTK lays out the new preview text
// afterwards, on its own time.
TEST_F(SessionWindow, SpacePressStaysFastWithLongLyrics) {
  ASSERT_TRUE(LoadAudio(Fixture("song.wav")).empty());
  const int sizes[3] = {100, 1000, 10000};
  double medians[3] = {};
  for (int s = 0; s < 3; ++s) {
    std::string lyrics;
    for (int i = 0; i < sizes[s]; ++i) lyrics += "Line " + std::to_string(i) + " of the song\n";
    SetLyrics(lyrics);
    ui::PressButton(w->btnPlay(), 10);
    const int stamped_first = std::min(sizes[s] / 2, 50);
    for (int i = 0; i < stamped_first; ++i) ASSERT_TRUE(w->Event_KeyDown(" "));
    // Processor time: on a busy machine the wall-clock time also holds the
    // time other programs had the processor.
    std::vector<double> took;
    for (int i = 0; i < 15; ++i) {
      const double before = ui::ThreadCpuMs();
      ASSERT_TRUE(w->Event_KeyDown(" "));
      took.push_back(ui::ThreadCpuMs() - before);
      ui::Pump(0);
    }
    std::sort(took.begin(), took.end());
    medians[s] = took[took.size() / 2];
    std::printf("Space press, %d lines: median %.2f ms, min %.2f, max %.2f\n", sizes[s],
                medians[s], took.front(), took.back());
    EXPECT_EQ(Peer::CurrentLine(*w), stamped_first + 16);
    EXPECT_EQ(Texts().back(), "Line " + std::to_string(stamped_first + 15) + " of the song");
  }
#if defined(__SANITIZE_ADDRESS__)
  const double limit_ms = 250.0;  // the sanitised build runs several times slower
#else
  const double limit_ms = 100.0;
#endif
  EXPECT_LT(medians[2], limit_ms);
}

}  // namespace
