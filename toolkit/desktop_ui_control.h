#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "delegate.h"
#include "properties.h"

namespace Gtk {
class Widget;
}

namespace toolkit {

class DesktopWindow;

// The 22 events every control class declares first, with the class itself as
// the sender; KeyDown is number 12 and MouseDown number 14.
template <class Sender>
std::vector<EventDecl> ControlEvents(const std::string& class_name) {
  auto plain = [](const char* name) { return DeclareEvent<void()>(name, "(  )"); };
  return {
      plain("Closing"), plain("ConstructContextualMenu"), plain("ContextualMenuItemSelected"),
      plain("DragEnter"), plain("DragExit"), plain("DragOver"), plain("DropObject"),
      plain("FocusLost"), plain("FocusReceived"), plain("KeyUp"), plain("MouseDrag"),
      plain("MouseEnter"),
      DeclareEvent<bool(Sender*, std::string)>("KeyDown",
                                               "( " + class_name + ", String ) as Boolean"),
      plain("MouseExit"),
      DeclareEvent<bool(Sender*, std::int64_t, std::int64_t)>(
          "MouseDown", "( " + class_name + ", Integer, Integer ) as Boolean"),
      plain("MouseMove"), plain("MouseUp"), plain("MouseWheel"), plain("Opening"),
      plain("DragReorderRows"), plain("Paint"), plain("Resized"),
  };
}

// Base of every control: design-time place, size and edge locks, the common
// flags, and events bound by number.
class DesktopUIControl : public DesktopObject {
 public:
  DesktopUIControl() = default;
  ~DesktopUIControl() override;
  DesktopUIControl(const DesktopUIControl&) = delete;
  DesktopUIControl& operator=(const DesktopUIControl&) = delete;

  // The framework's control constructor; run right after creation.
  void Constructor() {}

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }
  // The events of the concrete class, numbered.
  virtual const EventList& Events() const = 0;
  // Event numbers of this class's list that the toolkit raises.
  static constexpr std::size_t kKeyDown = 12;
  static constexpr std::size_t kMouseDown = 14;

  void BindEvent(std::size_t number, const Delegate& delegate) {
    handlers_.Bind(Events(), number, delegate);
  }
  const EventHandlers& Handlers() const { return handlers_; }

  // The GTK widget that shows the control.
  virtual Gtk::Widget& Widget() = 0;
  DesktopWindow* Window() const { return window_; }
  void AttachToWindow(DesktopWindow* window) { window_ = window; }

  std::string Name;
  std::int64_t Index = 0;
  std::int64_t Left = 0;
  std::int64_t Top = 0;
  std::int64_t Width = 0;
  std::int64_t Height = 0;
  bool LockLeft = false;
  bool LockTop = false;
  bool LockRight = false;
  bool LockBottom = false;
  std::int64_t TabIndex = 0;
  std::int64_t TabPanelIndex = 0;
  bool TabStop = true;
  bool AllowAutoDeactivate = true;
  bool Transparent = false;
  // Internal properties of the framework's base classes; stored, no effect.
  std::int64_t PanelIndex = 0;
  std::string InitialParent;
  std::int64_t _mIndex = 0;
  std::string _mInitialParent;
  std::string _mName;
  std::int64_t _mPanelIndex = 0;

  bool Enabled() const { return enabled_; }
  virtual void SetEnabled(bool enabled);
  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);
  const std::string& Tooltip() const { return tooltip_; }
  virtual void SetTooltip(std::string tooltip);

  void SetLeft(std::int64_t v) { Left = v; Relayout(); }
  void SetTop(std::int64_t v) { Top = v; Relayout(); }
  void SetWidth(std::int64_t v) { Width = v; Relayout(); }
  void SetHeight(std::int64_t v) { Height = v; Relayout(); }

  // A key typed while the control has the focus: raises KeyDown where the
  // class has one bound; true when the key was consumed.
  virtual bool HandleKeyDown(const std::string& /*key*/) { return false; }

  // Whether Tab stops on the control.
  virtual bool InTabOrder() const { return TabStop; }

  // The widget that takes the keyboard focus, when it is not Widget().
  virtual Gtk::Widget& FocusWidget() { return Widget(); }
  // Whether the window draws a focus ring round the control while it has
  // the focus: for controls whose widget shows none of its own.
  virtual bool DrawsFocusRing() const { return false; }

 protected:
  void Relayout();

 private:
  DesktopWindow* window_ = nullptr;
  EventHandlers handlers_;
  bool enabled_ = true;
  bool visible_ = true;
  std::string tooltip_;
};

}  // namespace toolkit
