#pragma once

#include <cstdint>
#include <string>

#include "toolkit/color.h"
#include "toolkit/description.h"
#include "toolkit/desktop_window.h"
#include "toolkit/exceptions.h"
#include "toolkit/set_properties.h"

// The steps the About and licence windows build their controls with: each
// step after a control is added finds it again by name and checks its class.
namespace about_build {

template <class T>
T* Fetch(const toolkit::DesktopWindow& window, const char* name, const char* kind) {
  return toolkit::KindCast<T>(window._ControlByName(name), kind);
}

// A control accessor: the control added under the name, as its kind.
template <class T>
T* ControlNamed(const toolkit::DesktopWindow* window, const char* name, const char* kind) {
  if (window == nullptr) throw toolkit::NilObjectException();
  return Fetch<T>(*window, name, kind);
}

// A new colour group for one opaque colour.
inline toolkit::ColorGroupRef NewColor(toolkit::DesktopWindow& window, std::uint32_t rgb) {
  toolkit::ColorGroupRef group = window.__New<toolkit::ColorGroup>();
  group->Operator_Convert(toolkit::Color::RGB(rgb));
  return group;
}

template <class T>
void Create(toolkit::DesktopWindow& window, const char* name) {
  auto control = window.__New<T>();
  control->Constructor();
  window._AddControl(name, std::move(control));
}

// Created, added, its text colour set, then its description applied.
template <class T>
void BuildLabel(toolkit::DesktopWindow& window, const char* name, const char* kind,
                std::uint32_t text_rgb, const std::string& description) {
  Create<T>(window, name);
  Fetch<T>(window, name, kind)->SetTextColor(NewColor(window, text_rgb));
  toolkit::_SetProperties(*Fetch<T>(window, name, kind), description);
}

// The window's background, then its own design-time values.
inline void LayOutWindow(toolkit::DesktopWindow& window, std::uint32_t background_rgb,
                         const std::string& description) {
  window.SetBackgroundColor(NewColor(window, background_rgb));
  toolkit::_SetProperties(window, description);
}

}  // namespace about_build
