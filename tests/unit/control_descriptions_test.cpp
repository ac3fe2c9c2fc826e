// The main window's 27 control descriptions, read back against the property
// tables of their classes.
#include <gtest/gtest.h>

#include <map>

#include "custom_buttons/desktop_custom_button.h"
#include "main_window/descriptions.h"
#include "toolkit/description.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_movie_player.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_text_field.h"

using toolkit::Color;
using toolkit::DescriptionEntry;
using toolkit::PropValue;

namespace {

// Selects the property table, the expected entry names and the value checks for a row. A new kind
// needs a case in TableOf and a list in EntryNames before a row can use it.
enum class Kind { Label, Field, Area, Player, Button };

const toolkit::PropertyTable& TableOf(Kind kind) {
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new kind.
  switch (kind) {
    case Kind::Label: return toolkit::DesktopLabel::ClassProperties();
    case Kind::Field: return toolkit::DesktopTextField::ClassProperties();
    case Kind::Area: return toolkit::DesktopTextArea::ClassProperties();
    case Kind::Player: return toolkit::DesktopMoviePlayer::ClassProperties();
    case Kind::Button: return DesktopCustomButton::ClassProperties();
  }
  // Reached only with a value outside the listed kinds. Throwing keeps the function from running
  // off its end without a reference to return.
  throw std::logic_error("kind");
}

// The entries of each class's descriptions, in their order.
const std::vector<std::string>& EntryNames(Kind kind) {
  // Built on the first call and kept for the whole run, so the returned reference stays valid. The
  // order is part of the expectation and differs between classes: a label has Bold before
  // FontName, a field has it after FontUnit, and a player has TabPanelIndex before TabIndex. That
  // is why the lists cannot share a common beginning or end.
  static const std::map<Kind, std::vector<std::string>> names = {
      {Kind::Label,
       {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight",
        "LockBottom", "TabIndex", "TabPanelIndex", "TabStop", "AllowAutoDeactivate", "Enabled",
        "Tooltip", "Multiline", "Selectable", "TextAlignment", "Transparent", "Text", "Visible",
        "Bold", "Italic", "FontName", "Underline", "FontSize", "FontUnit"}},
      {Kind::Field,
       {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight",
        "LockBottom", "TabIndex", "TabPanelIndex", "TabStop", "AllowAutoDeactivate", "HasBorder",
        "Enabled", "Format", "Tooltip", "Password", "Transparent", "AllowFocusRing", "Visible",
        "FontName", "FontSize", "FontUnit", "Bold", "Italic", "Underline", "Hint", "Text",
        "AllowTabs", "TextAlignment", "AllowSpellChecking", "MaximumCharactersAllowed",
        "ValidationMask", "ReadOnly"}},
      {Kind::Area,
       {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight",
        "LockBottom", "TabIndex", "TabPanelIndex", "TabStop", "AllowAutoDeactivate", "HasBorder",
        "Enabled", "Format", "Tooltip", "HideSelection", "LineHeight", "LineSpacing", "Multiline",
        "HasHorizontalScrollbar", "HasVerticalScrollbar", "AllowStyledText", "Transparent",
        "AllowFocusRing", "Visible", "Bold", "Italic", "FontName", "FontSize", "FontUnit",
        "Underline", "Text", "AllowTabs", "TextAlignment", "AllowSpellChecking",
        "MaximumCharactersAllowed", "ValidationMask", "ReadOnly", "UnicodeMode"}},
      {Kind::Player,
       {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight",
        "LockBottom", "TabPanelIndex", "TabIndex", "InitialParent", "Enabled",
        "AllowAutoDeactivate", "AutoAdjustToMovieSize", "HasBorder", "HasStepControls",
        "HasVolumeControl", "Tooltip", "Transparent", "Visible", "PanelIndex", "_mIndex",
        "_mInitialParent", "_mName", "_mPanelIndex", "AutoPlay", "AutoRepeat", "HasController",
        "RepeatInReverse", "Position", "Volume", "Rate", "AllowTabStop"}},
      {Kind::Button,
       {"Name", "Index", "Left", "Top", "Width", "Height", "LockLeft", "LockTop", "LockRight",
        "LockBottom", "TabPanelIndex", "TabIndex", "TabStop", "InitialParent", "Visible",
        "Tooltip", "Enabled", "Caption", "AccessibilityLabel", "CaptionAlign",
        "CaptionPlacement", "CaptionDeltaX", "CaptionDeltaY", "IconAlign", "IconDeltaX",
        "IconDeltaY", "HasDBBackColor", "DBBackColor", "HasHoverColor", "FontName", "FontSize",
        "FontUnit", "Bold", "Italic", "Underline", "ButtonType", "AcceptFocus", "ToolButton",
        "DoubleBuffer", "Value", "MinWidth", "MaxWidth", "AutoWidth", "FocusDrawingType",
        "HasBorder", "ButtonColor", "DisabledButtonColor", "ButtonDownColor", "TextColor",
        "DisabledTextColor", "SplitLineColor", "UseSystemFocusColor", "FocusColor",
        "ButtonHoverColor", "BorderColor", "DisabledBorderColor", "SeparateDarkModeStyle",
        "DMButtonColor", "DMDisabledButtonColor", "DMButtonDownColor", "DMTextColor",
        "DMDisabledTextColor", "DMSplitLineColor", "DMUseSystemFocusColor", "DMFocusColor",
        "DMButtonHoverColor", "DMBorderColor", "DMDisabledBorderColor", "ButtonShape",
        "ArcSize"}},
  };
  // A kind without a list makes at() throw, where operator[] could not be used on a const map.
  return names.at(kind);
}

// One row per control, in the window's creation order: place, size, the
// edges it is locked to (L, T, R, B), tab index, and its text or caption.
struct Row {
  const char* name;
  Kind kind;
  // A pointer to the function, not its result: building the table makes no description, and each
  // test fetches the bytes when it reaches the row.
  const std::string& (*description)();
  std::int64_t left, top, width, height;
  // Each letter is looked up on its own, so their order does not matter. "TR" means LockTop and
  // LockRight are true and LockLeft and LockBottom are false.
  const char* locks;
  // Neither unique nor rising with the rows: lblMetadata and lblSyncHint both have 0, and
  // txtArtist has 6 while the next row, lblAlbum, has 5. It cannot be worked out from a row's
  // position.
  std::int64_t tab_index;
  const char* text;  // label text, button caption; nullptr where none
};

const std::vector<Row>& Rows() {
  // Every test that loops over Rows() covers a new control as soon as it has a row here. Left and
  // top are the corner, followed by width and height: txtLyrics runs from 20 to 620 across, and
  // txtPreview starts at 640, which leaves 20 between them.
  static const std::vector<Row> rows = {
      {"lblMetadata", Kind::Label, LblMetadataDescription, 20, 20, 200, 26, "LT", 0, "Metadata"},
      {"lblTitle", Kind::Label, LblTitleDescription, 20, 58, 60, 22, "LT", 1, "Title"},
      {"txtTitle", Kind::Field, TxtTitleDescription, 80, 54, 320, 26, "LT", 2, ""},
      {"lblArtist", Kind::Label, LblArtistDescription, 518, 58, 60, 22, "LT", 3, "Artist"},
      {"txtArtist", Kind::Field, TxtArtistDescription, 578, 54, 380, 26, "LT", 6, ""},
      {"lblAlbum", Kind::Label, LblAlbumDescription, 20, 96, 60, 22, "LT", 5, "Album"},
      {"txtAlbum", Kind::Field, TxtAlbumDescription, 80, 92, 320, 26, "LT", 4, ""},
      {"lblAuthor", Kind::Label, LblAuthorDescription, 518, 96, 70, 22, "LT", 7, "Author"},
      {"txtAuthor", Kind::Field, TxtAuthorDescription, 578, 92, 380, 26, "LT", 8, ""},
      {"lblAudio", Kind::Label, LblAudioDescription, 20, 138, 200, 26, "LT", 9, "Audio File"},
      {"lblAudioInfo", Kind::Label, LblAudioInfoDescription, 180, 173, 900, 24, "LTR", 11,
       "No audio file loaded"},
      {"lblSyncHint", Kind::Label, LblSyncHintDescription, 222, 210, 323, 24, "LT", 0,
       "Press SPACE while playing to timestamp"},
      {"lblLyrics", Kind::Label, LblLyricsDescription, 20, 254, 200, 24, "LT", 15, "Lyrics"},
      {"txtLyrics", Kind::Area, TxtLyricsDescription, 20, 280, 600, 354, "LTRB", 12, ""},
      {"lblPreview", Kind::Label, LblPreviewDescription, 640, 254, 200, 24, "TR", 17,
       "LRC Preview"},
      {"txtPreview", Kind::Area, TxtPreviewDescription, 640, 280, 440, 354, "TRB", 18, ""},
      {"mpAudio", Kind::Player, MpAudioDescription, 399, 719, 219, 34, "LB", 23, nullptr},
      {"btnExportSRT", Kind::Button, BtnExportSRTDescription, 940, 654, 150, 32, "RB", 26,
       "Export SRT"},
      {"btnLoadAudio", Kind::Button, BtnLoadAudioDescription, 20, 170, 150, 28, "LT", 27,
       "Load Audio..."},
      {"btnPlay", Kind::Button, BtnPlayDescription, 20, 210, 90, 28, "LT", 28, "Play"},
      {"btnStop", Kind::Button, BtnStopDescription, 120, 210, 90, 28, "LT", 29, "Stop"},
      {"btnLoadText", Kind::Button, BtnLoadTextDescription, 92, 248, 118, 26, "LT", 30,
       "Load Lyrics Text..."},
      {"btnSaveLyricsText", Kind::Button, BtnSaveLyricsTextDescription, 222, 248, 116, 26, "LT",
       31, "Save Lyrics Text..."},
      {"btnCopyLyricsText", Kind::Button, BtnCopyLyricsTextDescription, 350, 248, 116, 26, "LT",
       32, "Copy Lyrics Text..."},
      {"btnGenerate", Kind::Button, BtnGenerateDescription, 20, 654, 150, 32, "LB", 33,
       "Generate Preview"},
      {"btnReset", Kind::Button, BtnResetDescription, 190, 654, 160, 32, "LB", 34,
       "Reset Timestamps"},
      {"btnExportLRC", Kind::Button, BtnExportLRCDescription, 788, 654, 140, 32, "RB", 35,
       "Export LRC"},
  };
  return rows;
}

// The entries of a decoded description by name; each name appears once.
std::map<std::string, PropValue> ByName(const std::vector<DescriptionEntry>& entries) {
  // The map sorts by name, so the description's own order is lost here. Tests that check the order
  // work on the decoded vector instead.
  std::map<std::string, PropValue> out;
  for (const DescriptionEntry& e : entries) {
    // emplace leaves an existing entry alone and returns false, so a repeated name is reported and
    // its first value is the one that later checks see.
    EXPECT_TRUE(out.emplace(e.name, e.value).second) << "twice: " << e.name;
  }
  return out;
}

// Throws on a missing name, which GoogleTest reports as a failure that ends the test. The type has
// to be the stored one exactly, with no conversion: FontUnit is read as std::uint8_t from a label
// but as std::int64_t from a custom button, FontSize as float and ArcSize as double.
template <class T>
T Get(const std::map<std::string, PropValue>& entries, const std::string& name) {
  auto it = entries.find(name);
  if (it == entries.end()) throw std::out_of_range("no entry " + name);
  return std::get<T>(it->second);
}

}  // namespace

TEST(ControlDescriptions, EachIsReadToItsLastByteWithItsClassEntriesInOrder) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    // Declared outside the macro, because ASSERT_NO_THROW runs its statement in a block of its own
    // and the entries are needed after it.
    std::vector<DescriptionEntry> entries;
    // The reader raises on a name its class lacks and on a value running past
    // the end, so a clean read means the bytes were used up exactly.
    ASSERT_NO_THROW(entries = toolkit::DecodeDescription(row.description(), TableOf(row.kind)));
    std::vector<std::string> names;
    for (const DescriptionEntry& e : entries) names.push_back(e.name);
    // Comparing whole vectors catches a missing, an extra and a misplaced entry alike, and the
    // failure prints both lists.
    EXPECT_EQ(names, EntryNames(row.kind));
  }
}

TEST(ControlDescriptions, HaveTheirByteLengths) {
  // Lengths given for the window's controls; the rest follow the same rule:
  // a label is 352 bytes plus its name and text, a text area 602 plus its
  // name and font name, a command button 1168 plus name, tooltip and caption.
  const std::map<std::string, std::size_t> given = {
      {"lblMetadata", 371},        {"lblLyrics", 367},          {"lblPreview", 373},
      {"txtLyrics", 617},          {"txtPreview", 617},         {"btnLoadText", 1198},
      {"btnSaveLyricsText", 1204}, {"btnCopyLyricsText", 1204}, {"btnPlay", 1179},
      {"btnExportSRT", 1213},
  };
  // The given lengths are fixed numbers that do not depend on the decoder, while the rule takes
  // its string lengths from decoded entries. Controls in both groups are checked twice, so an
  // error in the strings and an error in the fixed part show up separately.
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    const std::string& bytes = row.description();
    auto it = given.find(row.name);
    // Controls without a given length skip this check and rely on the rule for their kind alone.
    if (it != given.end()) {
      EXPECT_EQ(bytes.size(), it->second);
    }
    const auto entries = ByName(toolkit::DecodeDescription(bytes, TableOf(row.kind)));
    const std::size_t name = Get<std::string>(entries, "Name").size();
    switch (row.kind) {
      case Kind::Label:
        // For lblMetadata: 352 + 11 for the name + 8 for "Metadata" = 371, the length given above.
        // size() counts bytes, so a text with non-ASCII characters would count more than its
        // letters.
        EXPECT_EQ(bytes.size(), 352 + name + Get<std::string>(entries, "Text").size());
        break;
      case Kind::Area:
        // For txtLyrics: 602 + 9 + 6 for "System" = 617. txtPreview has a name one byte longer and
        // a font name, "Menlo", one byte shorter, so it comes to 617 as well.
        EXPECT_EQ(bytes.size(), 602 + name + Get<std::string>(entries, "FontName").size());
        break;
      case Kind::Button:
        // For btnExportSRT: 1168 + 12 for the name + 23 for the tooltip + 10 for the caption =
        // 1213. btnPlay has an empty tooltip: 1168 + 7 + 0 + 4 = 1179.
        EXPECT_EQ(bytes.size(), 1168 + name + Get<std::string>(entries, "Tooltip").size() +
                                    Get<std::string>(entries, "Caption").size());
        break;
      // Text fields and the movie player have no length rule here. They are still decoded above,
      // so they must at least be readable.
      default: break;
    }
  }
}

TEST(ControlDescriptions, CarryEachControlsPlaceLocksTabIndexAndText) {
  for (const Row& row : Rows()) {
    SCOPED_TRACE(row.name);
    const auto e = ByName(toolkit::DecodeDescription(row.description(), TableOf(row.kind)));
    EXPECT_EQ(Get<std::string>(e, "Name"), row.name);
    // The same value for every control: the smallest 32-bit signed number, held in a 64-bit entry.
    EXPECT_EQ(Get<std::int64_t>(e, "Index"), -2147483648LL);
    EXPECT_EQ(Get<std::int64_t>(e, "Left"), row.left);
    EXPECT_EQ(Get<std::int64_t>(e, "Top"), row.top);
    EXPECT_EQ(Get<std::int64_t>(e, "Width"), row.width);
    EXPECT_EQ(Get<std::int64_t>(e, "Height"), row.height);
    // Made a std::string so that find can be used. "LTR", for example, gives npos for 'B', so
    // LockBottom must be false.
    const std::string locks = row.locks;
    EXPECT_EQ(Get<bool>(e, "LockLeft"), locks.find('L') != std::string::npos);
    EXPECT_EQ(Get<bool>(e, "LockTop"), locks.find('T') != std::string::npos);
    EXPECT_EQ(Get<bool>(e, "LockRight"), locks.find('R') != std::string::npos);
    EXPECT_EQ(Get<bool>(e, "LockBottom"), locks.find('B') != std::string::npos);
    EXPECT_EQ(Get<std::int64_t>(e, "TabIndex"), row.tab_index);
    EXPECT_EQ(Get<std::int64_t>(e, "TabPanelIndex"), 0);
    // The entries checked from here on exist only in some classes or have other values there.
    // Asking Get for one that a class lacks would throw, so each kind names its own.
    switch (row.kind) {
      case Kind::Label:
        EXPECT_EQ(Get<std::string>(e, "Text"), row.text);
        EXPECT_FALSE(Get<bool>(e, "TabStop"));
        EXPECT_TRUE(Get<bool>(e, "Bold"));
        EXPECT_EQ(Get<std::string>(e, "FontName"), "System");
        EXPECT_EQ(Get<std::string>(e, "Tooltip"), "");
        break;
      // Fields and text areas share these checks because both have a Text entry that starts empty,
      // and both keep the Tab key from being typed as text.
      case Kind::Field:
      case Kind::Area:
        EXPECT_EQ(Get<std::string>(e, "Text"), "");
        EXPECT_FALSE(Get<bool>(e, "AllowTabs"));
        EXPECT_EQ(Get<std::string>(e, "Tooltip"), "");
        break;
      // The player's row has a null text, which must not be compared with a std::string, so this
      // case never reads row.text.
      case Kind::Player:
        EXPECT_FALSE(Get<bool>(e, "Visible"));
        EXPECT_FALSE(Get<bool>(e, "AutoPlay"));
        EXPECT_FALSE(Get<bool>(e, "AllowTabStop"));
        break;
      case Kind::Button:
        // A button keeps its text under Caption; its class has no Text entry.
        EXPECT_EQ(Get<std::string>(e, "Caption"), row.text);
        EXPECT_FALSE(Get<bool>(e, "TabStop"));
        EXPECT_FALSE(Get<bool>(e, "AcceptFocus"));
        // Read as a 64-bit integer here, unlike the one-byte FontUnit of the toolkit's own
        // controls. Using the other type would throw.
        EXPECT_EQ(Get<std::int64_t>(e, "FontUnit"), 0);
        // Exact comparison is fine for these numbers, since 12 and 8 have exact binary forms.
        EXPECT_EQ(Get<float>(e, "FontSize"), 12.0f);
        EXPECT_EQ(Get<double>(e, "ArcSize"), 8.0);
        break;
    }
  }
}

// Labels do not all share one font size: the samples run from 12 to 16. The table adds a field and
// both text areas, where the font name and the bold flag vary too.
TEST(ControlDescriptions, FontSizesOfLabelsAndTextAreas) {
  struct Case {
    const std::string& (*description)();
    Kind kind;
    float size;
    const char* font;
    bool bold;
  } cases[] = {
      {LblMetadataDescription, Kind::Label, 14.0f, "System", true},
      {LblTitleDescription, Kind::Label, 12.0f, "System", true},
      {LblAudioInfoDescription, Kind::Label, 14.0f, "System", true},
      {LblSyncHintDescription, Kind::Label, 16.0f, "System", true},
      {LblLyricsDescription, Kind::Label, 13.0f, "System", true},
      {TxtTitleDescription, Kind::Field, 12.0f, "System", false},
      {TxtLyricsDescription, Kind::Area, 14.0f, "System", true},
      {TxtPreviewDescription, Kind::Area, 12.0f, "Menlo", false},
  };
  for (const Case& c : cases) {
    const auto e = ByName(toolkit::DecodeDescription(c.description(), TableOf(c.kind)));
    // The trace name comes from the decoded entries, so it can be set only after decoding.
    SCOPED_TRACE(Get<std::string>(e, "Name"));
    EXPECT_EQ(Get<float>(e, "FontSize"), c.size);
    EXPECT_EQ(Get<std::string>(e, "FontName"), c.font);
    EXPECT_EQ(Get<bool>(e, "Bold"), c.bold);
    EXPECT_EQ(Get<std::uint8_t>(e, "FontUnit"), 0);  // one byte in the framework's controls
  }
}

// Both areas pass the same entry-name check, so only their values can tell them apart. One is
// editable, takes tab stops and checks spelling; the other is read-only and does none of these.
TEST(ControlDescriptions, TheTwoTextAreasDifferWhereTheirRolesDo) {
  const auto lyrics = ByName(toolkit::DecodeDescription(
      TxtLyricsDescription(), toolkit::DesktopTextArea::ClassProperties()));
  const auto preview = ByName(toolkit::DecodeDescription(
      TxtPreviewDescription(), toolkit::DesktopTextArea::ClassProperties()));
  // The last three rows hold what the two areas have in common: a vertical scrollbar, no
  // horizontal one, and several lines.
  struct Case {
    const char* entry;
    bool lyrics, preview;
  } cases[] = {
      {"TabStop", true, false},           {"HideSelection", false, true},
      {"AllowFocusRing", true, false},    {"AllowSpellChecking", true, false},
      {"ReadOnly", false, true},          {"HasVerticalScrollbar", true, true},
      {"HasHorizontalScrollbar", false, false}, {"Multiline", true, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Get<bool>(lyrics, c.entry), c.lyrics) << c.entry;
    EXPECT_EQ(Get<bool>(preview, c.entry), c.preview) << c.entry;
  }
  // Loops over pointers, so neither map is copied. These values must be the same in both areas.
  for (const auto* e : {&lyrics, &preview}) {
    EXPECT_EQ(Get<std::int64_t>(*e, "UnicodeMode"), 1);
    EXPECT_EQ(Get<double>(*e, "LineSpacing"), 1.0);
    EXPECT_EQ(Get<double>(*e, "LineHeight"), 0.0);
  }
}

// The face and edge colours come in three pairs apart from those of btnPlay and btnStop, or fewer:
// the two export buttons share one pair, and six of the others share another. Every remaining
// colour checked below is the same for all ten buttons.
TEST(ControlDescriptions, ButtonsCarryTheirColourSetTooltipAndEnabledState) {
  struct Case {
    const std::string& (*description)();
    // The highest byte of a colour is its transparency, so a six-digit value such as 0xFFFFAE is
    // 0x00FFFFAE, which is opaque.
    std::uint32_t face, edge;
    const char* tooltip;
    bool enabled;
  } cases[] = {
      {BtnExportSRTDescription, 0xFFFFAE, 0x000000, "SubRip (Sub Title File)", true},
      {BtnLoadAudioDescription, 0xC4FFFF, 0x0000FF, "", true},
      {BtnPlayDescription, 0xCEFFCE, 0x008000, "", false},
      {BtnStopDescription, 0xFFC1CE, 0xFF0000, "", false},
      {BtnLoadTextDescription, 0xC4FFFF, 0x0000FF, "", true},
      {BtnSaveLyricsTextDescription, 0xC4FFFF, 0x0000FF, "", true},
      {BtnCopyLyricsTextDescription, 0xC4FFFF, 0x0000FF, "", true},
      {BtnGenerateDescription, 0xC4FFFF, 0x0000FF, "", true},
      {BtnResetDescription, 0xC4FFFF, 0x0000FF, "", true},
      {BtnExportLRCDescription, 0xFFFFAE, 0x000000, "LyRiCs (Karaoke File)", true},
  };
  for (const Case& c : cases) {
    const auto e =
        ByName(toolkit::DecodeDescription(c.description(), DesktopCustomButton::ClassProperties()));
    SCOPED_TRACE(Get<std::string>(e, "Name"));
    // All four entries must hold the one face colour, so the values for a pressed, focused or
    // hovered button are no different from the resting one. Changing a button's colour means
    // changing all four.
    for (const char* face : {"ButtonColor", "ButtonDownColor", "FocusColor", "ButtonHoverColor"}) {
      EXPECT_EQ(Get<Color>(e, face).value, c.face) << face;  // opaque: transparency 00
    }
    // The border and the split line share the edge colour in the same way.
    for (const char* edge : {"BorderColor", "SplitLineColor"}) {
      EXPECT_EQ(Get<Color>(e, edge).value, c.edge) << edge;
    }
    EXPECT_EQ(Get<Color>(e, "DisabledButtonColor").value, 0xB0B0B0u);
    EXPECT_EQ(Get<Color>(e, "DisabledTextColor").value, 0xE0E0E0u);
    EXPECT_EQ(Get<Color>(e, "DisabledBorderColor").value, 0x000000u);
    EXPECT_EQ(Get<Color>(e, "TextColor").value, 0x000000u);
    EXPECT_EQ(Get<Color>(e, "DBBackColor").value, 0xFFFFFFFFu);  // fully transparent white
    EXPECT_FALSE(Get<bool>(e, "SeparateDarkModeStyle"));
    EXPECT_EQ(Get<std::string>(e, "Tooltip"), c.tooltip);
    // Only btnPlay and btnStop start disabled.
    EXPECT_EQ(Get<bool>(e, "Enabled"), c.enabled);
  }
}
