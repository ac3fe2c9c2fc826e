#pragma once

#include <cstdint>
#include <string>

#include "color.h"
#include "delegate.h"
#include "description.h"
#include "desktop_window.h"
#include "exceptions.h"
#include "set_properties.h"

// The steps windows build their controls with. Each step after a control is
// added finds it again by name and checks its class; no reference is kept
// between steps.
namespace toolkit {

// The name a control class goes by in messages ("DesktopLabel"): the name
// its property table declares.
template <class T>
const char* KindName() {
  return T::ClassProperties().ClassName().c_str();
}

template <class T>
T* Fetch(const DesktopWindow& window, const char* name) {
  return KindCast<T>(window._ControlByName(name), KindName<T>());
}

// A control accessor: the control added under the name, as its kind.
template <class T>
T* ControlNamed(const DesktopWindow* window, const char* name) {
  if (window == nullptr) throw NilObjectException();
  return Fetch<T>(*window, name);
}

// Defines the accessor CLASS::NAME(): the window's control named NAME, as
// TYPE.
#define QUILL_CONTROL_ACCESSOR(CLASS, NAME, TYPE) \
  TYPE* CLASS::NAME() { return toolkit::ControlNamed<TYPE>(this, #NAME); }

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
void BuildLabel(DesktopWindow& window, const char* name, std::uint32_t text_rgb,
                const std::string& description) {
  Create<T>(window, name);
  Fetch<T>(window, name)->SetTextColor(NewColor(window, text_rgb));
  _SetProperties(*Fetch<T>(window, name), description);
}

// A field or text area: created, added, its colours set, then its
// description applied.
template <class T>
void BuildTextControl(DesktopWindow& window, const char* name, std::uint32_t background_rgb,
                      std::uint32_t text_rgb, const std::string& description) {
  Create<T>(window, name);
  Fetch<T>(window, name)->SetBackgroundColor(NewColor(window, background_rgb));
  Fetch<T>(window, name)->SetTextColor(NewColor(window, text_rgb));
  _SetProperties(*Fetch<T>(window, name), description);
}

// A push button: created, added, its description applied, then its Pressed
// event bound to the window's handler, whose signature names the button's
// class: "( DesktopButton )".
template <class Button, class Window>
void BuildButton(Window& window, const char* name, const std::string& description,
                 void (Window::*handler)(Button*)) {
  Create<Button>(window, name);
  _SetProperties(*Fetch<Button>(window, name), description);
  Fetch<Button>(window, name)
      ->BindEvent(Button::kPressed,
                  RuntimeCreateDelegate(handler, &window,
                                        std::string("( ") + KindName<Button>() + " )"));
}

// The window's background, then its own design-time values.
inline void LayOutWindow(DesktopWindow& window, std::uint32_t background_rgb,
                         const std::string& description) {
  window.SetBackgroundColor(NewColor(window, background_rgb));
  _SetProperties(window, description);
}

}  // namespace toolkit
