#pragma once

namespace toolkit {

// The microsecond counter: monotonic, steady with real time, from a fixed
// origin of the system's choosing. Only differences of readings mean anything.
double Microseconds();

}  // namespace toolkit
