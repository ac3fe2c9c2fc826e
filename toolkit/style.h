#pragma once

#include <string>

#include <gtkmm/cssprovider.h>
#include <gtkmm/widget.h>

#include "color.h"

namespace toolkit {

// The look of one widget, kept as CSS on the widget's own style context.
// Each part is a rule on one CSS node of the widget; the whole sheet is
// reloaded when a part changes.
class WidgetStyle {
 public:
  explicit WidgetStyle(Gtk::Widget& widget) : widget_(widget) {}
  ~WidgetStyle();
  WidgetStyle(const WidgetStyle&) = delete;
  WidgetStyle& operator=(const WidgetStyle&) = delete;

  // While one lives, each changed sheet is loaded once, when the outermost
  // ends: a control's description sets a dozen declarations in a row, and
  // every load restyles the widget.
  class Batch {
   public:
    Batch();
    // Throws what loading a sheet throws, unless it ends by an exception.
    ~Batch() noexcept(false);
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    int exceptions_;
  };

  // Sets (or with an empty value removes) one declaration on one node.
  void Set(const std::string& node, const std::string& property, const std::string& value);

 private:
  void Reload();
  Gtk::Widget& widget_;
  Glib::RefPtr<Gtk::CssProvider> provider_;
  std::vector<std::pair<std::string, std::pair<std::string, std::string>>> rules_;
  std::string css_;
  bool pending_ = false;
};

std::string CssColor(Color color);

// The WCAG contrast ratio of two opaque colours, 1 to 21.
double ContrastRatio(Color a, Color b);
// Black or white, whichever reads better on `background`.
Color ReadableTextOn(Color background);

// CSS font declarations for a font name ("System" is the desktop's font), a
// size in points (0 the default) and the three styles.
struct FontSpec {
  std::string name = "System";
  float size = 0.0f;
  bool bold = false;
  bool italic = false;
  bool underline = false;
};
void ApplyFont(WidgetStyle& style, const std::string& node, const FontSpec& font);
// The CSS font-family for a font name: empty for "System", and a monospace
// fallback after a fixed-width face.
std::string CssFontFamily(const std::string& name);

}  // namespace toolkit
