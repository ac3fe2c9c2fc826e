/*
 * Turns both ways an open can fail, a thrown RuntimeException and an empty result, into one
 * message box and an empty reference, so a caller need only test the result.
 */
#include "sync/movie_opening.h"

#include "toolkit/exceptions.h"
#include "toolkit/message_box.h"

namespace lyricsync {

toolkit::MovieRef OpenMovieOrTell(const toolkit::FolderItem& file, const std::string& failure_lead,
                                  const std::string& unsupported) {
  toolkit::MovieRef movie;
  try {
    movie = toolkit::Movie::Open(file);
  } catch (const toolkit::RuntimeException& error) {
    toolkit::MessageBox(failure_lead + error.Message());
    return nullptr;
  }
  if (!movie) toolkit::MessageBox(unsupported);
  return movie;
}

}  // namespace lyricsync
