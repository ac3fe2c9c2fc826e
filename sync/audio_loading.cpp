#include "app/file_type_group1.h"
#include "custom_buttons/desktop_custom_button.h"
#include "main_window/win_main.h"
#include "sync/need.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/file_type.h"
#include "toolkit/folder_item.h"
#include "toolkit/message_box.h"
#include "toolkit/movie.h"

using lyricsync::Need;

void winMain::btnLoadAudio_Pressed(DesktopCustomButton*) {
  toolkit::OpenFileDialog dialog;
  dialog.Title = "Select Audio File";
  dialog.PromptText = "Choose an audio file to sync";
  dialog.Filter = FileTypeGroup1::AudioLoad()->Operator_Convert();
  toolkit::FolderItemRef file = dialog.ShowModal();
  if (!file) return;

  toolkit::MovieRef movie;
  try {
    movie = toolkit::Movie::Open(*file);
  } catch (const toolkit::RuntimeException& error) {
    toolkit::MessageBox("Failed to load audio file: " + error.Message());
    return;
  }
  if (!movie) {
    toolkit::MessageBox("This audio format is not supported on your system.");
    return;
  }

  StopPlayback();
  mLoadedMovie = movie;
  Need(mpAudio()).SetMovie(movie);
  mAudioFile = file;
  Need(lblAudioInfo()).SetText("Loaded: " + file->Name());
  Need(btnPlay()).SetEnabled(true);
  Need(btnStop()).SetEnabled(true);
}
