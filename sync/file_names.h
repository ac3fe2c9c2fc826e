#pragma once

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

}  // namespace lyricsync
