#pragma once

#include <gtkmm/drawingarea.h>

#include "desktop_ui_control.h"
#include "movie.h"

namespace toolkit {

// The media player control. The program never shows it; it only plays the
// movie it is given.
class DesktopMoviePlayer : public DesktopUIControl {
 public:
  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  const EventList& Events() const override;
  Gtk::Widget& Widget() override { return area_; }

  // The player's own tab flag is AllowTabStop.
  bool InTabOrder() const override { return AllowTabStop; }

  MovieRef Movie() const { return movie_; }
  void SetMovie(MovieRef movie);
  void Play();
  void Stop();

  bool AutoAdjustToMovieSize = false;
  bool HasBorder = false;
  bool HasStepControls = false;
  bool HasVolumeControl = false;
  bool AutoPlay = false;
  bool AutoRepeat = false;
  bool HasController = false;
  bool RepeatInReverse = false;
  double Position = 0.0;
  std::int64_t Volume = 100;
  double Rate = 1.0;
  bool AllowTabStop = false;

 private:
  Gtk::DrawingArea area_;
  MovieRef movie_;
};

}  // namespace toolkit
