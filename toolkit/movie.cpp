/*
 * Opening is delegated to GstMovie, which receives only the native path.
 */
#include "movie.h"

#include "folder_item.h"
#include "gst_movie.h"

namespace toolkit {

std::shared_ptr<Movie> Movie::Open(const FolderItem& file) {
  return GstMovie::Open(file.NativePath());
}

}  // namespace toolkit
