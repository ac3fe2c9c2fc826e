#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtkmm/accelgroup.h>
#include <gtkmm/cssprovider.h>
#include <gtkmm/menubar.h>
#include <gtkmm/window.h>

#include "color.h"
#include "delegate.h"
#include "lock_layout.h"
#include "menu.h"
#include "properties.h"
#include "window_frame.h"

namespace toolkit {

class DesktopUIControl;

// A top-level window: its own design-time values, a menu bar, and the
// controls it owns by name. Construction is a method, not the C++
// constructor, so that the class's construction steps dispatch.
class DesktopWindow : public DesktopObject, public std::enable_shared_from_this<DesktopWindow> {
 public:
  DesktopWindow();
  ~DesktopWindow() override;
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  // The class's full name, by which the implicit instance is found.
  virtual std::string FullClassName() const = 0;

  // Builds the window: _Layout, CreateControls, AddMenuHandlers, then raises
  // Opening. The window is kept by the framework from here on; a failing step
  // passes its exception on with the later steps not run.
  void Constructor();

  static const PropertyTable& ClassProperties();
  const PropertyTable& Properties() const override { return ClassProperties(); }

  // Creates an object for this window; the control constructors run after.
  template <class T>
  std::unique_ptr<T> __New() {
    return std::make_unique<T>();
  }
  void _AddControl(const std::string& name, std::unique_ptr<DesktopUIControl> control);
  // The control held under the name, or nothing.
  DesktopUIControl* _ControlByName(const std::string& name) const;
  const std::vector<std::unique_ptr<DesktopUIControl>>& Controls() const { return controls_; }

  // Registers a menu handler ("(  ) as Boolean") under a menu item's name.
  void _AddMenuHandler(const std::string& item_name, const Delegate& delegate);
  bool HasMenuHandler(const std::string& item_name) const;
  // Runs a menu command as a choice of the item would.
  void RunMenuCommand(const DesktopMenuItem& item);

  // Window-level properties.
  void SetBackgroundColor(ColorGroupRef color);
  ColorGroupRef BackgroundColor() const { return background_; }
  void SetMenuBar(std::shared_ptr<DesktopMenuBar> bar);
  std::shared_ptr<DesktopMenuBar> MenuBar() const { return menu_bar_; }

  std::int64_t Width = 0;
  std::int64_t Height = 0;
  std::int64_t MinimumWidth = 0;
  std::int64_t MinimumHeight = 0;
  std::int64_t MaximumWidth = 32000;
  std::int64_t MaximumHeight = 32000;
  std::int64_t Type = 0;
  bool HasCloseButton = true;
  bool HasMaximizeButton = true;
  bool HasMinimizeButton = true;
  bool HasFullScreenButton = false;
  bool HasTitleBar = true;
  bool FullScreen = false;
  std::int64_t DefaultLocation = 0;
  bool HasBackgroundColor = false;

  void SetWidth(std::int64_t v);
  void SetHeight(std::int64_t v);
  void SetMinimumWidth(std::int64_t v);
  void SetMinimumHeight(std::int64_t v);
  void SetMaximumWidth(std::int64_t v);
  void SetMaximumHeight(std::int64_t v);
  void SetTitle(std::string title);
  std::string Title() const;
  void SetHasCloseButton(bool v);
  void SetResizeable(bool v);
  bool Resizeable() const;
  void SetFullScreen(bool v);
  void SetDefaultLocation(std::int64_t v);
  void SetVisible(bool v);
  bool Visible() const;
  void SetHasBackgroundColor(bool v);
  void SetHasTitleBar(bool v);

  void Show();
  void Hide();
  // Raises Closing, then closes the window; the framework lets it go.
  void Close();
  // Gives the window itself the keyboard focus: no control has it.
  void SetFocus();

  // The weak reference to itself that window accessors renew.
  std::weak_ptr<DesktopWindow> mImplicitInstance;

  Gtk::Window& GtkWindow() { return window_; }
  LockLayout& Content() { return content_; }

  // The construction steps, answered by the window class. The defaults do
  // nothing.
  virtual void _Layout() {}
  virtual void CreateControls() {}
  virtual void AddMenuHandlers(DesktopObject* /*target*/) {}

 protected:
  // The class's window events. The defaults do nothing.
  virtual void Opening() {}
  virtual void Closing() {}
  // The key as text; true when consumed.
  virtual bool KeyDown(const std::string& /*key*/) { return false; }

 private:
  void ApplyGeometry();
  void ApplyBackground();
  void BuildMenuWidgets();
  void ApplyMenuBarColours();
  void UpdateMenuSensitivity();
  bool OnKeyPress(GdkEventKey* event);
  bool OnDelete(GdkEventAny* event);
  DesktopUIControl* ControlOwning(Gtk::Widget* widget) const;

  Gtk::Window window_;
  WindowFrame frame_;
  LockLayout content_;
  std::unique_ptr<Gtk::MenuBar> menu_widget_;
  Glib::RefPtr<Gtk::AccelGroup> accel_group_;
  Glib::RefPtr<Gtk::CssProvider> css_;
  Glib::RefPtr<Gtk::CssProvider> menu_bar_css_;
  std::vector<std::unique_ptr<DesktopUIControl>> controls_;
  std::map<std::string, DesktopUIControl*> by_name_;
  std::map<std::string, std::function<bool()>> menu_handlers_;
  std::vector<std::pair<const DesktopMenuItem*, Gtk::Widget*>> menu_entries_;
  ColorGroupRef background_;
  std::shared_ptr<DesktopMenuBar> menu_bar_;
  bool visible_ = false;
  bool closed_ = false;
  // While the window is being built, showing it waits for the end of the
  // build: every control is then realized and styled once, in one pass.
  bool building_ = false;
  bool show_pending_ = false;
};

// The open window whose class has this full name, or nothing.
std::shared_ptr<DesktopWindow> _GetImplicitDesktopWindow(const std::string& full_class_name);

// The window accessor that every window class shares: the live window of
// the class, or a new one, built; its implicit-instance reference renewed.
template <class W>
std::shared_ptr<W> ImplicitWindowAccessor(const std::string& full_class_name) {
  std::shared_ptr<DesktopWindow> window = _GetImplicitDesktopWindow(full_class_name);
  if (!window) {
    auto created = std::make_shared<W>();
    created->Constructor();
    window = created;
  }
  auto typed = std::dynamic_pointer_cast<W>(window);
  if (!typed) throw NilObjectException("The window " + full_class_name + " is not of its class.");
  typed->mImplicitInstance = std::weak_ptr<DesktopWindow>(window);
  return typed;
}

}  // namespace toolkit
