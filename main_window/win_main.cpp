#include "main_window/win_main.h"

#include "custom_buttons/desktop_custom_button.h"
#include "main_window/descriptions.h"
#include "model/main_menu_bar.h"
#include "toolkit/description.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/folder_item.h"
#include "toolkit/menu.h"
#include "toolkit/movie.h"
#include "toolkit/set_properties.h"
#include "toolkit/window_building.h"

winMain::winMain() = default;

winMain::~winMain() {
  mAudioFile.reset();
  mLoadedMovie.reset();
  mTimestampLyrics.clear();
  mTimestampSeconds.clear();
}

std::shared_ptr<class winMain> winMain() {
  return toolkit::ImplicitWindowAccessor<class winMain>("winMain.winMain");
}

bool winMain::IsEventImplemented(const std::string& event_name) {
  return event_name == "_Layout" || event_name == "CreateControls" ||
         event_name == "AddMenuHandlers" || event_name == "Opening" || event_name == "Closing" ||
         event_name == "KeyDown";
}

void winMain::_Layout() {
  auto background = std::make_shared<toolkit::ColorGroup>();
  background->Operator_Convert(toolkit::Color::RGB(0xF0F0F0));
  SetBackgroundColor(background);
  SetMenuBar(MainMenuBar());
  toolkit::_SetProperties(*this, WinMainWindowDescription());
}

void winMain::CreateControls() { _CreateControls0(); }

// --- Control accessors --------------------------------------------------

#define QUILL_CONTROL_ACCESSOR(NAME, TYPE, KIND) \
  TYPE* winMain::NAME() { return toolkit::ControlNamed<TYPE>(this, #NAME, KIND); }

QUILL_CONTROL_ACCESSOR(lblMetadata, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(lblTitle, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(txtTitle, toolkit::DesktopTextField, "DesktopTextField")
QUILL_CONTROL_ACCESSOR(lblArtist, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(txtArtist, toolkit::DesktopTextField, "DesktopTextField")
QUILL_CONTROL_ACCESSOR(lblAlbum, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(txtAlbum, toolkit::DesktopTextField, "DesktopTextField")
QUILL_CONTROL_ACCESSOR(lblAuthor, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(txtAuthor, toolkit::DesktopTextField, "DesktopTextField")
QUILL_CONTROL_ACCESSOR(lblAudio, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(lblAudioInfo, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(lblSyncHint, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(lblLyrics, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(txtLyrics, toolkit::DesktopTextArea, "DesktopTextArea")
QUILL_CONTROL_ACCESSOR(lblPreview, toolkit::DesktopLabel, "DesktopLabel")
QUILL_CONTROL_ACCESSOR(txtPreview, toolkit::DesktopTextArea, "DesktopTextArea")
QUILL_CONTROL_ACCESSOR(mpAudio, toolkit::DesktopMoviePlayer, "DesktopMoviePlayer")
QUILL_CONTROL_ACCESSOR(btnExportSRT, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnLoadAudio, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnPlay, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnStop, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnLoadText, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnSaveLyricsText, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnCopyLyricsText, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnGenerate, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnReset, DesktopCustomButton, "DesktopCustomButton")
QUILL_CONTROL_ACCESSOR(btnExportLRC, DesktopCustomButton, "DesktopCustomButton")

#undef QUILL_CONTROL_ACCESSOR
