/*
 * Draws a command button on a ButtonArea and turns pointer and screen reader input into the
 * Pressed event. The pointer handlers keep three flags, held_down_, pointer_inside_ and hovered_,
 * and queue a redraw when the look may change. OnDraw asks CurrentLook for the colours that fit
 * those flags, then paints the face and, over it, the caption. Pressed is raised from two places,
 * a release over the button and the area's click action, both inside toolkit::Guard. The file also
 * registers the kit as a plugin library during static initialization, and Constructor refuses to
 * go on until that library is bound.
 */
#include "custom_buttons/desktop_custom_button.h"

#include <gtkmm/settings.h>
#include <gtkmm/stylecontext.h>
#include <pangomm/fontdescription.h>
#include <pangomm/layout.h>

#include <algorithm>
#include <cmath>

#include "toolkit/exceptions.h"
#include "toolkit/runtime.h"

namespace {

// The entry that stands for every member: the kit's calls go through the
// class itself, so a bound row only has to say that the library is here.
void KitEntry() {}

// The one list behind both the registered library and the rows, so the two cannot drift apart. As
// a function's static it is built on first use, which matters because the registration object
// below asks for it during static initialization.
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

// Constructing this object registers the library, so no start-up code has to call
// RegisterCustomButtonKit for it.
struct KitRegistration {
  KitRegistration() { RegisterCustomButtonKit(); }
} registration;

}  // namespace

void RegisterCustomButtonKit() {
  std::vector<std::pair<std::string, void*>> members;
  for (const std::string& signature : KitSignatures()) {
    // Each signature gets the same non-null address. It marks the member as present and must not
    // be called as that member, since KitEntry takes no arguments and does nothing.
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

DesktopCustomButton::DesktopCustomButton() {
  // A command button never takes the keyboard focus: clicking it leaves the
  // focus where it was, and Tab passes it by.
  area_.set_can_focus(false);
  // A drawing area is not sent these events by default; without the mask the pointer handlers
  // connected below would stay silent.
  area_.add_events(Gdk::BUTTON_PRESS_MASK | Gdk::BUTTON_RELEASE_MASK | Gdk::POINTER_MOTION_MASK |
                   Gdk::ENTER_NOTIFY_MASK | Gdk::LEAVE_NOTIFY_MASK);
  area_.signal_draw().connect(sigc::mem_fun(*this, &DesktopCustomButton::OnDraw));
  area_.signal_button_press_event().connect(
      sigc::mem_fun(*this, &DesktopCustomButton::OnButtonPress));
  area_.signal_button_release_event().connect(
      sigc::mem_fun(*this, &DesktopCustomButton::OnButtonRelease));
  area_.signal_motion_notify_event().connect(sigc::mem_fun(*this, &DesktopCustomButton::OnMotion));
  area_.signal_enter_notify_event().connect(sigc::mem_fun(*this, &DesktopCustomButton::OnEnter));
  area_.signal_leave_notify_event().connect(sigc::mem_fun(*this, &DesktopCustomButton::OnLeave));
  // A screen reader's press is a click.
  area_.OnClick([this] {
    // The click comes later from the main loop, so the button may have been disabled since the
    // reader asked; Enabled is therefore tested again here.
    if (Enabled()) toolkit::Guard([this] { Handlers().RaiseVoid(kPressed, this); });
  });
}

// A second step after the C++ constructor: the object already exists and is wired up when this
// throws.
void DesktopCustomButton::Constructor() {
  if (!toolkit::PluginLibraryBound(kCustomButtonLibrary)) {
    throw toolkit::RuntimeException("The button kit's library has not been bound.");
  }
}

const toolkit::PropertyTable& DesktopCustomButton::ClassProperties() {
  using C = DesktopCustomButton;
  using toolkit::Prop;
  // Built once and chained to the base class's table. Caption and AccessibilityLabel are bound to
  // setters because a change must also reach the accessible name; the others are bound to plain
  // data members, and the drawing code reads those it uses afresh at each paint.
  static const toolkit::PropertyTable table(
      "DesktopCustomButton", &toolkit::DesktopUIControl::ClassProperties(),
      {
          Prop<C>("Caption", &C::SetCaption),
          Prop<C>("AccessibilityLabel", &C::SetAccessibilityLabel),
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
    // The list starts with the events common to controls and adds Pressed. Its declared argument,
    // a pointer to the button, has to agree with the `this` passed wherever kPressed is raised.
    auto list = toolkit::ControlEvents<DesktopCustomButton>("DesktopCustomButton");
    list.push_back(toolkit::DeclareEvent<void(DesktopCustomButton*)>("Pressed",
                                                                     "( DesktopCustomButton )"));
    return toolkit::EventList(std::move(list));
  }();
  return events;
}

void DesktopCustomButton::SetCaption(std::string caption) {
  caption_ = std::move(caption);
  // Must follow the assignment, as it reads caption_. With an AccessibilityLabel set the name does
  // not change, and the area then sends no notice.
  UpdateAccessibleName();
  area_.queue_draw();
}

void DesktopCustomButton::SetAccessibilityLabel(std::string label) {
  AccessibilityLabel = std::move(label);
  UpdateAccessibleName();
}

void DesktopCustomButton::UpdateAccessibleName() {
  // The label wins over the caption: a button drawn as "+" with the label "Add song" is read as
  // "Add song", and clearing the label brings "+" back.
  area_.SetAccessibleName(AccessibilityLabel.empty() ? caption_ : AccessibilityLabel);
}

void DesktopCustomButton::SetTooltip(std::string tooltip) {
  DesktopUIControl::SetTooltip(std::move(tooltip));
  // Read back from the base class, since the argument has been moved away by now.
  area_.SetAccessibleDescription(Tooltip());
}

// Clearing held_down_ also settles the release that is still to come: OnButtonRelease finds no
// press and returns, even if the button has been enabled again meanwhile.
void DesktopCustomButton::SetEnabled(bool enabled) {
  DesktopUIControl::SetEnabled(enabled);
  // A disabled button forgets a press in progress.
  if (!enabled) held_down_ = false;
  area_.queue_draw();
}

namespace {

bool PrefersDarkAppearance() {
  auto settings = Gtk::Settings::get_default();
  // Without a default settings object the answer is false, so the light colours are used.
  return settings && settings->property_gtk_application_prefer_dark_theme().get_value();
}

void SetSource(const Cairo::RefPtr<Cairo::Context>& cr, toolkit::Color c) {
  cr->set_source_rgba(c.RedF(), c.GreenF(), c.BlueF(), c.Opacity());
}

// The face under the pointer: a little darker, so the user sees which
// button a click would press.
toolkit::Color Shaded(toolkit::Color c) {
  // Each channel is cut to a whole number, so 255 becomes 234 and 0 stays 0. The result is widened
  // to 32 unsigned bits before it is shifted into place; the alpha is kept as it was.
  auto darker = [](std::uint8_t v) { return static_cast<std::uint32_t>(v * 0.92); };
  return toolkit::Color((static_cast<std::uint32_t>(c.Alpha()) << 24) | (darker(c.Red()) << 16) |
                        (darker(c.Green()) << 8) | darker(c.Blue()));
}

void RoundedRectangle(const Cairo::RefPtr<Cairo::Context>& cr, double x, double y, double w,
                      double h, double radius) {
  // Half the shorter side is the largest radius at which opposite arcs still meet: a 100 by 20 box
  // asked for radius 30 gets 10. The width and height must not be negative, as std::clamp needs
  // its upper bound to be at least the lower.
  radius = std::clamp(radius, 0.0, std::min(w, h) / 2.0);
  if (radius <= 0.0) {
    cr->rectangle(x, y, w, h);
    return;
  }
  // Starts afresh so that cairo draws no line from an earlier current point to the first arc. The
  // arcs run clockwise from the top right; cairo joins them with straight edges, and close_path
  // adds the last one.
  cr->begin_new_sub_path();
  cr->arc(x + w - radius, y + radius, radius, -M_PI / 2.0, 0.0);
  cr->arc(x + w - radius, y + h - radius, radius, 0.0, M_PI / 2.0);
  cr->arc(x + radius, y + h - radius, radius, M_PI / 2.0, M_PI);
  cr->arc(x + radius, y + radius, radius, M_PI, 3.0 * M_PI / 2.0);
  cr->close_path();
}

}  // namespace

DesktopCustomButton::Look DesktopCustomButton::CurrentLook() const {
  const bool dark = SeparateDarkModeStyle && PrefersDarkAppearance();
  // Disabled comes before the pointer flags, so a disabled button shows neither hover nor press.
  if (!Enabled()) {
    return dark ? Look{DMDisabledButtonColor, DMDisabledBorderColor, DMDisabledTextColor}
                : Look{DisabledButtonColor, DisabledBorderColor, DisabledTextColor};
  }
  Look look = dark ? Look{DMButtonColor, DMBorderColor, DMTextColor}
                   : Look{ButtonColor, BorderColor, TextColor};
  // A press dragged off the button falls through both branches and shows the normal face, which
  // tells the user that letting go there does nothing. Moving back over it restores the pressed
  // face.
  if (held_down_ && pointer_inside_) {
    look.face = dark ? DMButtonDownColor : ButtonDownColor;
  } else if (hovered_ && !held_down_) {
    if (HasHoverColor) {
      look.face = dark ? DMButtonHoverColor : ButtonHoverColor;
    } else {
      // Without a hover colour of its own the face is derived from the normal one, light or dark;
      // border and text stay the same.
      look.face = Shaded(look.face);
    }
  }
  return look;
}

namespace {

// The kit's font units: 0 (its default) and 1 are the design's pixel, the
// others printing units.
constexpr std::int64_t kFontUnitPoint = 2;
constexpr std::int64_t kFontUnitInch = 3;
constexpr std::int64_t kFontUnitMillimetre = 4;
constexpr float kPointsPerInch = 72.0f;
constexpr float kMillimetresPerInch = 25.4f;
// Room kept between the caption and the face's edge or corner arc.
constexpr double kCaptionInset = 4.0;
// Smaller than kCaptionInset because it only decides when a caption must shrink; the larger inset
// places captions aligned left or right.
constexpr double kCaptionScaleInset = 2.0;

}  // namespace

bool DesktopCustomButton::OnDraw(const Cairo::RefPtr<Cairo::Context>& cr) {
  const double width = area_.get_allocated_width();
  const double height = area_.get_allocated_height();
  // Beyond having nothing to paint, an empty area would give RoundedRectangle a negative side,
  // since DrawFace takes 1 off the width and height.
  if (width <= 0 || height <= 0) return true;
  const Look look = CurrentLook();
  // ArcSize is the corner arc's width and height.
  const double radius = ButtonShape == 0 ? ArcSize / 2.0 : 0.0;

  // DrawFace leaves a clip behind and DrawCaption a moved and perhaps scaled origin; restore
  // undoes both for whatever is painted next on this context.
  cr->save();
  DrawFace(cr, width, height, radius, look);
  if (!caption_.empty()) DrawCaption(cr, width, height, radius, look);
  cr->restore();
  return true;
}

void DesktopCustomButton::DrawFace(const Cairo::RefPtr<Cairo::Context>& cr, double width,
                                   double height, double radius, const Look& look) const {
  // Half a unit in from the edges, so that the 1-unit outline fills whole units instead of
  // straddling two. In a width of 100 the path runs from 0.5 to 99.5 and the stroke covers 0 to
  // 100.
  RoundedRectangle(cr, 0.5, 0.5, width - 1.0, height - 1.0, radius);
  SetSource(cr, look.face);
  // The preserving forms of fill and stroke keep the path for the clip below. Plain ones would
  // clear it, and clipping to an empty path would hide the caption.
  cr->fill_preserve();
  if (HasBorder) {
    SetSource(cr, look.edge);
    cr->set_line_width(1.0);
    cr->stroke_preserve();
  }
  // The caption stays inside the outline.
  cr->clip();
}

Pango::FontDescription DesktopCustomButton::CaptionFont() {
  // Starting from the style's font means that an empty or "System" FontName keeps the desktop's
  // family, and a FontSize of 0 or less keeps its size.
  Pango::FontDescription font = area_.get_style_context()->get_font();
  if (!FontName.empty() && FontName != "System") font.set_family(FontName);
  // The kit's default unit is the design's pixel, as for the framework's
  // own controls; points, inches and millimetres are printing units.
  if (FontSize > 0.0f) {
    const float size = FontSize;
    switch (FontUnit) {
      case kFontUnitPoint: font.set_size(static_cast<int>(size * PANGO_SCALE)); break;
      // Pango takes sizes in 1/1024 of a point: 0.5 inch is 36 points, or 36864 units. The
      // millimetre case goes through inches, so 12.7 mm comes to the same size.
      case kFontUnitInch: font.set_size(static_cast<int>(size * kPointsPerInch * PANGO_SCALE)); break;
      case kFontUnitMillimetre:
        font.set_size(static_cast<int>(size * kPointsPerInch / kMillimetresPerInch * PANGO_SCALE));
        break;
      // An absolute size is in device units and does not grow with the screen's resolution
      // setting, as the point sizes above do.
      default: font.set_absolute_size(size * PANGO_SCALE); break;
    }
  }
  // Weight and style are set either way, so a bold or italic desktop font does not show through
  // when the property is off.
  font.set_weight(Bold ? Pango::WEIGHT_BOLD : Pango::WEIGHT_NORMAL);
  font.set_style(Italic ? Pango::STYLE_ITALIC : Pango::STYLE_NORMAL);
  return font;
}

void DesktopCustomButton::DrawCaption(const Cairo::RefPtr<Cairo::Context>& cr, double width,
                                      double height, double radius, const Look& look) {
  auto layout = area_.create_pango_layout(caption_);
  layout->set_font_description(CaptionFont());
  if (Underline) {
    Pango::AttrList attributes;
    auto underline = Pango::Attribute::create_attr_underline(Pango::UNDERLINE_SINGLE);
    attributes.insert(underline);
    layout->set_attributes(attributes);
  }
  // The desktop's face may be wider than the one the buttons were laid out
  // with: a caption that would not fit is drawn smaller, never cut. It is
  // scaled as it is drawn: set in a smaller size, it would be one more font
  // to load and shape before the window could show.
  const double room = width - 2.0 * (radius + kCaptionScaleInset);
  int text_width = 0, text_height = 0;
  layout->get_pixel_size(text_width, text_height);
  // With width 100 and radius 8 the room is 100 - 2 * (8 + 2) = 80, so a caption 160 wide is drawn
  // at 0.5. The tests for positive values keep the scale from becoming zero or negative; a button
  // with no room gets its caption at full size, cut by the clip.
  const double scale = text_width > room && text_width > 0 && room > 0 ? room / text_width : 1.0;
  const double shown_width = text_width * scale;
  const double shown_height = text_height * scale;
  double x = 0.0;
  switch (CaptionAlign) {
    // A caption shrunk to fit still ends inside the face: in the example above it starts at 12, is
    // 80 wide and stops at 92, where the corner arc begins.
    case 0: x = kCaptionInset + radius; break;                               // left
    case 1: x = width - shown_width - kCaptionInset - radius; break;         // right
    default: x = std::floor((width - shown_width) / 2.0); break;             // centre
  }
  // Rounded down to a whole unit, which keeps the text from starting between two pixel rows.
  const double y = std::floor((height - shown_height) / 2.0);
  SetSource(cr, look.text);
  // Moving comes before scaling, so the position and the caption offsets count in the button's own
  // units. The other way round, a caption at scale 0.5 would also have its offsets halved.
  cr->translate(x + static_cast<double>(CaptionDeltaX), y + static_cast<double>(CaptionDeltaY));
  if (scale != 1.0) cr->scale(scale, scale);
  cr->move_to(0.0, 0.0);
  layout->show_in_cairo_context(cr);
}

bool DesktopCustomButton::Contains(double x, double y) const {
  // The far edges are excluded: at width 100 an x of 99.9 is inside and 100 is not. The test uses
  // the whole rectangle, so the corners outside the arcs count as the button.
  return x >= 0 && y >= 0 && x < area_.get_allocated_width() && y < area_.get_allocated_height();
}

bool DesktopCustomButton::OnButtonPress(GdkEventButton* event) {
  // GDK reports a double click as an extra event of another type after the ordinary presses; it is
  // ignored here so it does not count as a further press. Returning true also keeps ignored
  // presses from passing to the parent widgets.
  if (event->type != GDK_BUTTON_PRESS || event->button != 1 || !Enabled()) return true;
  held_down_ = true;
  // Set here because a press can arrive before any motion event has been seen, and CurrentLook
  // needs both flags for the pressed face.
  pointer_inside_ = true;
  area_.queue_draw();
  return true;
}

bool DesktopCustomButton::OnButtonRelease(GdkEventButton* event) {
  // No press is on record when it began while the button was disabled, or when SetEnabled dropped
  // it midway.
  if (event->button != 1 || !held_down_) return true;
  // The press is ended and the redraw queued before Pressed is raised, so a handler that opens a
  // dialog does not leave the button looking held. Code that needs the old state must read it
  // above this line.
  held_down_ = false;
  const bool over = Contains(event->x, event->y);
  pointer_inside_ = over;
  area_.queue_draw();
  // Pressed only when the release is over the button: the user can still
  // back out of a press by moving away.
  if (over && Enabled()) {
    toolkit::Guard([this] { Handlers().RaiseVoid(kPressed, this); });
  }
  return true;
}

bool DesktopCustomButton::OnMotion(GdkEventMotion* event) {
  const bool over = Contains(event->x, event->y);
  // Only crossing the edge changes the look, so other motion causes no redraw. While the mouse
  // button is down GDK keeps sending motion to this area even from outside it, which is how a drag
  // off the button and back is noticed.
  if (over != pointer_inside_) {
    pointer_inside_ = over;
    area_.queue_draw();
  }
  return true;
}

bool DesktopCustomButton::OnEnter(GdkEventCrossing*) {
  // Kept apart from pointer_inside_: this flag drives only the hover look, while the other follows
  // the pointer's position during a press.
  hovered_ = true;
  area_.queue_draw();
  return false;
}

bool DesktopCustomButton::OnLeave(GdkEventCrossing*) {
  hovered_ = false;
  area_.queue_draw();
  // False lets other handlers see the crossing too, unlike the button and motion handlers, which
  // stop the event.
  return false;
}
