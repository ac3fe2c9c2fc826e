#pragma once

#include <string_view>

#include "properties.h"

namespace toolkit {

// Applies a control description to a toolkit object, in entry order, with
// the style changes it causes gathered into one update of the widget.
void _SetProperties(DesktopObject& object, std::string_view description);

}  // namespace toolkit
