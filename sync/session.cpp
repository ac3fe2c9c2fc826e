#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "sync/movie_opening.h"
#include "toolkit/clock.h"
#include "toolkit/desktop_application.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/exceptions.h"
#include "toolkit/folder_item.h"
#include "toolkit/message_box.h"
#include "toolkit/message_dialog.h"
#include "toolkit/movie.h"
#include "toolkit/window_building.h"

using toolkit::Need;

void winMain::btnPlay_Pressed(DesktopCustomButton*) {
  toolkit::DesktopMoviePlayer& player = Need(mpAudio());
  if (!mAudioFile || !player.Movie()) {
    toolkit::MessageBox("Please load an audio file before playing.");
    return;
  }

  try {
    player.Stop();
  } catch (const toolkit::RuntimeException&) {
    // The new movie below replaces this one anyway.
  }

  // Opened before the stamps are cleared, so a file that fails to open costs no recorded timings.
  const toolkit::MovieRef movie = lyricsync::OpenMovieOrTell(
      *mAudioFile, "Unable to restart audio: ", "Unable to restart audio: Unsupported format");
  if (!movie) return;

  mLoadedMovie = movie;
  player.SetMovie(movie);

  // Must come before the origin is taken: it sets mPlaybackStartTicks to 0, which
  // CurrentPlaybackSeconds reads as no running clock.
  PrepareForPlaybackSession();
  mElapsedSeconds = 0.0;
  // The origin is taken before the player starts: the first line's 0.0 stamp
  // stands for this moment, and the movie is prerolled so sound follows at once.
  mPlaybackStartTicks = static_cast<std::uint64_t>(toolkit::Microseconds());

  try {
    player.Play();
    // Set only once Play has returned, because RecordTimestamp and the space key act on this flag
    // alone.
    mIsPlaying = true;
    Need(btnPlay()).SetCaption("Play");
    SetFocus();
  } catch (const toolkit::RuntimeException& error) {
    mIsPlaying = false;
    toolkit::MessageBox("Unable to play audio: " + error.Message());
  }
}

void winMain::btnStop_Pressed(DesktopCustomButton*) { StopPlayback(); }

void winMain::btnReset_Pressed(DesktopCustomButton*) {
  toolkit::MessageDialog dialog;
  dialog.Message = "Reset all timestamps?";
  dialog.Explanation = "This will clear all recorded timings and highlights.";
  dialog.ActionButton.Caption = "Reset";
  dialog.CancelButton.Visible = true;
  dialog.Icon = 1;
  toolkit::MessageDialogButton* pressed = dialog.ShowModal();
  if (pressed == &dialog.ActionButton) ResetSyncState();
}

// Stopping is also the clean-up on closing and after a failure, when some
// controls may be gone: it skips a missing control instead of raising.
void winMain::StopPlayback() {
  if (toolkit::DesktopMoviePlayer* player = mpAudio()) {
    try {
      player->Stop();
    } catch (const toolkit::RuntimeException&) {
      // A player that fails to stop is left as it is.
    }
  }
  mIsPlaying = false;
  mPlaybackStartTicks = 0;
  mElapsedSeconds = 0.0;
  if (DesktopCustomButton* play = btnPlay()) play->SetCaption("Play");
  ClearHighlight();
}

void winMain::PrepareForPlaybackSession() {
  mTimestampSeconds.clear();
  mTimestampLyrics.clear();
  mPlaybackStartTicks = 0;
  mCurrentLine = 0;
  mElapsedSeconds = 0.0;
  ClearHighlight();
  UpdatePreview();
  // Stamps a line only while mCurrentLine is 0, hence the reset above. Without lyrics it stays 0
  // and nothing is highlighted.
  EnsureFirstLineTimestamp();
  if (mCurrentLine > 0) HighlightUpcomingLine(0);
}

void winMain::ResetSyncState() {
  ClearSyncState();
  UpdatePreview();
}

void winMain::ClearSyncState() {
  StopPlayback();
  mTimestampSeconds.clear();
  mTimestampLyrics.clear();
  mCurrentLine = 0;
  ClearHighlight();
}

void winMain::Event_Closing() {
  StopPlayback();
  toolkit::_GetAppObject()->Quit(0);
}
