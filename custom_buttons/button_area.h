#pragma once

#include <glibmm/extraclassinit.h>
#include <gtkmm/drawingarea.h>

#include <functional>
#include <string>

// The class set-up that makes assistive technology take every ButtonArea
// for a push button.
class ButtonAreaClass : public Glib::ExtraClassInit {
 protected:
  ButtonAreaClass();
};

// The surface a command button is drawn on. Through ATK a screen reader
// finds it as a push button named by the caption and described by the
// tooltip, with a "click" action that presses it.
class ButtonArea : public ButtonAreaClass, public Gtk::DrawingArea {
 public:
  ButtonArea();
  ~ButtonArea() override;
  ButtonArea(const ButtonArea&) = delete;
  ButtonArea& operator=(const ButtonArea&) = delete;

  void SetAccessibleName(std::string name);
  void SetAccessibleDescription(std::string description);
  const std::string& AccessibleName() const { return name_; }
  const std::string& AccessibleDescription() const { return description_; }

  // What the "click" action runs.
  void OnClick(std::function<void()> click) { click_ = std::move(click); }
  // The action: the click runs from the main loop, so that a command that
  // opens a modal dialog does not hold up the reader's call. False when the
  // button cannot be pressed now.
  bool ClickSoon();

  // Called by the accessible when a reader first asks for it.
  void AdoptAccessible(AtkObject* accessible);

 private:
  void Notify(const char* property);

  std::string name_;
  std::string description_;
  std::function<void()> click_;
  sigc::connection pending_click_;
  AtkObject* accessible_ = nullptr;  // weak: the widget owns it
};
