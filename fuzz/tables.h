/*
 * Lists the property tables that the description fuzz target chooses from by taking an input's
 * first byte modulo the array size.
 */
#pragma once

#include <array>

#include "custom_buttons/desktop_custom_button.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_image_viewer.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"
#include "toolkit/desktop_window.h"

// The property tables a control description is read against; an input's
// first byte picks one.
inline std::array<const toolkit::PropertyTable*, 8> DescriptionTables() {
  // The order is part of the input format: the seed writer uses 0 for the window through 5 for the
  // custom button, so moving an entry makes existing inputs read against another table.
  return {&toolkit::DesktopWindow::ClassProperties(),    &toolkit::DesktopLabel::ClassProperties(),
          &toolkit::DesktopTextField::ClassProperties(), &toolkit::DesktopTextArea::ClassProperties(),
          &toolkit::DesktopMoviePlayer::ClassProperties(), &DesktopCustomButton::ClassProperties(),
          &toolkit::DesktopButton::ClassProperties(),    &toolkit::DesktopImageViewer::ClassProperties()};
}
