#pragma once

#include <cairomm/context.h>
#include <pangomm/fontdescription.h>

#include "custom_buttons/button_area.h"

#include "toolkit/color.h"
#include "toolkit/desktop_ui_control.h"
#include "toolkit/runtime.h"

// The custom-drawn push button of the button kit: a rounded face in its
// colour set with a centred caption, raising Pressed once per click released
// over it while enabled. It never takes the keyboard focus.
class DesktopCustomButton : public toolkit::DesktopUIControl {
 public:
  DesktopCustomButton();

  static const toolkit::PropertyTable& ClassProperties();
  const toolkit::PropertyTable& Properties() const override { return ClassProperties(); }
  const toolkit::EventList& Events() const override;
  static constexpr std::size_t kPressed = 22;
  Gtk::Widget& Widget() override { return area_; }

  // The control constructor; raises when the kit's library is not bound.
  void Constructor();

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string caption);
  void SetEnabled(bool enabled) override;
  void SetTooltip(std::string tooltip) override;
  // The name a screen reader gives the button instead of its caption.
  void SetAccessibilityLabel(std::string label);

  // Whether a press that started on the button is held down now.
  bool IsHeldDown() const { return held_down_; }

  // The kit's properties, in its order.
  std::string AccessibilityLabel;
  std::int64_t CaptionAlign = 2;
  std::int64_t CaptionPlacement = 0;
  std::int64_t CaptionDeltaX = 0;
  std::int64_t CaptionDeltaY = 0;
  std::int64_t IconAlign = 2;
  std::int64_t IconDeltaX = 0;
  std::int64_t IconDeltaY = 0;
  bool HasDBBackColor = false;
  toolkit::Color DBBackColor{0xFFFFFFFFu};
  bool HasHoverColor = false;
  std::string FontName = "System";
  float FontSize = 12.0f;
  std::int64_t FontUnit = 0;
  bool Bold = false;
  bool Italic = false;
  bool Underline = false;
  std::int64_t ButtonType = 0;
  bool AcceptFocus = false;
  bool ToolButton = false;
  bool DoubleBuffer = false;
  bool Value = false;
  std::int64_t MinWidth = 0;
  std::int64_t MaxWidth = 0;
  bool AutoWidth = false;
  std::int64_t FocusDrawingType = 0;
  bool HasBorder = true;
  toolkit::Color ButtonColor;
  toolkit::Color DisabledButtonColor;
  toolkit::Color ButtonDownColor;
  toolkit::Color TextColor;
  toolkit::Color DisabledTextColor;
  toolkit::Color SplitLineColor;
  bool UseSystemFocusColor = true;
  toolkit::Color FocusColor;
  toolkit::Color ButtonHoverColor;
  toolkit::Color BorderColor;
  toolkit::Color DisabledBorderColor;
  bool SeparateDarkModeStyle = false;
  toolkit::Color DMButtonColor;
  toolkit::Color DMDisabledButtonColor;
  toolkit::Color DMButtonDownColor;
  toolkit::Color DMTextColor;
  toolkit::Color DMDisabledTextColor;
  toolkit::Color DMSplitLineColor;
  bool DMUseSystemFocusColor = true;
  toolkit::Color DMFocusColor;
  toolkit::Color DMButtonHoverColor;
  toolkit::Color DMBorderColor;
  toolkit::Color DMDisabledBorderColor;
  std::int64_t ButtonShape = 0;
  double ArcSize = 8.0;

 private:
  // The colours in force: the dark-appearance set only when the button asks
  // for a separate one.
  struct Look {
    toolkit::Color face;
    toolkit::Color edge;
    toolkit::Color text;
  };
  Look CurrentLook() const;
  bool OnDraw(const Cairo::RefPtr<Cairo::Context>& cr);
  // The steps of a draw: the face with its outline, which then clips; the
  // caption's font; the caption, scaled down when it would not fit.
  void DrawFace(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                double radius, const Look& look) const;
  Pango::FontDescription CaptionFont();
  void DrawCaption(const Cairo::RefPtr<Cairo::Context>& cr, double width, double height,
                   double radius, const Look& look);
  bool OnButtonPress(GdkEventButton* event);
  bool OnButtonRelease(GdkEventButton* event);
  bool OnMotion(GdkEventMotion* event);
  bool OnEnter(GdkEventCrossing* event);
  bool OnLeave(GdkEventCrossing* event);
  bool Contains(double x, double y) const;

  void UpdateAccessibleName();

  ButtonArea area_;
  std::string caption_;
  bool held_down_ = false;
  bool pointer_inside_ = false;
  bool hovered_ = false;
};

// Registers the kit's members with the run-time; the library does it when it
// is loaded.
void RegisterCustomButtonKit();
// The plug-in table rows of the members the program uses.
std::vector<toolkit::PluginRow> CustomButtonKitRows();
// The file name under which the kit's library is bound.
inline constexpr const char* kCustomButtonLibrary = "libquillbuttons.so";
