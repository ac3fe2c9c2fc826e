/*
 * Holds the starting layout and look of the main window and its controls as strings of typed,
 * named properties. Four helpers each take a small struct of the values that vary within one kind
 * of control, add the fixed ones and run them all through a DescriptionWriter that ends in
 * Bytes(). A public function builds its string on the first call, keeps it in a function-local
 * static and returns a reference, so later calls reuse the same bytes. Positions assume the 1100
 * by 708 window described here, and the lock flags say which edges a control follows when that
 * size changes.
 */
#include "main_window/descriptions.h"

#include <cstdint>

#include "toolkit/description.h"

using toolkit::Color;
using toolkit::DescriptionWriter;
using toolkit::kNoIndex;

namespace {

// Filled by position, so the member order is part of every call: in {"lblTitle", 20, 58, 60, 22,
// true, false, 1, ...} the four numbers are left, top, width and height, and the 1 is the tab
// index. Swapped numbers or flags would still compile.
struct LabelValues {
  const char* name;
  std::int64_t left, top, width, height;
  // Left alone keeps the label in place, right alone makes it move with the right edge, and both
  // together stretch it.
  bool lock_left, lock_right;
  std::int64_t tab_index;
  const char* text;
  float font_size;
};

// What labels have in common is fixed here: locked to the top but not the bottom, bold, one line,
// not selectable and no tab stop. There is no text colour entry; the colour is passed separately
// when the label is created.
std::string Label(const LabelValues& v) {
  return DescriptionWriter()
      .String("Name", v.name)
      .Integer("Index", kNoIndex)
      .Integer("Left", v.left)
      .Integer("Top", v.top)
      .Integer("Width", v.width)
      .Integer("Height", v.height)
      .Boolean("LockLeft", v.lock_left)
      .Boolean("LockTop", true)
      .Boolean("LockRight", v.lock_right)
      .Boolean("LockBottom", false)
      .Integer("TabIndex", v.tab_index)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", false)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("Enabled", true)
      .String("Tooltip", "")
      .Boolean("Multiline", false)
      .Boolean("Selectable", false)
      .Integer("TextAlignment", 0)
      .Boolean("Transparent", false)
      .String("Text", v.text)
      .Boolean("Visible", true)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .String("FontName", "System")
      .Boolean("Underline", false)
      .Single("FontSize", v.font_size)
      .Byte("FontUnit", 0)
      .Bytes();
}

// Has no height member because Field fixes it, so the last number in a positional call such as
// {"txtTitle", 80, 54, 320, 2} is the tab index.
struct FieldValues {
  const char* name;
  std::int64_t left, top, width;
  std::int64_t tab_index;
};

// Every field is 26 high, in 12 point type, starts empty and is locked to the left and top only,
// so it keeps its size and place when the window is resized. A field that should stretch needs a
// new member in FieldValues, since LockRight is fixed at false.
std::string Field(const FieldValues& v) {
  return DescriptionWriter()
      .String("Name", v.name)
      .Integer("Index", kNoIndex)
      .Integer("Left", v.left)
      .Integer("Top", v.top)
      .Integer("Width", v.width)
      .Integer("Height", 26)
      .Boolean("LockLeft", true)
      .Boolean("LockTop", true)
      .Boolean("LockRight", false)
      .Boolean("LockBottom", false)
      .Integer("TabIndex", v.tab_index)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", true)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("HasBorder", true)
      .Boolean("Enabled", true)
      .String("Format", "")
      .String("Tooltip", "")
      .Boolean("Password", false)
      .Boolean("Transparent", false)
      .Boolean("AllowFocusRing", true)
      .Boolean("Visible", true)
      .String("FontName", "System")
      .Single("FontSize", 12.0f)
      .Byte("FontUnit", 0)
      .Boolean("Bold", false)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .String("Hint", "")
      .String("Text", "")
      .Boolean("AllowTabs", false)
      .Integer("TextAlignment", 0)
      .Boolean("AllowSpellChecking", false)
      .Integer("MaximumCharactersAllowed", 0)
      .String("ValidationMask", "")
      .Boolean("ReadOnly", false)
      .Bytes();
}

// Top and height are left out on purpose of layout: Area fixes both so that the lyrics and the
// preview stay level. The members are those on which these two areas differ.
struct AreaValues {
  const char* name;
  std::int64_t left, width;
  // The right lock is fixed at true, so this flag alone decides between stretching (true) and
  // moving at a constant width (false).
  bool lock_left;
  std::int64_t tab_index;
  bool tab_stop;
  bool hide_selection;
  bool allow_focus_ring;
  bool bold;
  const char* font_name;
  float font_size;
  bool allow_spell_checking;
  bool read_only;
};

// Both areas run from 280 to 280 + 354 = 634, which leaves 20 above the command row at 654. Being
// locked to top and bottom, they take up any change in window height: at 808 instead of 708 they
// are 454 high. Changing Top or Height here affects both areas and has to be checked against that
// row.
std::string Area(const AreaValues& v) {
  return DescriptionWriter()
      .String("Name", v.name)
      .Integer("Index", kNoIndex)
      .Integer("Left", v.left)
      .Integer("Top", 280)
      .Integer("Width", v.width)
      .Integer("Height", 354)
      .Boolean("LockLeft", v.lock_left)
      .Boolean("LockTop", true)
      .Boolean("LockRight", true)
      .Boolean("LockBottom", true)
      .Integer("TabIndex", v.tab_index)
      .Integer("TabPanelIndex", 0)
      .Boolean("TabStop", v.tab_stop)
      .Boolean("AllowAutoDeactivate", true)
      .Boolean("HasBorder", true)
      .Boolean("Enabled", true)
      .String("Format", "")
      .String("Tooltip", "")
      .Boolean("HideSelection", v.hide_selection)
      .Double("LineHeight", 0.0)
      .Double("LineSpacing", 1.0)
      .Boolean("Multiline", true)
      .Boolean("HasHorizontalScrollbar", false)
      .Boolean("HasVerticalScrollbar", true)
      .Boolean("AllowStyledText", false)
      .Boolean("Transparent", false)
      .Boolean("AllowFocusRing", v.allow_focus_ring)
      .Boolean("Visible", true)
      .Boolean("Bold", v.bold)
      .Boolean("Italic", false)
      .String("FontName", v.font_name)
      .Single("FontSize", v.font_size)
      .Byte("FontUnit", 0)
      .Boolean("Underline", false)
      .String("Text", "")
      .Boolean("AllowTabs", false)
      .Integer("TextAlignment", 0)
      .Boolean("AllowSpellChecking", v.allow_spell_checking)
      .Integer("MaximumCharactersAllowed", 0)
      .String("ValidationMask", "")
      .Boolean("ReadOnly", v.read_only)
      .Integer("UnicodeMode", 1)
      .Bytes();
}

// A command button's colour set: the face fills the button, the edge
// outlines it.
struct ColourSet {
  // Used for the normal, pressed, hover and focus colours alike, so the fill does not change when
  // the button is pointed at or pressed.
  std::uint32_t face;
  // Used for the border and the split line.
  std::uint32_t edge;
};
// For the two export buttons, black-edged.
constexpr ColourSet kYellowSet{0xFFFFAE, 0x000000};
// The default set, shared by the load, save, copy, generate and reset buttons. Its edge is pure
// blue, not cyan.
constexpr ColourSet kCyanSet{0xC4FFFF, 0x0000FF};
// Used by btnPlay only. That button starts disabled, so this green appears once it is enabled.
constexpr ColourSet kGreenSet{0xCEFFCE, 0x008000};
// Used by btnStop only, which also starts disabled.
constexpr ColourSet kRedSet{0xFFC1CE, 0xFF0000};

// Callers name the members, and C++ requires designated initializers to follow the declaration
// order, so moving a member here means moving it in every button below.
struct ButtonValues {
  const char* name;
  std::int64_t left, top, width, height;
  // Three combinations occur: left and top for the upper buttons, left and bottom for Generate and
  // Reset, right and bottom for the exports. None locks two opposite edges, so buttons move but
  // never stretch.
  bool lock_left, lock_top, lock_right, lock_bottom;
  std::int64_t tab_index;
  const char* tooltip;
  // False makes the button start in the fixed grey disabled colours instead of its colour set.
  bool enabled;
  const char* caption;
  ColourSet colours;
};

// Buttons differ only in the values passed in; text is black and bold for all of them, and they
// take no tab stop and no focus. The DM colours are the same for every button and do not follow
// its colour set, while SeparateDarkModeStyle is false. FontUnit is written as an Integer here but
// as a Byte by the other helpers, so entries should not be copied between helpers without checking
// their type.
std::string Button(const ButtonValues& v) {
  // Converted once, because the face goes into four entries below and the edge into two.
  const Color face = Color::RGB(v.colours.face);
  const Color edge = Color::RGB(v.colours.edge);
  return DescriptionWriter()
      .String("Name", v.name)
      .Integer("Index", kNoIndex)
      .Integer("Left", v.left)
      .Integer("Top", v.top)
      .Integer("Width", v.width)
      .Integer("Height", v.height)
      .Boolean("LockLeft", v.lock_left)
      .Boolean("LockTop", v.lock_top)
      .Boolean("LockRight", v.lock_right)
      .Boolean("LockBottom", v.lock_bottom)
      .Integer("TabPanelIndex", 0)
      .Integer("TabIndex", v.tab_index)
      .Boolean("TabStop", false)
      .String("InitialParent", "")
      .Boolean("Visible", true)
      .String("Tooltip", v.tooltip)
      .Boolean("Enabled", v.enabled)
      .String("Caption", v.caption)
      .String("AccessibilityLabel", "")
      .Integer("CaptionAlign", 2)
      .Integer("CaptionPlacement", 0)
      .Integer("CaptionDeltaX", 0)
      .Integer("CaptionDeltaY", 0)
      .Integer("IconAlign", 2)
      .Integer("IconDeltaX", 0)
      .Integer("IconDeltaY", 0)
      .Boolean("HasDBBackColor", false)
      .ColorValue("DBBackColor", Color(0xFFFFFFFFu))
      .Boolean("HasHoverColor", false)
      .String("FontName", "System")
      .Single("FontSize", 12.0f)
      .Integer("FontUnit", 0)
      .Boolean("Bold", true)
      .Boolean("Italic", false)
      .Boolean("Underline", false)
      .Integer("ButtonType", 0)
      .Boolean("AcceptFocus", false)
      .Boolean("ToolButton", false)
      .Boolean("DoubleBuffer", false)
      .Boolean("Value", false)
      .Integer("MinWidth", 0)
      .Integer("MaxWidth", 0)
      .Boolean("AutoWidth", false)
      .Integer("FocusDrawingType", 0)
      .Boolean("HasBorder", true)
      .ColorValue("ButtonColor", face)
      .ColorValue("DisabledButtonColor", Color::RGB(0xB0B0B0))
      .ColorValue("ButtonDownColor", face)
      .ColorValue("TextColor", Color::RGB(0x000000))
      .ColorValue("DisabledTextColor", Color::RGB(0xE0E0E0))
      .ColorValue("SplitLineColor", edge)
      .Boolean("UseSystemFocusColor", true)
      .ColorValue("FocusColor", face)
      .ColorValue("ButtonHoverColor", face)
      .ColorValue("BorderColor", edge)
      .ColorValue("DisabledBorderColor", Color::RGB(0x000000))
      .Boolean("SeparateDarkModeStyle", false)
      .ColorValue("DMButtonColor", Color::RGB(0xF26B3A))
      .ColorValue("DMDisabledButtonColor", Color::RGB(0xB0B0B0))
      .ColorValue("DMButtonDownColor", Color::RGB(0xF68962))
      .ColorValue("DMTextColor", Color::RGB(0xFFFFFF))
      .ColorValue("DMDisabledTextColor", Color::RGB(0xE0E0E0))
      .ColorValue("DMSplitLineColor", Color::RGB(0xDC6520))
      .Boolean("DMUseSystemFocusColor", true)
      .ColorValue("DMFocusColor", Color::RGB(0xFF2820))
      .ColorValue("DMButtonHoverColor", Color::RGB(0xF85C24))
      .ColorValue("DMBorderColor", Color::RGB(0x000000))
      .ColorValue("DMDisabledBorderColor", Color::RGB(0x000000))
      .Integer("ButtonShape", 0)
      .Double("ArcSize", 8.0)
      .Bytes();
}

}  // namespace

// The reference size for every position below: a right margin of 20, for example, means a control
// ending at 1080. The window may be resized between 64 and 32000 each way, so a change to Width or
// Height here shifts the margins of everything locked to the right or bottom.
const std::string& WinMainWindowDescription() {
  static const std::string bytes = DescriptionWriter()
                                       .Integer("Width", 1100)
                                       .Integer("Height", 708)
                                       .Integer("MinimumWidth", 64)
                                       .Integer("MinimumHeight", 64)
                                       .Integer("MaximumWidth", 32000)
                                       .Integer("MaximumHeight", 32000)
                                       .Integer("Type", 0)
                                       .String("Title", "Quillmere")
                                       .Boolean("HasCloseButton", true)
                                       .Boolean("HasMaximizeButton", true)
                                       .Boolean("HasMinimizeButton", true)
                                       .Boolean("HasFullScreenButton", false)
                                       .Boolean("HasTitleBar", true)
                                       .Boolean("Resizeable", true)
                                       .Boolean("FullScreen", false)
                                       .Integer("DefaultLocation", 2)
                                       .Boolean("Visible", true)
                                       .Boolean("HasBackgroundColor", true)
                                       .Bytes();
  return bytes;
}

// --- Metadata area ---------------------------------------------------------

const std::string& LblMetadataDescription() {
  // Section headings use 14 point type, against 12 for the labels beside the fields.
  static const std::string bytes =
      Label({"lblMetadata", 20, 20, 200, 26, true, false, 0, "Metadata", 14.0f});
  return bytes;
}

const std::string& LblTitleDescription() {
  // Ends at 20 + 60 = 80, where txtTitle begins, and shares its bottom edge: 58 + 22 and 54 + 26
  // are both 80.
  static const std::string bytes = Label({"lblTitle", 20, 58, 60, 22, true, false, 1, "Title", 12.0f});
  return bytes;
}

const std::string& TxtTitleDescription() {
  // The fields' tab indexes are 2 for title, 4 for album, 6 for artist and 8 for author, so the
  // Tab key goes down the left column before the right one.
  static const std::string bytes = Field({"txtTitle", 80, 54, 320, 2});
  return bytes;
}

const std::string& LblArtistDescription() {
  // Starts the right-hand column; 518 + 60 = 578 is the left edge of both fields there.
  static const std::string bytes =
      Label({"lblArtist", 518, 58, 60, 22, true, false, 3, "Artist", 12.0f});
  return bytes;
}

const std::string& TxtArtistDescription() {
  // Index 6 places this field after txtAlbum, although it sits in the row above.
  static const std::string bytes = Field({"txtArtist", 578, 54, 380, 6});
  return bytes;
}

const std::string& LblAlbumDescription() {
  // The second row lies 38 below the first, for labels (58 to 96) and fields (54 to 92) alike.
  static const std::string bytes = Label({"lblAlbum", 20, 96, 60, 22, true, false, 5, "Album", 12.0f});
  return bytes;
}

const std::string& TxtAlbumDescription() {
  static const std::string bytes = Field({"txtAlbum", 80, 92, 320, 4});
  return bytes;
}

const std::string& LblAuthorDescription() {
  static const std::string bytes =
      Label({"lblAuthor", 518, 96, 70, 22, true, false, 7, "Author", 12.0f});
  return bytes;
}

const std::string& TxtAuthorDescription() {
  // The last metadata field in tab order; the next control with a tab stop is txtLyrics at 12.
  static const std::string bytes = Field({"txtAuthor", 578, 92, 380, 8});
  return bytes;
}

// --- Audio area ------------------------------------------------------------

const std::string& LblAudioDescription() {
  static const std::string bytes =
      Label({"lblAudio", 20, 138, 200, 26, true, false, 9, "Audio File", 14.0f});
  return bytes;
}

const std::string& LblAudioInfoDescription() {
  // Starts 10 to the right of the Load Audio button and ends at 180 + 900 = 1080. It is the one
  // label locked on both sides, so a wider window gives it more room for its text. The text here
  // is what shows until something replaces it.
  static const std::string bytes = Label(
      {"lblAudioInfo", 180, 173, 900, 24, true, true, 11, "No audio file loaded", 14.0f});
  return bytes;
}

const std::string& LblSyncHintDescription() {
  // Sits in the row of Play and Stop, 12 past the right edge of Stop at 120 + 90 = 210.
  static const std::string bytes = Label({"lblSyncHint", 222, 210, 323, 24, true, false, 0,
                                          "Press SPACE while playing to timestamp", 16.0f});
  return bytes;
}

// Written out in full because there is only one player, so no values struct is needed. Its top at
// 719 is 11 below the 708 high window, and with the bottom lock set and the top lock clear it
// keeps that distance when the height changes. AutoPlay is off, so playback has to be started by
// code.
const std::string& MpAudioDescription() {
  // Below the bottom edge, locked to it, and invisible: never seen.
  static const std::string bytes = DescriptionWriter()
                                       .String("Name", "mpAudio")
                                       .Integer("Index", kNoIndex)
                                       .Integer("Left", 399)
                                       .Integer("Top", 719)
                                       .Integer("Width", 219)
                                       .Integer("Height", 34)
                                       .Boolean("LockLeft", true)
                                       .Boolean("LockTop", false)
                                       .Boolean("LockRight", false)
                                       .Boolean("LockBottom", true)
                                       .Integer("TabPanelIndex", 0)
                                       .Integer("TabIndex", 23)
                                       .String("InitialParent", "")
                                       .Boolean("Enabled", true)
                                       .Boolean("AllowAutoDeactivate", true)
                                       .Boolean("AutoAdjustToMovieSize", true)
                                       .Boolean("HasBorder", true)
                                       .Boolean("HasStepControls", true)
                                       .Boolean("HasVolumeControl", true)
                                       .String("Tooltip", "")
                                       .Boolean("Transparent", false)
                                       .Boolean("Visible", false)
                                       .Integer("PanelIndex", 0)
                                       .Integer("_mIndex", 0)
                                       .String("_mInitialParent", "")
                                       .String("_mName", "")
                                       .Integer("_mPanelIndex", 0)
                                       .Boolean("AutoPlay", false)
                                       .Boolean("AutoRepeat", false)
                                       .Boolean("HasController", true)
                                       .Boolean("RepeatInReverse", false)
                                       .Double("Position", 0.0)
                                       .Integer("Volume", 0)
                                       .Double("Rate", 0.0)
                                       .Boolean("AllowTabStop", false)
                                       .Bytes();
  return bytes;
}

const std::string& BtnLoadAudioDescription() {
  // Ends at 20 + 150 = 170, leaving 10 before the audio information label.
  static const std::string bytes =
      Button({.name = "btnLoadAudio", .left = 20, .top = 170, .width = 150, .height = 28,
              .lock_left = true, .lock_top = true, .lock_right = false, .lock_bottom = false,
              .tab_index = 27, .tooltip = "", .enabled = true, .caption = "Load Audio...",
              .colours = kCyanSet});
  return bytes;
}

const std::string& BtnPlayDescription() {
  // Starts disabled, in step with the label that says no audio file is loaded.
  static const std::string bytes =
      Button({.name = "btnPlay", .left = 20, .top = 210, .width = 90, .height = 28,
              .lock_left = true, .lock_top = true, .lock_right = false, .lock_bottom = false,
              .tab_index = 28, .tooltip = "", .enabled = false, .caption = "Play",
              .colours = kGreenSet});
  return bytes;
}

const std::string& BtnStopDescription() {
  // Begins 10 after Play, which ends at 110, and like Play starts disabled.
  static const std::string bytes =
      Button({.name = "btnStop", .left = 120, .top = 210, .width = 90, .height = 28,
              .lock_left = true, .lock_top = true, .lock_right = false, .lock_bottom = false,
              .tab_index = 29, .tooltip = "", .enabled = false, .caption = "Stop",
              .colours = kRedSet});
  return bytes;
}

// --- Lyrics and preview area -------------------------------------------------

const std::string& LblLyricsDescription() {
  // The heading ends at 254 + 24 = 278, just above the text area at 280.
  static const std::string bytes =
      Label({"lblLyrics", 20, 254, 200, 24, true, false, 15, "Lyrics", 13.0f});
  return bytes;
}

const std::string& TxtLyricsDescription() {
  // Locked on both sides, so this area takes all the extra width. In a window 100 wider it grows
  // from 600 to 700 and ends at 720, while the preview moves from 640 to 740, which keeps the gap
  // of 20.
  static const std::string bytes = Area({.name = "txtLyrics",
                                         .left = 20,
                                         .width = 600,
                                         .lock_left = true,
                                         .tab_index = 12,
                                         .tab_stop = true,
                                         .hide_selection = false,
                                         .allow_focus_ring = true,
                                         .bold = true,
                                         .font_name = "System",
                                         .font_size = 14.0f,
                                         .allow_spell_checking = true,
                                         .read_only = false});
  return bytes;
}

const std::string& LblPreviewDescription() {
  // Locked to the right only, so it moves together with the preview area whose left edge it
  // shares.
  static const std::string bytes =
      Label({"lblPreview", 640, 254, 200, 24, false, true, 17, "LRC Preview", 13.0f});
  return bytes;
}

const std::string& TxtPreviewDescription() {
  // Output only: read-only, without tab stop, focus ring or spell checking. It ends at 640 + 440 =
  // 1080 and keeps its width, moving with the right edge. Menlo is a monospaced font, so
  // characters line up from one row to the next.
  static const std::string bytes = Area({.name = "txtPreview",
                                         .left = 640,
                                         .width = 440,
                                         .lock_left = false,
                                         .tab_index = 18,
                                         .tab_stop = false,
                                         .hide_selection = true,
                                         .allow_focus_ring = false,
                                         .bold = false,
                                         .font_name = "Menlo",
                                         .font_size = 12.0f,
                                         .allow_spell_checking = false,
                                         .read_only = true});
  return bytes;
}

const std::string& BtnLoadTextDescription() {
  // First of three buttons in a row, each 12 apart: this one ends at 210, the next runs from 222
  // to 338 and the last starts at 350. Widening one means moving those after it. All three end at
  // 248 + 26 = 274, 6 above the lyrics area.
  static const std::string bytes =
      Button({.name = "btnLoadText", .left = 92, .top = 248, .width = 118, .height = 26,
              .lock_left = true, .lock_top = true, .lock_right = false, .lock_bottom = false,
              .tab_index = 30, .tooltip = "", .enabled = true, .caption = "Load Lyrics Text...",
              .colours = kCyanSet});
  return bytes;
}

const std::string& BtnSaveLyricsTextDescription() {
  static const std::string bytes =
      Button({.name = "btnSaveLyricsText", .left = 222, .top = 248, .width = 116, .height = 26,
              .lock_left = true, .lock_top = true, .lock_right = false, .lock_bottom = false,
              .tab_index = 31, .tooltip = "", .enabled = true, .caption = "Save Lyrics Text...",
              .colours = kCyanSet});
  return bytes;
}

const std::string& BtnCopyLyricsTextDescription() {
  // Ends the row at 350 + 116 = 466, well inside the lyrics area, whose right edge is at 620.
  static const std::string bytes =
      Button({.name = "btnCopyLyricsText", .left = 350, .top = 248, .width = 116, .height = 26,
              .lock_left = true, .lock_top = true, .lock_right = false, .lock_bottom = false,
              .tab_index = 32, .tooltip = "", .enabled = true, .caption = "Copy Lyrics Text...",
              .colours = kCyanSet});
  return bytes;
}

// --- Bottom command row -----------------------------------------------------

const std::string& BtnGenerateDescription() {
  // The command row is locked to the bottom and not the top, so it follows the lower edge: 654 +
  // 32 = 686 leaves 22 beneath it at any height.
  static const std::string bytes =
      Button({.name = "btnGenerate", .left = 20, .top = 654, .width = 150, .height = 32,
              .lock_left = true, .lock_top = false, .lock_right = false, .lock_bottom = true,
              .tab_index = 33, .tooltip = "", .enabled = true, .caption = "Generate Preview",
              .colours = kCyanSet});
  return bytes;
}

const std::string& BtnResetDescription() {
  // Begins 20 after Generate, which ends at 170, and stays on the left with it when the window
  // widens.
  static const std::string bytes =
      Button({.name = "btnReset", .left = 190, .top = 654, .width = 160, .height = 32,
              .lock_left = true, .lock_top = false, .lock_right = false, .lock_bottom = true,
              .tab_index = 34, .tooltip = "", .enabled = true, .caption = "Reset Timestamps",
              .colours = kCyanSet});
  return bytes;
}

const std::string& BtnExportLRCDescription() {
  // Locked to the right, so the two export buttons move away from Generate and Reset as the window
  // widens. It ends at 788 + 140 = 928, 12 before Export SRT.
  static const std::string bytes =
      Button({.name = "btnExportLRC", .left = 788, .top = 654, .width = 140, .height = 32,
              .lock_left = false, .lock_top = false, .lock_right = true, .lock_bottom = true,
              .tab_index = 35, .tooltip = "LyRiCs (Karaoke File)", .enabled = true,
              .caption = "Export LRC", .colours = kYellowSet});
  return bytes;
}

const std::string& BtnExportSRTDescription() {
  // Ends at 940 + 150 = 1090, 10 from the window's right edge and so 10 further out than the
  // preview above it.
  static const std::string bytes =
      Button({.name = "btnExportSRT", .left = 940, .top = 654, .width = 150, .height = 32,
              .lock_left = false, .lock_top = false, .lock_right = true, .lock_bottom = true,
              .tab_index = 26, .tooltip = "SubRip (Sub Title File)", .enabled = true,
              .caption = "Export SRT", .colours = kYellowSet});
  return bytes;
}
