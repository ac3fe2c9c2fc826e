/*
 * Saves the lyrics in three forms through one shared routine. Each button handler prepares its
 * content and a fixed ExportCommand with its texts, extension and filter, and ExportText does the
 * rest: the empty check, the save dialog, the writing and the closing message. The name helpers at
 * the end turn the title field into the suggested file name.
 */
#include <string>

#include "main_window/win_main.h"
#include "model/file_type_group1.h"
#include "sync/file_names.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_dialogs.h"
#include "toolkit/message_box.h"
#include "toolkit/text.h"
#include "toolkit/text_streams.h"
#include "toolkit/window_building.h"

// What tells Export LRC, Export SRT and Save Lyrics Text apart.
struct winMain::ExportCommand {
  const char* empty_notice;
  const char* dialog_title;
  const char* extension;
  const char* prompt;
  // A function rather than a stored file type, so the type is fetched at each export and not fixed
  // when the static command is first built.
  toolkit::FileTypeRef (*filter)();
  const char* saved_prefix;
  const char* failed_prefix;
  // The LRC and SRT texts are written trimmed; the plain lyrics exactly as
  // the lyrics area holds them.
  bool trim = true;
};

void winMain::btnExportSRT_Pressed(DesktopCustomButton*) {
  // Built at the first press and reused afterwards. It leaves trim out, so the default of true
  // applies.
  static const ExportCommand srt{
      .empty_notice = "No timestamped lyrics available for SRT export.",
      .dialog_title = "Save SRT File",
      .extension = ".srt",
      .prompt = "Choose a location for the SRT file",
      .filter = &FileTypeGroup1::Subtitles,
      .saved_prefix = "SRT file saved: ",
      .failed_prefix = "Unable to save SRT file: ",
  };
  ExportText(BuildSRTContent(), srt);
}

void winMain::btnExportLRC_Pressed(DesktopCustomButton*) {
  static const ExportCommand lrc{
      .empty_notice = "No lyrics to export.",
      .dialog_title = "Save LRC File",
      .extension = ".lrc",
      .prompt = "Choose a location for the LRC file",
      .filter = &FileTypeGroup1::Lyrics,
      .saved_prefix = "LRC file saved: ",
      .failed_prefix = "Unable to save LRC file: ",
  };
  ExportText(BuildLRCContent(), lrc);
}

void winMain::btnSaveLyricsText_Pressed(DesktopCustomButton*) {
  static const ExportCommand txt{
      .empty_notice = "No lyrics text to export.",
      .dialog_title = "Save txt File",
      .extension = ".txt",
      .prompt = "Choose a location for the Lyrics Text file",
      .filter = &FileTypeGroup1::TextLyrics,
      .saved_prefix = "Lyrics text file saved: ",
      .failed_prefix = "Unable to save lyrics text file: ",
      .trim = false,
  };
  // Takes the area's current text directly, without a Build step, and trim is false, so leading
  // and trailing blanks reach the file.
  ExportText(toolkit::Need(txtLyrics()).Text(), txt);
}

void winMain::ExportText(const std::string& content, const ExportCommand& command) {
  // Trimming comes before the empty check. Content of three spaces counts as empty for LRC and SRT
  // and brings up the notice, while the plain lyrics command would go on and save those three
  // spaces.
  const std::string text = command.trim ? toolkit::Trim(content) : content;
  if (text.empty()) {
    toolkit::MessageBox(command.empty_notice);
    return;
  }

  toolkit::SaveFileDialog dialog;
  dialog.Title = command.dialog_title;
  dialog.SuggestedFileName = DefaultFileName(command.extension);
  dialog.PromptText = command.prompt;
  dialog.Filter = command.filter()->Operator_Convert();
  const toolkit::FolderItemRef file = dialog.ShowModal();
  // No file chosen: the export ends without a message and nothing is written.
  if (file == nullptr) return;

  try {
    // Creating, writing and closing all happen inside the try, so a RuntimeException from any of
    // them shows the failure message. The success message comes after Close, once the stream has
    // finished.
    const auto stream = toolkit::TextOutputStream::Create(file);
    stream->Write(text);
    stream->Close();
    const std::string path = file->NativePath();
    toolkit::MessageBox(command.saved_prefix + path);
  } catch (const toolkit::RuntimeException& error) {
    // Only RuntimeException and classes derived from it are handled here; other exceptions pass on
    // to the caller.
    toolkit::MessageBox(command.failed_prefix + error.Message());
  }
}

// Works from the inside out: the title and extension form a name, that name is sanitised, and the
// result is fitted to the permitted length. Fitting comes last, so it measures the name as it will
// be suggested, and it receives the extension separately.
std::string winMain::DefaultFileName(const std::string& extension) {
  // A name longer than the file system takes would be refused only once the
  // user has chosen a folder for it.
  return lyricsync::FitFileName(
      SanitizeFileName(lyricsync::TitledFileName(toolkit::Need(txtTitle()).Text(), extension)),
      extension);
}

// Passes straight to the free function in lyricsync, so a change to the rules belongs there.
std::string winMain::SanitizeFileName(const std::string& name) {
  return lyricsync::SanitizeFileName(name);
}
