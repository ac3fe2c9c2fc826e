#pragma once

#include "toolkit/exceptions.h"

namespace lyricsync {

// The control a window's accessor gave, or NilObjectException when the
// window lacks it.
template <class T>
T& Need(T* control) {
  if (control == nullptr) throw toolkit::NilObjectException("The window lacks a control.");
  return *control;
}

}  // namespace lyricsync
