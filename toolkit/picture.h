#pragma once

#include <memory>
#include <string>

#include <cairomm/surface.h>

#include "folder_item.h"

namespace toolkit {

// A bitmap picture: read from a PNG file or made empty at a given size, and
// drawn into another picture scaled to any rectangle.
class Picture {
 public:
  // A fully transparent picture of that size.
  Picture(int width, int height);

  // Reads a PNG file. Raises IOException when the file is missing or is not
  // a PNG picture.
  static std::shared_ptr<Picture> Open(const FolderItem& file);
  // The PNG of that name in the resources folder beside the executable.
  static std::shared_ptr<Picture> FromResources(const std::string& name);

  int Width() const;
  int Height() const;

  // Draws all of `source` scaled into the rectangle (x, y, width, height).
  void DrawPicture(const Picture& source, double x, double y, double width, double height);

  const Cairo::RefPtr<Cairo::ImageSurface>& Surface() const { return surface_; }

 private:
  explicit Picture(Cairo::RefPtr<Cairo::ImageSurface> surface) : surface_(std::move(surface)) {}
  Cairo::RefPtr<Cairo::ImageSurface> surface_;
};

using PictureRef = std::shared_ptr<Picture>;

}  // namespace toolkit
