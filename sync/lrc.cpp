/*
 * Connects the window to the LRC text builder. BuildLRCContent reads the metadata fields, the
 * stamps and the lyrics without changing them, and UpdatePreview puts its result into the preview
 * area.
 */
#include "main_window/win_main.h"
#include "sync/lrc_text.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/window_building.h"

using toolkit::Need;

void winMain::GetTimestampSnapshot(std::vector<double>& seconds,
                                   std::vector<std::string>& lyrics) {
  lyricsync::StampSnapshot(mTimestampSeconds, mTimestampLyrics, seconds, lyrics);
}

std::string winMain::FormatTimestamp(double seconds) {
  return lyricsync::FormatLrcTimestamp(seconds);
}

std::string winMain::BuildLRCContent() {
  lyricsync::LrcMetadata metadata;
  metadata.title = Need(txtTitle()).Text();
  metadata.artist = Need(txtArtist()).Text();
  metadata.album = Need(txtAlbum()).Text();
  metadata.author = Need(txtAuthor()).Text();
  std::vector<double> seconds;
  std::vector<std::string> texts;
  // Works on sorted copies, so stamps made out of time order still come out rising.
  GetTimestampSnapshot(seconds, texts);
  // Stamps are written by the window's own FormatTimestamp: 83.456 s rounds to 8346 hundredths and
  // reads [01:23.46].
  return lyricsync::BuildLrcText(metadata, seconds, texts, GetLyricLines(),
                                 [this](double stamp) { return FormatTimestamp(stamp); });
}

void winMain::UpdatePreview() {
  toolkit::DesktopTextArea& preview = Need(txtPreview());
  // Built in full before the preview changes, so a failure leaves it as it was.
  std::string text = BuildLRCContent();
  preview.SetText(std::move(text));
}

void winMain::btnGenerate_Pressed(DesktopCustomButton*) { UpdatePreview(); }
