#include "desktop_label.h"

#include <glib.h>
#include <glibmm/utility.h>

#include <algorithm>
#include <cmath>

namespace toolkit {

DesktopLabel::DesktopLabel() {
  label_.set_xalign(0.0f);
  label_.set_yalign(0.0f);
  label_.set_line_wrap(false);
  // A label keeps its design width however long its text: it clips instead
  // of asking the window for more room.
  label_.set_ellipsize(Pango::ELLIPSIZE_END);
  label_.set_width_chars(0);
  label_.signal_size_allocate().connect(sigc::mem_fun(*this, &DesktopLabel::FitText));
}

// The desktop's face can be wider than the one the window was laid out
// with; a one-line label then sets its text a little smaller rather than
// cutting it, down to three quarters of its size.
void DesktopLabel::FitText(Gtk::Allocation& allocation) {
  double scale = 1.0;
  if (!MultiLine && !label_.get_text().empty() && allocation.get_width() > 0) {
    int width = 0, height = 0;
    label_.create_pango_layout(label_.get_text())->get_pixel_size(width, height);
    if (width > allocation.get_width()) {
      // In steps of 1/32, rounded down: labels of nearly the same width
      // share a font size, and each size is one more font to load.
      constexpr double kStep = 1.0 / 32.0;
      const double fit = static_cast<double>(allocation.get_width()) / width;
      scale = std::max(0.75, std::floor(fit / kStep) * kStep);
    }
  }
  if (scale == text_scale_) return;
  text_scale_ = scale;
  Pango::AttrList attributes;
  if (scale < 1.0) {
    auto attribute = Pango::Attribute::create_attr_scale(scale);
    attributes.insert(attribute);
  }
  label_.set_attributes(attributes);
}

const PropertyTable& DesktopLabel::ClassProperties() {
  using C = DesktopLabel;
  static const PropertyTable table("DesktopLabel", &DesktopUIControl::ClassProperties(),
                                   WithFontProperties<C>({
                                       Prop<C>("Text", &C::SetText),
                                       Prop<C>("MultiLine", &C::SetMultiLine),
                                       Prop<C>("Selectable", &C::SetSelectable),
                                       Prop<C>("TextAlignment", &C::SetTextAlignment),
                                   }));
  return table;
}

const EventList& DesktopLabel::Events() const {
  static const EventList events(ControlEvents<DesktopLabel>("DesktopLabel"));
  return events;
}

void DesktopLabel::SetText(std::string text) {
  // GTK draws UTF-8 only: a file name in another encoding shows its
  // undecodable bytes as replacement characters.
  if (!g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr)) {
    text = Glib::make_unique_ptr_gfree(
               g_utf8_make_valid(text.data(), static_cast<gssize>(text.size())))
               .get();
  }
  label_.set_text(text);
}

void DesktopLabel::SetTextColor(ColorGroupRef color) {
  text_color_ = std::move(color);
  style_.Set("label", "color", text_color_ ? CssColor(text_color_->Light()) : "");
}

void DesktopLabel::SetMultiLine(bool v) {
  MultiLine = v;
  label_.set_line_wrap(v);
  label_.set_ellipsize(v ? Pango::ELLIPSIZE_NONE : Pango::ELLIPSIZE_END);
}

void DesktopLabel::SetSelectable(bool v) {
  Selectable = v;
  label_.set_selectable(v);
}

void DesktopLabel::SetTextAlignment(std::int64_t v) {
  // 0 default and 1 left, 2 centre, 3 right.
  TextAlignment = v;
  label_.set_xalign(v == 2 ? 0.5f : v == 3 ? 1.0f : 0.0f);
  label_.set_justify(v == 2 ? Gtk::JUSTIFY_CENTER : v == 3 ? Gtk::JUSTIFY_RIGHT : Gtk::JUSTIFY_LEFT);
}

}  // namespace toolkit
