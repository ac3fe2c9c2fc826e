#include "custom_buttons/desktop_custom_button.h"

#include "toolkit/exceptions.h"
#include "toolkit/runtime.h"

namespace {

// The entry that stands for every member: the kit's calls go through the
// class itself, so a bound row only has to say that the library is here.
void KitEntry() {}

const std::vector<std::string>& KitSignatures() {
  static const std::vector<std::string> signatures = {
      "DesktopCustomButton.Constructor()",
      "DesktopCustomButton.Caption.Get() as String",
      "DesktopCustomButton.Caption.Set(String)",
      "DesktopCustomButton.Enabled.Set(Boolean)",
      "DesktopCustomButton.Pressed(DesktopCustomButton)",
      "DesktopCustomButton.Paint(Graphics)",
      "DesktopCustomButton.MouseDown(Integer, Integer) as Boolean",
      "DesktopCustomButton.MouseUp(Integer, Integer)",
      "DesktopCustomButton.MouseEnter()",
      "DesktopCustomButton.MouseExit()",
      "DesktopCustomButton.ButtonColor.Set(Color)",
      "DesktopCustomButton.BorderColor.Set(Color)",
      "DesktopCustomButton.ArcSize.Set(Double)",
  };
  return signatures;
}

struct KitRegistration {
  KitRegistration() { RegisterCustomButtonKit(); }
} registration;

}  // namespace

void RegisterCustomButtonKit() {
  std::vector<std::pair<std::string, void*>> members;
  for (const std::string& signature : KitSignatures()) {
    members.emplace_back(signature, reinterpret_cast<void*>(&KitEntry));
  }
  toolkit::RegisterPluginLibrary(kCustomButtonLibrary, std::move(members));
}

std::vector<toolkit::PluginRow> CustomButtonKitRows() {
  std::vector<toolkit::PluginRow> rows;
  for (const std::string& signature : KitSignatures()) {
    rows.push_back(toolkit::PluginRow{signature, "QuillButtons", kCustomButtonLibrary, nullptr});
  }
  return rows;
}

DesktopCustomButton::DesktopCustomButton() { area_.set_can_focus(false); }

void DesktopCustomButton::Constructor() {
  if (!toolkit::PluginLibraryBound(kCustomButtonLibrary)) {
    throw toolkit::RuntimeException("The button kit's library has not been bound.");
  }
}

const toolkit::PropertyTable& DesktopCustomButton::ClassProperties() {
  using C = DesktopCustomButton;
  using toolkit::Prop;
  static const toolkit::PropertyTable table(
      "DesktopCustomButton", &toolkit::DesktopUIControl::ClassProperties(),
      {
          Prop<C>("Caption", &C::SetCaption),
          Prop<C>("AccessibilityLabel", &C::AccessibilityLabel),
          Prop<C>("CaptionAlign", &C::CaptionAlign),
          Prop<C>("CaptionPlacement", &C::CaptionPlacement),
          Prop<C>("CaptionDeltaX", &C::CaptionDeltaX),
          Prop<C>("CaptionDeltaY", &C::CaptionDeltaY),
          Prop<C>("IconAlign", &C::IconAlign),
          Prop<C>("IconDeltaX", &C::IconDeltaX),
          Prop<C>("IconDeltaY", &C::IconDeltaY),
          Prop<C>("HasDBBackColor", &C::HasDBBackColor),
          Prop<C>("DBBackColor", &C::DBBackColor),
          Prop<C>("HasHoverColor", &C::HasHoverColor),
          Prop<C>("FontName", &C::FontName),
          Prop<C>("FontSize", &C::FontSize),
          Prop<C>("FontUnit", &C::FontUnit),
          Prop<C>("Bold", &C::Bold),
          Prop<C>("Italic", &C::Italic),
          Prop<C>("Underline", &C::Underline),
          Prop<C>("ButtonType", &C::ButtonType),
          Prop<C>("AcceptFocus", &C::AcceptFocus),
          Prop<C>("ToolButton", &C::ToolButton),
          Prop<C>("DoubleBuffer", &C::DoubleBuffer),
          Prop<C>("Value", &C::Value),
          Prop<C>("MinWidth", &C::MinWidth),
          Prop<C>("MaxWidth", &C::MaxWidth),
          Prop<C>("AutoWidth", &C::AutoWidth),
          Prop<C>("FocusDrawingType", &C::FocusDrawingType),
          Prop<C>("HasBorder", &C::HasBorder),
          Prop<C>("ButtonColor", &C::ButtonColor),
          Prop<C>("DisabledButtonColor", &C::DisabledButtonColor),
          Prop<C>("ButtonDownColor", &C::ButtonDownColor),
          Prop<C>("TextColor", &C::TextColor),
          Prop<C>("DisabledTextColor", &C::DisabledTextColor),
          Prop<C>("SplitLineColor", &C::SplitLineColor),
          Prop<C>("UseSystemFocusColor", &C::UseSystemFocusColor),
          Prop<C>("FocusColor", &C::FocusColor),
          Prop<C>("ButtonHoverColor", &C::ButtonHoverColor),
          Prop<C>("BorderColor", &C::BorderColor),
          Prop<C>("DisabledBorderColor", &C::DisabledBorderColor),
          Prop<C>("SeparateDarkModeStyle", &C::SeparateDarkModeStyle),
          Prop<C>("DMButtonColor", &C::DMButtonColor),
          Prop<C>("DMDisabledButtonColor", &C::DMDisabledButtonColor),
          Prop<C>("DMButtonDownColor", &C::DMButtonDownColor),
          Prop<C>("DMTextColor", &C::DMTextColor),
          Prop<C>("DMDisabledTextColor", &C::DMDisabledTextColor),
          Prop<C>("DMSplitLineColor", &C::DMSplitLineColor),
          Prop<C>("DMUseSystemFocusColor", &C::DMUseSystemFocusColor),
          Prop<C>("DMFocusColor", &C::DMFocusColor),
          Prop<C>("DMButtonHoverColor", &C::DMButtonHoverColor),
          Prop<C>("DMBorderColor", &C::DMBorderColor),
          Prop<C>("DMDisabledBorderColor", &C::DMDisabledBorderColor),
          Prop<C>("ButtonShape", &C::ButtonShape),
          Prop<C>("ArcSize", &C::ArcSize),
      });
  return table;
}

const toolkit::EventList& DesktopCustomButton::Events() const {
  static const toolkit::EventList events = [] {
    auto list = toolkit::ControlEvents<DesktopCustomButton>("DesktopCustomButton");
    list.push_back(toolkit::DeclareEvent<void(DesktopCustomButton*)>("Pressed",
                                                                     "( DesktopCustomButton )"));
    return toolkit::EventList(std::move(list));
  }();
  return events;
}

void DesktopCustomButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  area_.queue_draw();
}

void DesktopCustomButton::SetEnabled(bool enabled) {
  DesktopUIControl::SetEnabled(enabled);
  area_.queue_draw();
}
