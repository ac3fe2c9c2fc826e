/*
 * Gives a drawing area the ATK face of a push button by registering its own accessible type with
 * GObject. The area's class set-up names that type, GTK creates the accessible when one is first
 * asked for, and Initialize then links it to the C++ object through AdoptAccessible. From there
 * ATK's calls find the area through a pointer stored on the accessible, while the area holds a
 * weak pointer back to report changes. Both links must be undone when the area goes first.
 */
#include "custom_buttons/button_area.h"

#include <glibmm/main.h>
#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>

namespace {

// The accessible of a ButtonArea: GTK's accessible for widgets, with the
// push button's name, description and action.
struct ButtonAccessible {
  // GObject casts between a type and its parent by address, so the parent structure must stay the
  // first member.
  GtkWidgetAccessible parent;
};
struct ButtonAccessibleClass {
  GtkWidgetAccessibleClass parent_class;
};

gpointer g_accessible_parent_class = nullptr;

GQuark AreaQuark() {
  static const GQuark quark = g_quark_from_static_string("quill-button-area");
  return quark;
}

// Null until AdoptAccessible has run and again after the area is destroyed, so callers must test
// the result.
ButtonArea* AreaOf(gpointer accessible) {
  return static_cast<ButtonArea*>(g_object_get_qdata(G_OBJECT(accessible), AreaQuark()));
}

void Initialize(AtkObject* object, gpointer widget) {
  // The parent ties the accessible to its widget first; the role is set afterwards so that the
  // parent's step cannot replace it.
  ATK_OBJECT_CLASS(g_accessible_parent_class)->initialize(object, widget);
  object->role = ATK_ROLE_PUSH_BUTTON;
  Glib::ObjectBase* wrapper = Glib::ObjectBase::_get_current_wrapper(G_OBJECT(widget));
  if (auto* area = dynamic_cast<ButtonArea*>(wrapper)) area->AdoptAccessible(object);
}

// A name or description that someone set on the accessible itself comes
// first, as ATK has it; else the button's own.
const gchar* Name(AtkObject* object) {
  if (object->name != nullptr) return object->name;
  const ButtonArea* area = AreaOf(object);
  // The text belongs to the area, so the pointer holds only until the name changes or the area
  // goes.
  return area != nullptr && !area->AccessibleName().empty() ? area->AccessibleName().c_str()
                                                            : nullptr;
}

const gchar* Description(AtkObject* object) {
  if (object->description != nullptr) return object->description;
  const ButtonArea* area = AreaOf(object);
  return area != nullptr && !area->AccessibleDescription().empty()
             ? area->AccessibleDescription().c_str()
             : nullptr;
}

void AccessibleClassInit(gpointer klass, gpointer) {
  g_accessible_parent_class = g_type_class_peek_parent(klass);
  AtkObjectClass* object_class = ATK_OBJECT_CLASS(klass);
  object_class->initialize = &Initialize;
  object_class->get_name = &Name;
  object_class->get_description = &Description;
}

// One action, "click", as GTK's own buttons name it.
gboolean DoAction(AtkAction* action, gint i) {
  ButtonArea* area = AreaOf(action);
  // An accessible that has outlived its area reports failure instead of clicking.
  return i == 0 && area != nullptr && area->ClickSoon();
}
gint ActionCount(AtkAction*) { return 1; }
const gchar* ActionName(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }
const gchar* ActionLocalizedName(AtkAction*, gint i) { return i == 0 ? "Click" : nullptr; }
const gchar* ActionDescription(AtkAction*, gint i) {
  return i == 0 ? "Clicks the button" : nullptr;
}
const gchar* ActionKeybinding(AtkAction*, gint) { return nullptr; }

void ActionInit(gpointer iface, gpointer) {
  auto* action = static_cast<AtkActionIface*>(iface);
  action->do_action = &DoAction;
  action->get_n_actions = &ActionCount;
  action->get_name = &ActionName;
  action->get_localized_name = &ActionLocalizedName;
  action->get_description = &ActionDescription;
  action->get_keybinding = &ActionKeybinding;
}

GType ButtonAccessibleType() {
  static const GType type = [] {
    const GType t = g_type_register_static_simple(
        GTK_TYPE_WIDGET_ACCESSIBLE, "QuillButtonAccessible", sizeof(ButtonAccessibleClass),
        &AccessibleClassInit, sizeof(ButtonAccessible), nullptr, static_cast<GTypeFlags>(0));
    const GInterfaceInfo action{&ActionInit, nullptr, nullptr};
    // The interface has to be added before the class is first used, hence inside the one-time
    // registration.
    g_type_add_interface_static(t, ATK_TYPE_ACTION, &action);
    return t;
  }();
  return type;
}

void AreaClassInit(gpointer klass, gpointer) {
  gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(klass), ButtonAccessibleType());
  // GTK resets the class's role when the accessible type is set, so this call must come second.
  gtk_widget_class_set_accessible_role(GTK_WIDGET_CLASS(klass), ATK_ROLE_PUSH_BUTTON);
}

}  // namespace

ButtonAreaClass::ButtonAreaClass() : Glib::ExtraClassInit(&AreaClassInit) {}

// A type name of its own makes gtkmm register a separate GType, so AreaClassInit changes this
// class and not other drawing areas.
ButtonArea::ButtonArea() : Glib::ObjectBase("QuillButtonArea") {}

// A reader may hold the accessible longer than the widget lives. The idle click captures `this`,
// the stored pointer names this object, and the weak pointer would write into its memory, so all
// three are undone here.
ButtonArea::~ButtonArea() {
  pending_click_.disconnect();
  if (accessible_ != nullptr) {
    g_object_set_qdata(G_OBJECT(accessible_), AreaQuark(), nullptr);
    g_object_remove_weak_pointer(G_OBJECT(accessible_), reinterpret_cast<gpointer*>(&accessible_));
  }
}

void ButtonArea::AdoptAccessible(AtkObject* accessible) {
  // The first accessible is kept. When it is finalized the weak pointer resets accessible_ to
  // null, and another can be adopted.
  if (accessible_ != nullptr) return;
  accessible_ = accessible;
  g_object_add_weak_pointer(G_OBJECT(accessible_), reinterpret_cast<gpointer*>(&accessible_));
  g_object_set_qdata(G_OBJECT(accessible_), AreaQuark(), this);
}

void ButtonArea::Notify(const char* property) {
  // Readers hear of the change only once they have asked for the accessible.
  if (accessible_ != nullptr) g_object_notify(G_OBJECT(accessible_), property);
}

void ButtonArea::SetAccessibleName(std::string name) {
  if (name == name_) return;
  name_ = std::move(name);
  Notify("accessible-name");
}

void ButtonArea::SetAccessibleDescription(std::string description) {
  if (description == description_) return;
  description_ = std::move(description);
  Notify("accessible-description");
}

bool ButtonArea::ClickSoon() {
  if (!click_ || !is_sensitive() || !get_visible()) return false;
  // Requests made while a click is still waiting join it: two quick calls both return true but run
  // the command once.
  if (!pending_click_.connected()) {
    pending_click_ = Glib::signal_idle().connect([this] {
      // The command may close the window and this area with it.
      const std::function<void()> click = click_;
      click();
      return false;
    });
  }
  return true;
}
