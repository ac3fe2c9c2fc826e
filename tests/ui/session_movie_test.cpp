/*
 * Checks toolkit::Movie against real files and the real clock: playable audio must keep normal
 * speed and rewind on Stop, content without usable sound must give a null movie, and an unreadable
 * path must raise IOException. The tests write their inputs into the one folder TempFolder gives
 * the process, so fixture names are shared between them. Playback is judged by sleeping and
 * comparing positions, with 50 ms of tolerance.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "session_support.h"
#include "toolkit/clock.h"
#include "toolkit/exceptions.h"
#include "toolkit/folder_item.h"
#include "toolkit/movie.h"

using namespace session_fixtures;

namespace {

std::string Fixture(const std::string& name) { return TempFolder() + "/" + name; }

void Sleep(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

double PositionAfter(const toolkit::Movie& movie, int ms) {
  Sleep(ms);
  return movie.PositionSeconds();
}

// Plays for a while and checks that the position kept pace with the clock.
void ExpectNormalSpeed(toolkit::Movie& movie, int ms) {
  // The clock is read before Play, so the time Play itself takes counts as elapsed and a slow
  // start shows up as lag.
  const double start = toolkit::Microseconds();
  movie.Play();
  EXPECT_TRUE(movie.IsPlaying());
  Sleep(ms);
  const double position = movie.PositionSeconds();
  const double elapsed = (toolkit::Microseconds() - start) / 1e6;
  EXPECT_NEAR(position, elapsed, 0.05);
  // For 600 ms the position must pass 0.55 s.
  EXPECT_GT(position, ms / 1000.0 - 0.05);
}

TEST(SessionMovie, PlayableFormatsOpenPlayAndStop) {
  WriteWavTone(Fixture("tone.wav"), 4.0);
  struct Case {
    std::string name;
    bool made;
  };
  std::vector<Case> cases = {{"tone.wav", true}};
  cases.push_back({"tone.mp3", EncodeTone(Fixture("tone.mp3"), 4.0, "lamemp3enc")});
  // The encoder text is spliced into a pipeline description, so it may chain an encoder and a
  // muxer.
  cases.push_back({"tone.m4a", EncodeTone(Fixture("tone.m4a"), 4.0, "avenc_aac ! mp4mux")});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(c.made) << "the encoder for " << c.name << " is missing";
    toolkit::MovieRef movie = toolkit::Movie::Open(toolkit::FolderItem(Fixture(c.name)));
    ASSERT_NE(movie, nullptr);
    // A bare MP3 stream has no length in its header until it has been read.
    if (c.name != "tone.mp3") {
      EXPECT_NEAR(movie->DurationSeconds(), 4.0, 0.2);
    }
    EXPECT_FALSE(movie->IsPlaying());

    // Normal speed from the start, whatever a player's design values say.
    ExpectNormalSpeed(*movie, 600);

    movie->Stop();
    EXPECT_FALSE(movie->IsPlaying());
    // Two readings separate two failures: the first catches a Stop that does not rewind, the
    // second, 300 ms later, catches sound that is still running.
    const double stopped = movie->PositionSeconds();
    EXPECT_LT(stopped, 0.05) << "Stop goes back to the beginning";
    EXPECT_LT(PositionAfter(*movie, 300), 0.05) << "nothing plays after Stop";

    // And plays again from the beginning.
    ExpectNormalSpeed(*movie, 400);
    movie->Stop();
  }
}

TEST(SessionMovie, UnsupportedFormatsGiveNoMovie) {
  // The name promises audio but the bytes are plain text, so an Open that trusted the extension
  // would not pass.
  WriteTextFile(Fixture("notes.mp3"), "These are my notes, not a song.\nSecond line.\n");
  WriteTextFile(Fixture("empty.wav"), "");
  std::vector<std::string> names = {"notes.mp3", "empty.wav"};
  // A valid container holding only pictures. If it cannot be made, the other two names are still
  // checked and the count at the end fails the test.
  if (WriteVideoOnly(Fixture("pictures.m4a"))) names.push_back("pictures.m4a");
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    EXPECT_EQ(toolkit::Movie::Open(toolkit::FolderItem(Fixture(name))), nullptr);
  }
  EXPECT_EQ(names.size(), 3u) << "the video-only fixture could not be made";
}

TEST(SessionMovie, UnreachableFilesRaiseReadableErrors) {
  const std::string missing = Fixture("gone.wav");
  std::remove(missing.c_str());
  try {
    toolkit::Movie::Open(toolkit::FolderItem(missing));
    // Reached only when Open returns without throwing.
    ADD_FAILURE() << "a missing file opened";
  } catch (const toolkit::IOException& error) {
    EXPECT_NE(error.Message().find("gone.wav"), std::string::npos) << error.Message();
    EXPECT_NE(error.Message().find("No such file or directory"), std::string::npos)
        << error.Message();
  }
  // A folder exists but is no audio file; it must raise the exception, not give the null of an
  // unsupported format.
  EXPECT_THROW(toolkit::Movie::Open(toolkit::FolderItem(TempFolder())), toolkit::IOException);
}

}  // namespace
