/*
 * Gives the file dialogs their filters through static accessors, each returning the type that
 * _Initialize stored.
 */
#pragma once

#include <memory>
#include <vector>

#include "toolkit/file_type.h"

// The program's file types, the filters of its open and save dialogs.
class FileTypeGroup1 {
 public:
  static void _Initialize();

  // Null until _Initialize has run. The dialog code converts the result straight away without a
  // null test, so initialise before any dialog opens.
  static toolkit::FileTypeRef AudioLoad() { return pAudioLoad; }
  static toolkit::FileTypeRef Lyrics() { return pLyrics; }
  static toolkit::FileTypeRef Subtitles() { return pSubtitles; }
  static toolkit::FileTypeRef TextLyrics() { return pTextLyrics; }

  static std::shared_ptr<std::vector<toolkit::FileTypeRef>> pAllFileTypes;
  static toolkit::FileTypeRef pAudioLoad;
  static toolkit::FileTypeRef pLyrics;
  static toolkit::FileTypeRef pSubtitles;
  static toolkit::FileTypeRef pTextLyrics;
};
