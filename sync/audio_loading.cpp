/*
 * Handles the Load Audio button: it asks for a file, opens it as a movie, and only then replaces
 * the current audio and enables Play and Stop.
 */
#include "model/file_type_group1.h"
#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "sync/movie_opening.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/file_type.h"
#include "toolkit/folder_item.h"
#include "toolkit/movie.h"
#include "toolkit/window_building.h"

using toolkit::Need;

void winMain::btnLoadAudio_Pressed(DesktopCustomButton*) {
  toolkit::OpenFileDialog dialog;
  dialog.Title = "Select Audio File";
  dialog.PromptText = "Choose an audio file to sync";
  dialog.Filter = FileTypeGroup1::AudioLoad()->Operator_Convert();
  toolkit::FolderItemRef file = dialog.ShowModal();
  // Null means that no file was chosen; nothing has been changed yet.
  if (!file) return;

  // Opening comes before any change to the window, so a file that cannot be opened leaves the
  // earlier audio loaded and playback untouched.
  const toolkit::MovieRef movie = lyricsync::OpenMovieOrTell(
      *file, "Failed to load audio file: ", "This audio format is not supported on your system.");
  if (!movie) return;

  // Playback stops while the player still has its earlier movie; the fields and the player change
  // after that.
  StopPlayback();
  mLoadedMovie = movie;
  Need(mpAudio()).SetMovie(movie);
  mAudioFile = file;
  Need(lblAudioInfo()).SetText("Loaded: " + file->Name());
  Need(btnPlay()).SetEnabled(true);
  Need(btnStop()).SetEnabled(true);
}
