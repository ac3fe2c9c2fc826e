#pragma once

#include <string>

#include "toolkit/folder_item.h"
#include "toolkit/movie.h"

namespace lyricsync {

// Opens the song as a movie. A failure is shown as `failure_lead` and the
// error's message, a format nothing plays as `unsupported`; either way the
// result is empty and nothing else has changed.
toolkit::MovieRef OpenMovieOrTell(const toolkit::FolderItem& file, const std::string& failure_lead,
                                  const std::string& unsupported);

}  // namespace lyricsync
