/*
 * Builds the main window's controls in one pass, each under a string name and with its values
 * taken from its own description function. Fetch finds a control again by that name, which is how
 * the lyrics area gets its events and text bound and the player its properties. A control
 * therefore has to be built before any Fetch that names it. Handlers are members of the window,
 * tied to their controls as delegates or as the member pointers given to BuildButton.
 */
#include "custom_buttons/desktop_custom_button.h"
#include "main_window/descriptions.h"
#include "main_window/win_main.h"
#include "toolkit/delegate.h"
#include "toolkit/description.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/set_properties.h"
#include "toolkit/window_building.h"

using toolkit::BuildButton;
using toolkit::BuildLabel;
using toolkit::BuildTextControl;
using toolkit::Create;
using toolkit::DesktopLabel;
using toolkit::DesktopMoviePlayer;
using toolkit::DesktopTextArea;
using toolkit::DesktopTextField;
using toolkit::Fetch;

// The string names and control types here match the accessors listed in win_main.cpp. Change a
// name or a type in both places, and in the Fetch calls below as well.
void winMain::_CreateControls0() {
  // Metadata area.
  BuildLabel<DesktopLabel>(*this, "lblMetadata", 0x000000,
                           LblMetadataDescription());
  BuildLabel<DesktopLabel>(*this, "lblTitle", 0x000000, LblTitleDescription());
  // Text controls take two colours where a label takes one. DefaultFileName reads this field when
  // it suggests a name for an exported file.
  BuildTextControl<DesktopTextField>(*this, "txtTitle", 0xFFFFFF, 0x000000,
                                     TxtTitleDescription());
  BuildLabel<DesktopLabel>(*this, "lblArtist", 0x000000, LblArtistDescription());
  BuildTextControl<DesktopTextField>(*this, "txtArtist", 0xFFFFFF, 0x000000,
                                     TxtArtistDescription());
  BuildLabel<DesktopLabel>(*this, "lblAlbum", 0x000000, LblAlbumDescription());
  BuildTextControl<DesktopTextField>(*this, "txtAlbum", 0xFFFFFF, 0x000000,
                                     TxtAlbumDescription());
  BuildLabel<DesktopLabel>(*this, "lblAuthor", 0x000000, LblAuthorDescription());
  BuildTextControl<DesktopTextField>(*this, "txtAuthor", 0xFFFFFF, 0x000000,
                                     TxtAuthorDescription());

  // Audio area, its labels.
  BuildLabel<DesktopLabel>(*this, "lblAudio", 0x000000, LblAudioDescription());
  // The description gives just the starting text: btnLoadAudio_Pressed replaces it with "Loaded: "
  // and the file's name.
  BuildLabel<DesktopLabel>(*this, "lblAudioInfo", 0x555555,
                           LblAudioInfoDescription());
  BuildLabel<DesktopLabel>(*this, "lblSyncHint", 0x333333,
                           LblSyncHintDescription());

  // Lyrics and preview areas; the lyrics area's key and mouse events are
  // bound before the next control exists.
  BuildLabel<DesktopLabel>(*this, "lblLyrics", 0x000000, LblLyricsDescription());
  // This has to come before the three Fetch calls below, which look the area up as "txtLyrics".
  BuildTextControl<DesktopTextArea>(*this, "txtLyrics", 0xFFFFFF, 0x000000,
                                    TxtLyricsDescription());
  {
    // The signature text has to agree with the handler: DesktopTextArea is the sender, String the
    // std::string key, Boolean the bool result. It is a plain string, so the C++ compiler does not
    // compare the two.
    const toolkit::Delegate key_down = toolkit::RuntimeCreateDelegate(
        &winMain::txtLyrics_KeyDown, this, "( DesktopTextArea, String ) as Boolean");
    Fetch<DesktopTextArea>(*this, "txtLyrics")
        ->BindEvent(DesktopTextArea::kKeyDown, key_down);
  }
  {
    // Integer stands for std::int64_t in this signature, once each for x and y.
    const toolkit::Delegate mouse_down = toolkit::RuntimeCreateDelegate(
        &winMain::txtLyrics_MouseDown, this, "( DesktopTextArea, Integer, Integer ) as Boolean");
    Fetch<DesktopTextArea>(*this, "txtLyrics")
        ->BindEvent(DesktopTextArea::kTextMouseDown, mouse_down);
  }
  // LyricsTextBound is static, so it is passed as an ordinary function pointer and can use no
  // state of the window. The preview area gets no such bound.
  Fetch<DesktopTextArea>(*this, "txtLyrics")->SetTextBound(&winMain::LyricsTextBound);
  BuildLabel<DesktopLabel>(*this, "lblPreview", 0x000000, LblPreviewDescription());
  BuildTextControl<DesktopTextArea>(*this, "txtPreview", 0xF7F7F7, 0x000000,
                                    TxtPreviewDescription());

  // The hidden player: no colour, no event.
  Create<DesktopMoviePlayer>(*this, "mpAudio");
  // Create takes no description, so the values are applied in this second step, to the control
  // that Fetch returns by name.
  toolkit::_SetProperties(*Fetch<DesktopMoviePlayer>(*this, "mpAudio"),
                          MpAudioDescription());

  // The ten command buttons: their whole look comes from their descriptions.
  BuildButton(*this, "btnExportSRT", BtnExportSRTDescription(), &winMain::btnExportSRT_Pressed);
  BuildButton(*this, "btnLoadAudio", BtnLoadAudioDescription(), &winMain::btnLoadAudio_Pressed);
  // btnLoadAudio_Pressed enables this button and btnStop once a movie has been opened and given to
  // the player.
  BuildButton(*this, "btnPlay", BtnPlayDescription(), &winMain::btnPlay_Pressed);
  BuildButton(*this, "btnStop", BtnStopDescription(), &winMain::btnStop_Pressed);
  BuildButton(*this, "btnLoadText", BtnLoadTextDescription(), &winMain::btnLoadText_Pressed);
  BuildButton(*this, "btnSaveLyricsText", BtnSaveLyricsTextDescription(),
              &winMain::btnSaveLyricsText_Pressed);
  BuildButton(*this, "btnCopyLyricsText", BtnCopyLyricsTextDescription(),
              &winMain::btnCopyLyricsText_Pressed);
  BuildButton(*this, "btnGenerate", BtnGenerateDescription(), &winMain::btnGenerate_Pressed);
  BuildButton(*this, "btnReset", BtnResetDescription(), &winMain::btnReset_Pressed);
  BuildButton(*this, "btnExportLRC", BtnExportLRCDescription(), &winMain::btnExportLRC_Pressed);
}
