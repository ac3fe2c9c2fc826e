#pragma once

#include <string>

// The main window's own design-time values.
const std::string& WinMainWindowDescription();

// The design-time values of the main window's controls, one constant each.
// Metadata area.
const std::string& LblMetadataDescription();
const std::string& LblTitleDescription();
const std::string& TxtTitleDescription();
const std::string& LblArtistDescription();
const std::string& TxtArtistDescription();
const std::string& LblAlbumDescription();
const std::string& TxtAlbumDescription();
const std::string& LblAuthorDescription();
const std::string& TxtAuthorDescription();
// Audio area.
const std::string& LblAudioDescription();
const std::string& LblAudioInfoDescription();
const std::string& LblSyncHintDescription();
const std::string& MpAudioDescription();
const std::string& BtnLoadAudioDescription();
const std::string& BtnPlayDescription();
const std::string& BtnStopDescription();
// Lyrics and preview area.
const std::string& LblLyricsDescription();
const std::string& TxtLyricsDescription();
const std::string& LblPreviewDescription();
const std::string& TxtPreviewDescription();
const std::string& BtnLoadTextDescription();
const std::string& BtnSaveLyricsTextDescription();
const std::string& BtnCopyLyricsTextDescription();
// Bottom command row.
const std::string& BtnGenerateDescription();
const std::string& BtnResetDescription();
const std::string& BtnExportLRCDescription();
const std::string& BtnExportSRTDescription();
