/*
 * Ties a GTK window to the toolkit's model of it: controls found by name, a menu bar built from a
 * menu model, key presses, colours and size limits. Constructor registers the window and runs the
 * virtual build steps, holding back any Show until they are done; Close raises Closing, hides the
 * window and releases it. A menu choice goes to a registered handler first, then to quitting or to
 * an Edit command on the focused widget. Size and background setters store their value and reapply
 * the whole related group.
 */
#include "desktop_window.h"

#include <gdk/gdkkeysyms.h>
#include <gtkmm/menu.h>
#include <gtkmm/menuitem.h>
#include <gtkmm/separatormenuitem.h>

#include <algorithm>
#include <cstdio>

#include "desktop_application.h"
#include "desktop_ui_control.h"
#include "edit_commands.h"
#include "exceptions.h"
#include "runtime.h"
#include "style.h"

namespace toolkit {

DesktopWindow::DesktopWindow() {
  window_.add(frame_);
  frame_.SetContent(content_);
  frame_.show();
  content_.show();
  accel_group_ = Gtk::AccelGroup::create();
  window_.add_accel_group(accel_group_);
  // Connected ahead of the window's default handler, so OnKeyPress sees a key before GTK activates
  // accelerators or passes it to the focused widget; returning true there stops both.
  window_.signal_key_press_event().connect(sigc::mem_fun(*this, &DesktopWindow::OnKeyPress),
                                           false);
  window_.signal_delete_event().connect(sigc::mem_fun(*this, &DesktopWindow::OnDelete));
}

DesktopWindow::~DesktopWindow() {
  // Controls go before the widgets that hold theirs.
  for (auto& control : controls_) {
    Gtk::Widget& widget = control->Widget();
    if (widget.get_parent() != nullptr) content_.remove(widget);
  }
  controls_.clear();
  frame_.SetTop(nullptr);
}

// Built once, on the first call. Entries bound to setters also update GTK, while those bound to
// plain fields, such as HasMaximizeButton, just store the value.
const PropertyTable& DesktopWindow::ClassProperties() {
  using C = DesktopWindow;
  static const PropertyTable table("DesktopWindow", nullptr,
                                   {
                                       Prop<C>("Width", &C::SetWidth),
                                       Prop<C>("Height", &C::SetHeight),
                                       Prop<C>("MinimumWidth", &C::SetMinimumWidth),
                                       Prop<C>("MinimumHeight", &C::SetMinimumHeight),
                                       Prop<C>("MaximumWidth", &C::SetMaximumWidth),
                                       Prop<C>("MaximumHeight", &C::SetMaximumHeight),
                                       Prop<C>("Type", &C::Type),
                                       Prop<C>("Title", &C::SetTitle),
                                       Prop<C>("HasCloseButton", &C::SetHasCloseButton),
                                       Prop<C>("HasMaximizeButton", &C::HasMaximizeButton),
                                       Prop<C>("HasMinimizeButton", &C::HasMinimizeButton),
                                       Prop<C>("HasFullScreenButton", &C::HasFullScreenButton),
                                       Prop<C>("HasTitleBar", &C::SetHasTitleBar),
                                       Prop<C>("Resizeable", &C::SetResizeable),
                                       Prop<C>("FullScreen", &C::SetFullScreen),
                                       Prop<C>("DefaultLocation", &C::SetDefaultLocation),
                                       Prop<C>("Visible", &C::SetVisible),
                                       Prop<C>("HasBackgroundColor", &C::SetHasBackgroundColor),
                                   });
  return table;
}

void DesktopWindow::Constructor() {
  // The object must already be owned by a shared_ptr, as ImplicitWindowAccessor arranges with
  // make_shared; otherwise shared_from_this throws std::bad_weak_ptr.
  RegisterWindow(shared_from_this());
  building_ = true;
  try {
    _Layout();
    CreateControls();
    content_.UpdateFocusChain();
    AddMenuHandlers(this);
  } catch (...) {
    // A build step failed: a Show asked for during the build is dropped and the registration made
    // above is undone before the exception goes on to the caller.
    building_ = false;
    show_pending_ = false;
    window_.hide();
    ReleaseWindow(this);
    throw;
  }
  building_ = false;
  // building_ has to be false by now, because Show just notes the request while it is set. Opening
  // then runs with the window already shown, if that was asked for.
  if (show_pending_) Show();
  Opening();
}

// Takes ownership of the control. Null and duplicate names are refused before anything is changed,
// so a throw there leaves the window as it was.
void DesktopWindow::_AddControl(const std::string& name, std::unique_ptr<DesktopUIControl> control) {
  if (!control) throw NilObjectException("_AddControl was given no control.");
  if (by_name_.count(name) != 0) {
    throw InvalidArgumentException("The window already holds a control named " + name);
  }
  DesktopUIControl* raw = control.get();
  raw->AttachToWindow(this);
  controls_.push_back(std::move(control));
  by_name_[name] = raw;
  content_.AddControl(*raw);
}

DesktopUIControl* DesktopWindow::_ControlByName(const std::string& name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : it->second;
}

void DesktopWindow::_AddMenuHandler(const std::string& item_name, const Delegate& delegate) {
  // Both the signature text and the stored type must match, so the any_cast below cannot throw
  // std::bad_any_cast. A second handler for the same item replaces the first.
  if (delegate.signature != "(  ) as Boolean" ||
      delegate.function.type() != typeid(std::function<bool()>)) {
    throw TypeMismatchException("A menu handler takes no arguments and returns a Boolean.");
  }
  menu_handlers_[item_name] = std::any_cast<std::function<bool()>>(delegate.function);
}

bool DesktopWindow::HasMenuHandler(const std::string& item_name) const {
  return menu_handlers_.count(item_name) != 0;
}

// A handler that returns false leaves the command to the built-in action. For an item named
// EditCopy whose handler returns false, EditCommandForItem gives Copy and DoEditCommand applies it
// to the focused widget.
void DesktopWindow::RunMenuCommand(const DesktopMenuItem& item) {
  auto handler = menu_handlers_.find(item.Name);
  if (handler != menu_handlers_.end() && GuardBool(handler->second)) return;
  if (dynamic_cast<const DesktopQuitMenuItem*>(&item) != nullptr) {
    if (auto app = _GetAppObject()) {
      app->Quit(0);
    } else {
      RequestQuit(0);
    }
    return;
  }
  const EditCommand command = EditCommandForItem(item.Name);
  if (command != EditCommand::None) DoEditCommand(window_.get_focus(), command);
}

void DesktopWindow::SetBackgroundColor(ColorGroupRef color) {
  background_ = std::move(color);
  ApplyBackground();
}

void DesktopWindow::ApplyBackground() {
  // The provider is attached to the window once and then reloaded, so each call replaces the
  // earlier rule instead of stacking another sheet.
  if (!css_) {
    css_ = Gtk::CssProvider::create();
    window_.get_style_context()->add_provider(css_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  if (!HasBackgroundColor || !background_) {
    css_->load_from_data("");
  } else {
    const Color c = background_->Light();
    char css[96];
    std::snprintf(css, sizeof css, "window { background-color: rgba(%d,%d,%d,%.3f); }", c.Red(),
                  c.Green(), c.Blue(), c.Opacity());
    css_->load_from_data(css);
  }
  ApplyMenuBarColours();
}

// The menu bar lies on the window's background. Where the window has a
// colour of its own, the theme's menu colours are meant for another
// background (a dark theme's light labels on a light window): the bar's
// labels then take black or white, whichever reads better on it.
void DesktopWindow::ApplyMenuBarColours() {
  // Creates the provider without attaching it, so this also works while there is no menu bar;
  // BuildMenuWidgets attaches it to each new set of widgets.
  if (!menu_bar_css_) menu_bar_css_ = Gtk::CssProvider::create();
  if (!HasBackgroundColor || !background_) {
    menu_bar_css_->load_from_data("");
    return;
  }
  const Color back = background_->Light();
  const std::string fg = CssColor(ReadableTextOn(back));
  const std::string css = "menubar { background-color: " + CssColor(back) +
                          "; }\n"
                          "menubar > menuitem, menubar > menuitem:hover, "
                          "menubar > menuitem:backdrop { color: " +
                          fg + "; }\n";
  menu_bar_css_->load_from_data(css);
}

void DesktopWindow::SetMenuBar(std::shared_ptr<DesktopMenuBar> bar) {
  menu_bar_ = std::move(bar);
  BuildMenuWidgets();
}

// Rebuilds the whole bar from the model. Captions, visibility and shortcuts are read here once, so
// a later change to them reaches the widgets through another SetMenuBar call.
void DesktopWindow::BuildMenuWidgets() {
  if (menu_widget_ != nullptr) {
    frame_.SetTop(nullptr);
    menu_widget_.reset();
  }
  // The entries hold bare pointers to the old model's items and widgets, so they are dropped even
  // when no new bar follows.
  menu_entries_.clear();
  if (!menu_bar_) return;
  menu_widget_ = std::make_unique<Gtk::MenuBar>();
  for (std::size_t m = 0; m < menu_bar_->Count(); ++m) {
    auto menu_model = menu_bar_->MenuAt(m);
    auto* top = Gtk::manage(new Gtk::MenuItem(menu_model->MnemonicText(), true));
    auto* submenu = Gtk::manage(new Gtk::Menu());
    submenu->set_accel_group(accel_group_);
    top->set_submenu(*submenu);
    top->set_visible(menu_model->Visible);
    top->signal_select().connect(sigc::mem_fun(*this, &DesktopWindow::UpdateMenuSensitivity));
    for (std::size_t i = 0; i < menu_model->Count(); ++i) {
      auto item_model = menu_model->MenuAt(i);
      Gtk::MenuItem* item;
      if (item_model->IsSeparator()) {
        item = Gtk::manage(new Gtk::SeparatorMenuItem());
      } else {
        item = Gtk::manage(new Gtk::MenuItem(item_model->MnemonicText(), true));
        const DesktopMenuItem* raw = item_model.get();
        item->signal_activate().connect([this, raw] { RunMenuCommand(*raw); });
        if (const unsigned key = ShortcutKey(item_model->Shortcut())) {
          item->add_accelerator("activate", accel_group_, key, Gdk::CONTROL_MASK,
                                Gtk::ACCEL_VISIBLE);
        }
        item->set_name(item_model->Name);
        menu_entries_.emplace_back(raw, item);
      }
      item->set_visible(item_model->Visible);
      submenu->append(*item);
    }
    menu_widget_->append(*top);
  }
  // Each widget's own sheet styles that widget only: the bar and each of
  // its titles take the colours.
  ApplyMenuBarColours();
  // Must come after ApplyMenuBarColours, which creates menu_bar_css_ on its first run.
  menu_widget_->get_style_context()->add_provider(menu_bar_css_,
                                                  GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  for (Gtk::Widget* top : menu_widget_->get_children()) {
    top->get_style_context()->add_provider(menu_bar_css_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  frame_.SetTop(menu_widget_.get());
  menu_widget_->show();
  UpdateMenuSensitivity();
}

// Decides in the order RunMenuCommand acts: a handler enables the item, an Edit command asks the
// focused widget, a quit item stays enabled and the rest are disabled. EditPaste without a handler
// is therefore greyed when nothing has the focus.
void DesktopWindow::UpdateMenuSensitivity() {
  Gtk::Widget* focus = window_.get_focus();
  for (auto& [item, widget] : menu_entries_) {
    if (!item->AutoEnabled) continue;
    bool enabled = true;
    const EditCommand command = EditCommandForItem(item->Name);
    if (HasMenuHandler(item->Name)) {
      enabled = true;
    } else if (command != EditCommand::None) {
      enabled = CanDoEditCommand(focus, command);
    } else if (dynamic_cast<const DesktopQuitMenuItem*>(item) == nullptr) {
      enabled = false;  // nothing would carry it out
    }
    widget->set_sensitive(enabled);
  }
}

// The six size values are applied together, so a setter changes one and calls this. The minimum
// goes to content_, the maximum to the window as a hint.
void DesktopWindow::ApplyGeometry() {
  content_.SetDesignSize(static_cast<int>(Width), static_cast<int>(Height));
  content_.SetMinimumSize(static_cast<int>(MinimumWidth), static_cast<int>(MinimumHeight));
  Gdk::Geometry hints{};
  hints.max_width = static_cast<int>(std::max<std::int64_t>(MaximumWidth, 1));
  hints.max_height = static_cast<int>(std::max<std::int64_t>(MaximumHeight, 1));
  // The limits are on the content area; the menu bar comes on top of them.
  int menu_height = 0;
  if (menu_widget_ != nullptr) {
    int natural = 0;
    // menu_height receives the bar's minimum height: a maximum of 400 with a bar of 25 gives a
    // limit of 425.
    menu_widget_->get_preferred_height(menu_height, natural);
  }
  hints.max_height += menu_height;
  window_.set_geometry_hints(window_, hints, Gdk::HINT_MAX_SIZE);
}

void DesktopWindow::SetWidth(std::int64_t v) { Width = v; ApplyGeometry(); }
void DesktopWindow::SetHeight(std::int64_t v) { Height = v; ApplyGeometry(); }
void DesktopWindow::SetMinimumWidth(std::int64_t v) { MinimumWidth = v; ApplyGeometry(); }
void DesktopWindow::SetMinimumHeight(std::int64_t v) { MinimumHeight = v; ApplyGeometry(); }
void DesktopWindow::SetMaximumWidth(std::int64_t v) { MaximumWidth = v; ApplyGeometry(); }
void DesktopWindow::SetMaximumHeight(std::int64_t v) { MaximumHeight = v; ApplyGeometry(); }
void DesktopWindow::SetTitle(std::string title) { window_.set_title(title); }
std::string DesktopWindow::Title() const { return window_.get_title(); }
void DesktopWindow::SetHasCloseButton(bool v) { HasCloseButton = v; window_.set_deletable(v); }
void DesktopWindow::SetResizeable(bool v) { window_.set_resizable(v); }
bool DesktopWindow::Resizeable() const { return window_.get_resizable(); }
void DesktopWindow::SetHasTitleBar(bool v) { HasTitleBar = v; window_.set_decorated(v); }

void DesktopWindow::SetFullScreen(bool v) {
  FullScreen = v;
  if (v) {
    window_.fullscreen();
  } else {
    window_.unfullscreen();
  }
}

void DesktopWindow::SetDefaultLocation(std::int64_t v) {
  DefaultLocation = v;
  // 0 wherever the desktop puts it, 1 over the parent, 2 the screen's centre.
  switch (v) {
    case 1: window_.set_position(Gtk::WIN_POS_CENTER_ON_PARENT); break;
    case 2: window_.set_position(Gtk::WIN_POS_CENTER); break;
    default: window_.set_position(Gtk::WIN_POS_NONE); break;
  }
}

void DesktopWindow::SetVisible(bool v) {
  if (v) {
    Show();
  } else {
    Hide();
  }
}

bool DesktopWindow::Visible() const { return visible_; }

void DesktopWindow::SetHasBackgroundColor(bool v) {
  HasBackgroundColor = v;
  ApplyBackground();
}

void DesktopWindow::Show() {
  visible_ = true;
  // One assignment covers both cases: during the build it notes the request, and afterwards it
  // clears the note as the window is really shown.
  show_pending_ = building_;
  if (building_) return;
  window_.show();
  window_.present();
}

void DesktopWindow::Hide() {
  visible_ = false;
  show_pending_ = false;
  window_.hide();
}

void DesktopWindow::Close() {
  if (closed_) return;
  // Set before Closing is raised, so a Close called from inside that event returns at once.
  closed_ = true;
  // ReleaseWindow may drop the last other reference; this one keeps the object alive until the
  // method returns.
  auto keep = shared_from_this();
  Guard([this] { Closing(); });
  Hide();
  ReleaseWindow(this);
}

void DesktopWindow::SetFocus() {
  window_.present();
  window_.unset_focus();
}

// The focus may lie in an inner widget, so the search climbs from it through its parents and
// returns the first control whose own widget it meets. A null widget gives null.
DesktopUIControl* DesktopWindow::ControlOwning(Gtk::Widget* widget) const {
  for (Gtk::Widget* w = widget; w != nullptr; w = w->get_parent()) {
    for (const auto& control : controls_) {
      if (&control->Widget() == w) return control.get();
    }
  }
  return nullptr;
}

bool DesktopWindow::OnKeyPress(GdkEventKey* event) {
  // Shortcuts with Control or Alt go to the menus and the focused widget.
  if ((event->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK)) != 0) {
    // A shortcut is refused by an item that looks disabled: bring the Edit
    // items up to date with the focused control first.
    UpdateMenuSensitivity();
    return false;
  }
  const gunichar code = gdk_keyval_to_unicode(event->keyval);
  // A key without a character, such as an arrow, gives 0. It and Tab are left to GTK, which moves
  // the caret or the focus with them.
  if (code == 0 || code == '\t') return false;
  // g_unichar_to_utf8 writes at most six bytes and no terminating zero, so the zeroed buffer ends
  // the string: é fills two bytes and the third stays 0.
  char utf8[8] = {};
  g_unichar_to_utf8(code, utf8);
  const std::string key(utf8);
  Gtk::Widget* focus = window_.get_focus();
  // Either the focused control or the window gets the key, not both: when the control declines it,
  // GTK goes on with it and KeyDown is not called.
  if (DesktopUIControl* control = ControlOwning(focus)) {
    return GuardBool([&] { return control->HandleKeyDown(key); });
  }
  return GuardBool([&] { return KeyDown(key); });
}

bool DesktopWindow::OnDelete(GdkEventAny*) {
  Close();
  return true;  // the window is hidden and let go by Close
}

std::shared_ptr<DesktopWindow> _GetImplicitDesktopWindow(const std::string& full_class_name) {
  // The first held window with the name wins; a null result makes ImplicitWindowAccessor create
  // one.
  for (const auto& window : HeldWindows()) {
    if (window->FullClassName() == full_class_name) return window;
  }
  return nullptr;
}

}  // namespace toolkit
