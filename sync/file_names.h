#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The suggested names of the save dialogs, without any window.
namespace lyricsync {

// The title, trimmed, followed by the extension; "lyrics" stands in for an
// empty title.
std::string TitledFileName(std::string_view title, std::string_view extension);

// The name less every character that some file systems refuse or that
// shells give a meaning to: < > : " / \ | ? *. Nothing else changes, not
// even blanks left at the ends.
std::string SanitizeFileName(std::string_view name);

// The most bytes a name may take on the file systems Linux runs on
// (NAME_MAX), the extension among them.
inline constexpr std::size_t kMostFileNameBytes = 255;

// The name, when it is longer than a file system takes, cut before its
// extension after the last whole character that fits; the extension stays.
std::string FitFileName(std::string_view name, std::string_view extension);

}  // namespace lyricsync
