/*
 * Keeps each widget's look as a list of CSS declarations, turns it into sheet text for GTK, and
 * computes colours and font values for such rules. A change goes through Set, which edits the list
 * and then either reloads at once or, while a batch is open, queues the style in a process-wide
 * list that the outermost batch drains when it ends. The depth counter and that list are plain
 * shared state without locks, so styles and batches belong on one thread.
 */
#include "style.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <exception>
#include <vector>

#include "text.h"

namespace toolkit {

namespace {
int g_batch_depth = 0;
std::vector<WidgetStyle*>& Pending() {
  static std::vector<WidgetStyle*> pending;
  return pending;
}
}  // namespace

WidgetStyle::~WidgetStyle() {
  // The queue holds raw pointers, so a style destroyed during a batch must leave it, or the batch
  // would reload a dead object.
  if (pending_) std::erase(Pending(), this);
}

WidgetStyle::Batch::Batch() : exceptions_(std::uncaught_exceptions()) { ++g_batch_depth; }

WidgetStyle::Batch::~Batch() noexcept(false) {
  if (--g_batch_depth > 0) return;
  std::vector<WidgetStyle*> due;
  due.swap(Pending());
  std::exception_ptr first;
  for (WidgetStyle* style : due) {
    style->pending_ = false;
    try {
      style->Reload();
    } catch (...) {
      if (!first) first = std::current_exception();
    }
  }
  // The first failure surfaces only after every queued sheet was tried. A higher exception count
  // than at construction means the batch is ending by unwinding, where a second throw would
  // terminate the program.
  if (first && std::uncaught_exceptions() == exceptions_) std::rethrow_exception(first);
}

void WidgetStyle::Set(const std::string& node, const std::string& property,
                      const std::string& value) {
  // Erasing the old entry before appending keeps one declaration per node and property, with the
  // latest at the end of the sheet.
  for (auto it = rules_.begin(); it != rules_.end(); ++it) {
    if (it->first == node && it->second.first == property) {
      rules_.erase(it);
      break;
    }
  }
  if (!value.empty()) rules_.push_back({node, {property, value}});
  if (g_batch_depth == 0) {
    Reload();
  } else if (!pending_) {
    pending_ = true;
    Pending().push_back(this);
  }
}

void WidgetStyle::Reload() {
  // The provider is attached once, on the first load; later loads replace its content.
  if (!provider_) {
    provider_ = Gtk::CssProvider::create();
    widget_.get_style_context()->add_provider(provider_, GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
  css_.clear();
  for (const auto& [node, declaration] : rules_) {
    css_ += node + " { " + declaration.first + ": " + declaration.second + "; }\n";
  }
  provider_->load_from_data(css_);
}

std::string CssColor(Color color) {
  char text[48];
  // Alpha 0 is the opaque case here, so the hex form needs no opacity.
  if (color.Alpha() == 0) {
    std::snprintf(text, sizeof text, "#%02X%02X%02X", color.Red(), color.Green(), color.Blue());
  } else {
    std::snprintf(text, sizeof text, "rgba(%d,%d,%d,%.3f)", color.Red(), color.Green(),
                  color.Blue(), color.Opacity());
  }
  return text;
}

namespace {

double RelativeLuminance(Color c) {
  const auto channel = [](double v) {
    return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.RedF()) + 0.7152 * channel(c.GreenF()) + 0.0722 * channel(c.BlueF());
}

}  // namespace

double ContrastRatio(Color a, Color b) {
  const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
  // White against black gives (1 + 0.05) / (0 + 0.05) = 21; equal colours give 1.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Color ReadableTextOn(Color background) {
  const Color black = Color::RGB(0x000000), white = Color::RGB(0xFFFFFF);
  return ContrastRatio(black, background) >= ContrastRatio(white, background) ? black : white;
}

namespace {

// Faces that programs name for fixed-width text; where one is missing, the
// desktop's monospace face stands in, not a proportional one.
bool IsMonospacedFace(const std::string& name) {
  static const char* const kFaces[] = {"Menlo",   "Monaco",          "Courier",
                                       "Courier New", "Consolas",    "Lucida Console",
                                       "SF Mono", "DejaVu Sans Mono", "Liberation Mono",
                                       "Monospace"};
  for (const char* face : kFaces) {
    if (EqualsIgnoreCase(name, face)) return true;
  }
  return false;
}

}  // namespace

std::string CssFontFamily(const std::string& name) {
  if (name.empty() || name == "System") return "";
  std::string quoted = "\"";
  for (char c : name) {
    // An unescaped quote or backslash in the name would break out of the CSS string.
    if (c == '"' || c == '\\') quoted.push_back('\\');
    quoted.push_back(c);
  }
  quoted.push_back('"');
  return IsMonospacedFace(name) ? quoted + ", monospace" : quoted;
}

// Empty values remove what an earlier font set, so a style going from bold to plain loses its
// weight rule. Outside a batch each Set reloads the sheet.
void ApplyFont(WidgetStyle& style, const std::string& node, const FontSpec& font) {
  style.Set(node, "font-family", CssFontFamily(font.name));
  if (font.size > 0.0f) {
    // Design sizes are in the design's own unit, one pixel of the window's
    // layout, so text keeps to the rectangles it was laid out in.
    char size[32];
    std::snprintf(size, sizeof size, "%.1fpx", static_cast<double>(font.size));
    style.Set(node, "font-size", size);
  } else {
    style.Set(node, "font-size", "");
  }
  style.Set(node, "font-weight", font.bold ? "bold" : "");
  style.Set(node, "font-style", font.italic ? "italic" : "");
  style.Set(node, "text-decoration-line", font.underline ? "underline" : "");
}

}  // namespace toolkit
