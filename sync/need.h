#pragma once

#include "toolkit/window_building.h"

namespace lyricsync {

using toolkit::Need;

}  // namespace lyricsync
