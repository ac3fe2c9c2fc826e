/*
 * Wraps a Cairo ARGB surface that can be loaded from PNG and painted, scaled, into another
 * picture. Both ways of loading go through Open, so a resource picture gets the same checks and
 * errors as any other file. Surfaces are reference counted by Cairo.
 */
#include "picture.h"

#include <cairomm/context.h>

#include <exception>

#include "exceptions.h"
#include "resources.h"

namespace toolkit {

Picture::Picture(int width, int height)
    : surface_(Cairo::ImageSurface::create(Cairo::FORMAT_ARGB32, width, height)) {}

std::shared_ptr<Picture> Picture::Open(const FolderItem& file) {
  if (!file.Exists()) throw IOException("The picture " + file.NativePath() + " does not exist.");
  Cairo::RefPtr<Cairo::ImageSurface> surface;
  try {
    surface = Cairo::ImageSurface::create_from_png(file.NativePath());
  } catch (const std::exception& error) {
    throw IOException("Unable to read the picture " + file.NativePath() + ": " + error.what());
  }
  // Rejecting empty surfaces here means an opened picture always has a size of at least 1 by 1.
  if (!surface || surface->get_width() <= 0 || surface->get_height() <= 0) {
    throw IOException("Unable to read the picture " + file.NativePath());
  }
  return std::shared_ptr<Picture>(new Picture(std::move(surface)));
}

std::shared_ptr<Picture> Picture::FromResources(const std::string& name) {
  return Open(*ResourcesFolder()->Child(name));
}

int Picture::Width() const { return surface_->get_width(); }
int Picture::Height() const { return surface_->get_height(); }

void Picture::DrawPicture(const Picture& source, double x, double y, double width,
                          double height) {
  if (source.Width() <= 0 || source.Height() <= 0 || width <= 0 || height <= 0) return;
  auto cr = Cairo::Context::create(surface_);
  // Translation comes before scaling so that x and y stay in target pixels. A source 200 wide
  // drawn at width 50 is scaled by 0.25.
  cr->translate(x, y);
  cr->scale(width / source.Width(), height / source.Height());
  cr->set_source(source.surface_, 0, 0);
  // Smooth scaling: the picture is mostly shown smaller or larger than drawn.
  cairo_pattern_set_filter(cairo_get_source(cr->cobj()), CAIRO_FILTER_GOOD);
  cr->paint();
  // Finishes pending drawing so that direct reads of the surface's pixels see it.
  surface_->flush();
}

}  // namespace toolkit
