#include "about/about_descriptions.h"

#include <cstdint>

#include "about/license_text.h"
#include "model/app.h"
#include "toolkit/description.h"

using toolkit::DescriptionWriter;
using toolkit::kNoIndex;

// The controls' entries stand in alphabetical order of their names; the
// windows' own keep the order every window description has.

namespace {

// The values in which the two windows differ. The brace lists below fill the fields by position,
// so the order here matters: swapping two of the four sizes would still compile.
struct WindowValues {
  std::int64_t width, height, minimum_width, minimum_height;
  const char* title;
  bool can_resize;
  bool visible;
};

// can_resize feeds three entries, Resizeable and the maximize and minimize buttons, so the
// fixed-size About window gets false for all three.
std::string Window(const WindowValues& v) {
  // The writer is a temporary that lives until the end of this chained expression, so Bytes() has
  // to come last and its result leaves as a string of its own.
  return DescriptionWriter()
      .Integer("Width", v.width)
      .Integer("Height", v.height)
      .Integer("MinimumWidth", v.minimum_width)
      .Integer("MinimumHeight", v.minimum_height)
      .Integer("MaximumWidth", 32000)
      .Integer("MaximumHeight", 32000)
      .Integer("Type", 0)
      .String("Title", v.title)
      .Boolean("HasCloseButton", true)
      .Boolean("HasMaximizeButton", v.can_resize)
      .Boolean("HasMinimizeButton", v.can_resize)
      .Boolean("HasFullScreenButton", false)
      .Boolean("HasTitleBar", true)
      .Boolean("Resizeable", v.can_resize)
      .Boolean("FullScreen", false)
      .Integer("DefaultLocation", 2)
      .Boolean("Visible", v.visible)
      .Boolean("HasBackgroundColor", true)
      .Bytes();
}

// Filled by position, like WindowValues. tab_index follows the order in which the window creates
// its controls: the labels run from 0 to 5, with 4 left for the donation picture.
struct LabelValues {
  const char* name;
  std::int64_t left, top, width, height;
  std::int64_t tab_index;
  const char* text;
  bool bold;
  bool underline;
  float font_size;
};

// Plain labels and link labels share this layout: lblWebsite and lblDonate are link labels, the
// other three are not. An entry added here must therefore suit both classes.
std::string Label(const LabelValues& v) {
  return DescriptionWriter()
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Bold", v.bold)
      .Boolean("Enabled", true)
      .String("FontName", "System")
      .Single("FontSize", v.font_size)
      .Byte("FontUnit", 0)
      .Integer("Height", v.height)
      .Integer("Index", kNoIndex)
      .Boolean("Italic", false)
      .Integer("Left", v.left)
      .Boolean("LockBottom", false)
      .Boolean("LockLeft", true)
      .Boolean("LockRight", false)
      .Boolean("LockTop", true)
      .Boolean("Multiline", false)
      .String("Name", v.name)
      .Boolean("Selectable", false)
      .Integer("TabIndex", v.tab_index)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", false)
      .String("Text", v.text)
      .Integer("TextAlignment", 2)  // centred
      .String("Tooltip", "")
      .Integer("Top", v.top)
      .Boolean("Transparent", false)
      .Boolean("Underline", v.underline)
      .Boolean("Visible", true)
      .Integer("Width", v.width)
      .Bytes();
}

// There is no lock_top field, because Button derives that entry from lock_bottom.
struct ButtonValues {
  const char* name;
  std::int64_t left, top, width, height;
  bool lock_left, lock_right, lock_bottom;
  std::int64_t tab_index;
  const char* caption;
  bool is_default;
};

// LockTop is the opposite of lock_bottom, so a button is tied to exactly one of the two edges: the
// licence window's OK passes true and gets LockBottom true, LockTop false. is_default sets both
// Default and Cancel, so one button takes both roles.
std::string Button(const ButtonValues& v) {
  return DescriptionWriter()
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Bold", false)
      .Boolean("Cancel", v.is_default)
      .String("Caption", v.caption)
      .Boolean("Default", v.is_default)
      .Boolean("Enabled", true)
      .String("FontName", "System")
      .Single("FontSize", 0.0f)
      .Byte("FontUnit", 0)
      .Integer("Height", v.height)
      .Integer("Index", kNoIndex)
      .Boolean("Italic", false)
      .Integer("Left", v.left)
      .Boolean("LockBottom", v.lock_bottom)
      .Boolean("LockLeft", v.lock_left)
      .Boolean("LockRight", v.lock_right)
      .Boolean("LockTop", !v.lock_bottom)
      .String("Name", v.name)
      .Integer("TabIndex", v.tab_index)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", true)
      .String("Tooltip", "")
      .Integer("Top", v.top)
      .Boolean("Transparent", false)
      .Boolean("Underline", false)
      .Boolean("Visible", true)
      .Integer("Width", v.width)
      .Bytes();
}

}  // namespace

// --- About window ------------------------------------------------------------

const std::string& WinAboutWindowDescription() {
  // The width leaves 20 on each side of the 400-wide labels. The height is the buttons' lower
  // edge, 266 + 32 = 298, plus 20. The last value builds the window hidden, so it has to be shown
  // by a later call.
  static const std::string bytes = Window({440, 318, 64, 64, "About Quillmere", false, false});
  return bytes;
}

const std::string& LblAppNameDescription() {
  // The name ends at 20 + 32 = 52, which leaves 6 above lblVersion at 58.
  static const std::string bytes =
      Label({"lblAppName", 20, 20, 400, 32, 0, "Quillmere", true, false, 20.0f});
  return bytes;
}

// The version numbers are the application object's, filled in when the
// window opens.
const std::string& LblVersionDescription() {
  // winAbout::Event_Opening replaces this whole text, the word included, so a new wording has to
  // be changed there as well.
  static const std::string bytes =
      Label({"lblVersion", 20, 58, 400, 20, 1, "Version", false, false, 12.0f});
  return bytes;
}

const std::string& LblCreditsDescription() {
  // kCopyright is initialised from a literal before any dynamic initialisation, so it is ready
  // even if this is called while other static objects are being set up.
  static const std::string bytes =
      Label({"lblCredits", 20, 82, 400, 20, 2, kCopyright, false, false, 12.0f});
  return bytes;
}

// The address itself is a setting of the build, filled in when the window is
// built.
const std::string& LblWebsiteDescription() {
  // Starts 10 below the end of lblCredits, 82 + 20 = 102, and is underlined like lblDonate, the
  // other link.
  static const std::string bytes =
      Label({"lblWebsite", 20, 112, 400, 20, 3, "", false, true, 12.0f});
  return bytes;
}

const std::string& ImgDonateDescription() {
  // The viewer ends at 146 + 147 = 293, which leaves 147 on the right against 146 on the left:
  // centred to within one. It ends at 146 + 47 = 193 downwards, 7 above lblDonate. The width and
  // height also decide how large the donation picture is drawn, since winAbout reads them back
  // from the viewer.
  static const std::string bytes = DescriptionWriter()
                                       .Boolean("AllowAutoDeactivate", true)
                                       .Boolean("Enabled", true)
                                       .Integer("Height", 47)
                                       .Integer("Index", kNoIndex)
                                       .Integer("Left", 146)
                                       .Boolean("LockBottom", false)
                                       .Boolean("LockLeft", true)
                                       .Boolean("LockRight", false)
                                       .Boolean("LockTop", true)
                                       .String("Name", "imgDonate")
                                       .Integer("TabIndex", 4)
                                       .Integer("TabPanelIndex", 0)
                                       .Boolean("TabStop", false)
                                       .String("Tooltip", "")
                                       .Integer("Top", 146)
                                       .Boolean("Transparent", false)
                                       .Boolean("Visible", true)
                                       .Integer("Width", 147)
                                       .Bytes();
  return bytes;
}

const std::string& LblDonateDescription() {
  // This text is the one shown: the window passes BuildLink an empty text for this label, which
  // leaves it in place.
  static const std::string bytes = Label(
      {"lblDonate", 20, 200, 400, 20, 5, "Support Quillmere with a donation", false, true, 12.0f});
  return bytes;
}

const std::string& BtnLicenseDescription() {
  // The three flags are lock_left, lock_right and lock_bottom. The button is tied to the left and
  // top edges, which is enough in a window that can't be resized.
  static const std::string bytes = Button(
      {"btnLicense", 20, 266, 160, 32, true, false, false, 6, "License Agreement", false});
  return bytes;
}

const std::string& BtnAboutOKDescription() {
  // The right edge, 340 + 80 = 420, leaves the same margin of 20 as the labels. The licence window
  // has a btnOK too; controls are looked up within their own window, so the names don't clash.
  static const std::string bytes =
      Button({"btnOK", 340, 266, 80, 32, true, false, false, 7, "OK", true});
  return bytes;
}

// --- Licence-agreement window --------------------------------------------------

const std::string& WinLicenseWindowDescription() {
  // Unlike the About window, this one can be resized, down to 300 by 200, and is visible as soon
  // as these values are applied.
  static const std::string bytes = Window({600, 480, 300, 200, "License Agreement", true, true});
  return bytes;
}

const std::string& TxtLicenseDescription() {
  // Locked on all four sides, so the area can follow the window's size. Its margins are 20 at the
  // left, top and right, and 480 - 412 = 68 below, which is the room for the OK button. ReadOnly
  // keeps the licence from being edited while TabStop still lets the keyboard reach it.
  static const std::string bytes = DescriptionWriter()
                                       .Boolean("AllowAutoDeactivate", true)
                                       .Boolean("AllowFocusRing", true)
                                       .Boolean("AllowSpellChecking", false)
                                       .Boolean("AllowStyledText", false)
                                       .Boolean("AllowTabs", false)
                                       .Boolean("Bold", false)
                                       .Boolean("Enabled", true)
                                       .String("FontName", "System")
                                       .Single("FontSize", 12.0f)
                                       .Byte("FontUnit", 0)
                                       .String("Format", "")
                                       .Boolean("HasBorder", true)
                                       .Boolean("HasHorizontalScrollbar", false)
                                       .Boolean("HasVerticalScrollbar", true)
                                       .Integer("Height", 392)
                                       .Boolean("HideSelection", true)
                                       .Integer("Index", kNoIndex)
                                       .Boolean("Italic", false)
                                       .Integer("Left", 20)
                                       .Double("LineHeight", 0.0)
                                       .Double("LineSpacing", 1.0)
                                       .Boolean("LockBottom", true)
                                       .Boolean("LockLeft", true)
                                       .Boolean("LockRight", true)
                                       .Boolean("LockTop", true)
                                       .Integer("MaximumCharactersAllowed", 0)
                                       .Boolean("Multiline", true)
                                       .String("Name", "txtLicense")
                                       .Boolean("ReadOnly", true)
                                       .Integer("TabIndex", 0)
                                       .Integer("TabPanelIndex", 0)
                                       .Boolean("TabStop", true)
                                       .String("Text", kLicenseText)
                                       .Integer("TextAlignment", 0)
                                       .String("Tooltip", "")
                                       .Integer("Top", 20)
                                       .Boolean("Transparent", false)
                                       .Boolean("Underline", false)
                                       .Integer("UnicodeMode", 1)
                                       .String("ValidationMask", "")
                                       .Boolean("Visible", true)
                                       .Integer("Width", 560)
                                       .Bytes();
  return bytes;
}

const std::string& BtnLicenseOKDescription() {
  // Tied to the right and bottom edges, so it can stay in the corner when the window is resized.
  // It starts 428 - 412 = 16 below the text area and ends 20 from both edges: 500 + 80 = 580 of
  // 600, and 428 + 32 = 460 of 480.
  static const std::string bytes =
      Button({"btnOK", 500, 428, 80, 32, false, true, true, 1, "OK", true});
  return bytes;
}
