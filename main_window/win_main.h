/*
 * Declares the main window's class, whose methods are defined across several source files by task,
 * such as building controls, loading audio and exporting. Control accessors give those methods
 * their way to the widgets, and the private fields carry the loaded audio and the sync state from
 * one event to the next. Framework events arrive through the protected overrides, which pass them
 * to the Event_ methods. Button presses arrive through the _Pressed handlers bound in
 * _CreateControls0.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "toolkit/desktop_window.h"

namespace toolkit {
// Forward declarations are enough, since this header names these classes only through pointers and
// shared_ptr. A source file that calls their methods has to include the full header itself.
class DesktopLabel;
class DesktopTextField;
class DesktopTextArea;
class DesktopMoviePlayer;
class DesktopMenuItem;
class DesktopQuitMenuItem;
class FolderItem;
class Movie;
}  // namespace toolkit
// Declared outside the toolkit namespace, unlike the controls above.
class DesktopCustomButton;

// The main window: the metadata fields, the audio controls, the lyrics and
// preview areas and the ten command buttons, and the sync session's state.
class winMain : public toolkit::DesktopWindow {
 public:
  winMain();
  ~winMain() override;

  std::string FullClassName() const override { return "winMain.winMain"; }

  // Construction steps.
  void _Layout() override;
  // Calls _CreateControls0, which makes the controls that the accessors below are meant to return.
  void CreateControls() override;
  virtual void _CreateControls0();

  // Control accessors, in the window's control order.
  virtual toolkit::DesktopLabel* lblMetadata();
  // The accessors return raw pointers, which give the caller no ownership. The load and export
  // code passes each result through toolkit::Need before using it.
  virtual toolkit::DesktopLabel* lblTitle();
  virtual toolkit::DesktopTextField* txtTitle();
  virtual toolkit::DesktopLabel* lblArtist();
  virtual toolkit::DesktopTextField* txtArtist();
  virtual toolkit::DesktopLabel* lblAlbum();
  virtual toolkit::DesktopTextField* txtAlbum();
  virtual toolkit::DesktopLabel* lblAuthor();
  virtual toolkit::DesktopTextField* txtAuthor();
  virtual toolkit::DesktopLabel* lblAudio();
  virtual toolkit::DesktopLabel* lblAudioInfo();
  virtual toolkit::DesktopLabel* lblSyncHint();
  virtual toolkit::DesktopLabel* lblLyrics();
  virtual toolkit::DesktopTextArea* txtLyrics();
  virtual toolkit::DesktopLabel* lblPreview();
  virtual toolkit::DesktopTextArea* txtPreview();
  virtual toolkit::DesktopMoviePlayer* mpAudio();
  virtual DesktopCustomButton* btnExportSRT();
  virtual DesktopCustomButton* btnLoadAudio();
  virtual DesktopCustomButton* btnPlay();
  virtual DesktopCustomButton* btnStop();
  virtual DesktopCustomButton* btnLoadText();
  virtual DesktopCustomButton* btnSaveLyricsText();
  virtual DesktopCustomButton* btnCopyLyricsText();
  virtual DesktopCustomButton* btnGenerate();
  virtual DesktopCustomButton* btnReset();
  virtual DesktopCustomButton* btnExportLRC();

  // The lyrics area's handlers.
  virtual bool txtLyrics_KeyDown(toolkit::DesktopTextArea* sender, std::string key);
  // Parameters and result have to stay in step with the signature text given to
  // RuntimeCreateDelegate in _CreateControls0.
  virtual bool txtLyrics_MouseDown(toolkit::DesktopTextArea* sender, std::int64_t x,
                                   std::int64_t y);

  // The command buttons' handlers.
  virtual void btnExportSRT_Pressed(DesktopCustomButton* sender);
  virtual void btnLoadAudio_Pressed(DesktopCustomButton* sender);
  virtual void btnPlay_Pressed(DesktopCustomButton* sender);
  virtual void btnStop_Pressed(DesktopCustomButton* sender);
  virtual void btnLoadText_Pressed(DesktopCustomButton* sender);
  virtual void btnSaveLyricsText_Pressed(DesktopCustomButton* sender);
  virtual void btnCopyLyricsText_Pressed(DesktopCustomButton* sender);
  virtual void btnGenerate_Pressed(DesktopCustomButton* sender);
  virtual void btnReset_Pressed(DesktopCustomButton* sender);
  virtual void btnExportLRC_Pressed(DesktopCustomButton* sender);

  // Menu-item accessors.
  virtual toolkit::DesktopMenuItem* HelpMenu();
  // Each name in this group is also the name of an entry in main_menu_bar.cpp, so rename both
  // together.
  virtual toolkit::DesktopMenuItem* HelpLicenseAgreement();
  virtual toolkit::DesktopMenuItem* HelpAbout();
  virtual toolkit::DesktopMenuItem* EditMenu();
  virtual toolkit::DesktopMenuItem* EditSelectAll();
  virtual toolkit::DesktopMenuItem* EditSeparator2();
  virtual toolkit::DesktopMenuItem* EditClear();
  virtual toolkit::DesktopMenuItem* EditPaste();
  virtual toolkit::DesktopMenuItem* EditCopy();
  virtual toolkit::DesktopMenuItem* EditCut();
  virtual toolkit::DesktopMenuItem* EditSeparator1();
  virtual toolkit::DesktopMenuItem* EditUndo();
  virtual toolkit::DesktopMenuItem* FileMenu();
  // The one accessor here with a different type: the menu builder makes FileQuit a
  // DesktopQuitMenuItem because its entry sets the quit flag.
  virtual toolkit::DesktopQuitMenuItem* FileQuit();

  // Listed by IsEventImplemented, as are the other overridden events and construction steps.
  void AddMenuHandlers(toolkit::DesktopObject* target) override;
  virtual void Event_Closing();
  virtual bool Event_KeyDown(std::string key);
  virtual void Event_Opening();
  virtual bool _HelpAbout_Action();
  virtual bool _HelpLicenseAgreement_Action();
  virtual void ConstructContextualMenu(toolkit::DesktopMenuItem* base, std::int64_t x,
                                       std::int64_t y);

 protected:
  // The window events this class handles.
  void Opening() override { Event_Opening(); }
  void Closing() override { Event_Closing(); }
  // The framework's reference is copied into Event_KeyDown's by-value parameter, and that method's
  // result goes back unchanged as the answer to the event.
  bool KeyDown(const std::string& key) override { return Event_KeyDown(key); }

 private:
  // Lets the test peer reach the private methods and the session state below.
  friend struct winMainTestPeer;
  static bool IsEventImplemented(const std::string& event_name);

  // The result may be empty or only blank: ExportText trims it and then shows a notice instead of
  // a save dialog. The same holds for BuildSRTContent.
  std::string BuildLRCContent();
  std::string BuildSRTContent();
  void ClearHighlight();
  // ResetSyncState without the preview.
  void ClearSyncState();
  double CurrentPlaybackSeconds();
  // The extension includes its dot, as in ".lrc". The name is built from the title field.
  std::string DefaultFileName(const std::string& extension);
  void EnsureFirstLineTimestamp();
  std::string FormatSRTTimestamp(double seconds);
  std::string FormatTimestamp(double seconds);
  std::vector<std::string> GetLyricLines();
  // Results come back through the two reference parameters, so the caller supplies both vectors.
  void GetTimestampSnapshot(std::vector<double>& seconds, std::vector<std::string>& lyrics);
  bool HandleSpaceKey(const std::string& key);
  void HighlightUpcomingLine(std::int64_t index);
  // Why the lyrics area cannot hold `text`: the one bound of Load Lyrics
  // Text and of every paste into the area.
  static std::optional<std::string> LyricsTextBound(std::string_view text);
  void PrepareForPlaybackSession();
  void RecordTimestamp();
  void ResetSyncState();
  std::string SanitizeFileName(const std::string& name);
  // btnLoadAudio_Pressed calls this before it replaces the movie, while the earlier one is still
  // in mLoadedMovie.
  void StopPlayback();
  void UpdatePreview();
  // The steps Export LRC, Export SRT and Save Lyrics Text share; each
  // passes its own texts.
  struct ExportCommand;
  // ExportCommand is only declared here and is defined in sync/export.cpp, so other source files
  // cannot create one.
  void ExportText(const std::string& content, const ExportCommand& command);

  // Null at first. A successful load sets it together with mLoadedMovie; a cancelled dialog or a
  // failed open leaves both as they were.
  std::shared_ptr<toolkit::FolderItem> mAudioFile;
  std::int64_t mCurrentLine = 0;
  double mElapsedSeconds = 0.0;
  bool mIsPlaying = false;
  // The same movie object is also handed to the mpAudio player, so replace it in both places.
  std::shared_ptr<toolkit::Movie> mLoadedMovie;
  // Unsigned: subtracting a later tick count from an earlier one wraps round to a huge number
  // instead of going negative.
  std::uint64_t mPlaybackStartTicks = 0;
  std::vector<std::string> mTimestampLyrics;
  std::vector<double> mTimestampSeconds;
};

// The main window's accessor: the open main window, or a new one, built.
std::shared_ptr<class winMain> winMain();
