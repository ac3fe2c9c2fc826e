#pragma once

#include <cstdint>
#include <string>

#include "color.h"
#include "description.h"
#include "desktop_window.h"
#include "exceptions.h"
#include "set_properties.h"

// The steps windows build their controls with. Each step after a control is
// added finds it again by name and checks its class; no reference is kept
// between steps.
namespace toolkit {

template <class T>
T* Fetch(const DesktopWindow& window, const char* name, const char* kind) {
  return KindCast<T>(window._ControlByName(name), kind);
}

// A control accessor: the control added under the name, as its kind.
template <class T>
T* ControlNamed(const DesktopWindow* window, const char* name, const char* kind) {
  if (window == nullptr) throw NilObjectException();
  return Fetch<T>(*window, name, kind);
}

// The control an accessor gave, or NilObjectException when the window lacks
// it.
template <class T>
T& Need(T* control) {
  if (control == nullptr) throw NilObjectException("The window lacks a control.");
  return *control;
}

// A new colour group for one opaque colour, the same in light and dark
// appearance.
inline ColorGroupRef NewColor(DesktopWindow& window, std::uint32_t rgb) {
  ColorGroupRef group = window.__New<ColorGroup>();
  group->Operator_Convert(Color::RGB(rgb));
  return group;
}

template <class T>
void Create(DesktopWindow& window, const char* name) {
  auto control = window.__New<T>();
  control->Constructor();
  window._AddControl(name, std::move(control));
}

// Created, added, its text colour set, then its description applied.
template <class T>
void BuildLabel(DesktopWindow& window, const char* name, const char* kind, std::uint32_t text_rgb,
                const std::string& description) {
  Create<T>(window, name);
  Fetch<T>(window, name, kind)->SetTextColor(NewColor(window, text_rgb));
  _SetProperties(*Fetch<T>(window, name, kind), description);
}

// The window's background, then its own design-time values.
inline void LayOutWindow(DesktopWindow& window, std::uint32_t background_rgb,
                         const std::string& description) {
  window.SetBackgroundColor(NewColor(window, background_rgb));
  _SetProperties(window, description);
}

}  // namespace toolkit
