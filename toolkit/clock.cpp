/*
 * Reads GLib's monotonic clock; a double holds whole microseconds exactly up to 2^53.
 */
#include "clock.h"

#include <glib.h>

namespace toolkit {

double Microseconds() { return static_cast<double>(g_get_monotonic_time()); }

}  // namespace toolkit
