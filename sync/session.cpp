#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "toolkit/desktop_application.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"

void winMain::btnPlay_Pressed(DesktopCustomButton*) {}

void winMain::btnStop_Pressed(DesktopCustomButton*) { StopPlayback(); }

void winMain::btnReset_Pressed(DesktopCustomButton*) {}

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

void winMain::Event_Closing() {
  StopPlayback();
  toolkit::_GetAppObject()->Quit(0);
}
