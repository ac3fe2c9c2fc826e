/*
 * Supplies the window's construction steps, its control accessors and the list of events it
 * answers for. _Layout attaches the shared menu bar and applies the window's own values, while
 * CreateControls passes on to _CreateControls0 in create_controls.cpp. The accessor lines pair
 * each control name with its type, and those pairs have to match what _CreateControls0 builds.
 */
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

// No control is built here. That is left to CreateControls, so the control accessors are of use
// only after that step has run.
winMain::winMain() = default;

winMain::~winMain() = default;

// The function has the same name as the class and hides it, so the type has to be written "class
// winMain" wherever both are visible.
std::shared_ptr<class winMain> winMain() {
  // The same text as FullClassName returns; keep the two equal.
  return toolkit::ImplicitWindowAccessor<class winMain>("winMain.winMain");
}

// The match is exact and case-sensitive: "KeyDown" gives true, "keydown" false. Each name listed
// is a method this class overrides, so a newly handled event has to be added here too.
bool winMain::IsEventImplemented(const std::string& event_name) {
  return event_name == "_Layout" || event_name == "CreateControls" ||
         event_name == "AddMenuHandlers" || event_name == "Opening" || event_name == "Closing" ||
         event_name == "KeyDown";
}

void winMain::_Layout() {
  // MainMenuBar() builds the bar on its first call. If that throws, the window is not laid out
  // either.
  SetMenuBar(MainMenuBar());
  toolkit::LayOutWindow(*this, 0xF0F0F0, WinMainWindowDescription());
}

void winMain::CreateControls() { _CreateControls0(); }

// --- Control accessors --------------------------------------------------

QUILL_CONTROL_ACCESSOR(winMain, lblMetadata, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, lblTitle, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, txtTitle, toolkit::DesktopTextField)
QUILL_CONTROL_ACCESSOR(winMain, lblArtist, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, txtArtist, toolkit::DesktopTextField)
QUILL_CONTROL_ACCESSOR(winMain, lblAlbum, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, txtAlbum, toolkit::DesktopTextField)
QUILL_CONTROL_ACCESSOR(winMain, lblAuthor, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, txtAuthor, toolkit::DesktopTextField)
QUILL_CONTROL_ACCESSOR(winMain, lblAudio, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, lblAudioInfo, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, lblSyncHint, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, lblLyrics, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, txtLyrics, toolkit::DesktopTextArea)
QUILL_CONTROL_ACCESSOR(winMain, lblPreview, toolkit::DesktopLabel)
QUILL_CONTROL_ACCESSOR(winMain, txtPreview, toolkit::DesktopTextArea)
QUILL_CONTROL_ACCESSOR(winMain, mpAudio, toolkit::DesktopMoviePlayer)
QUILL_CONTROL_ACCESSOR(winMain, btnExportSRT, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnLoadAudio, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnPlay, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnStop, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnLoadText, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnSaveLyricsText, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnCopyLyricsText, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnGenerate, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnReset, DesktopCustomButton)
QUILL_CONTROL_ACCESSOR(winMain, btnExportLRC, DesktopCustomButton)

