// The About and licence windows' design-time values, read as the toolkit
// reads them, without a display.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>

#include "about/about_descriptions.h"
#include "about/license_text.h"
#include "main_window/descriptions.h"
#include "toolkit/description.h"
#include "toolkit/desktop_button.h"
#include "toolkit/desktop_image_viewer.h"
#include "toolkit/desktop_label.h"
#include "toolkit/desktop_text_area.h"
#include "toolkit/desktop_window.h"

namespace {

// Keeps the decoded order and any repeats, because the order and duplicate checks below depend on
// both.
std::vector<std::string> Names(const std::vector<toolkit::DescriptionEntry>& entries) {
  std::vector<std::string> names;
  for (const auto& e : entries) names.push_back(e.name);
  return names;
}

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char above 127 can be.
std::string Lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

// Returns the first entry with that name. A missing name is recorded as a failure and gives T{},
// so the test goes on and reports its other values too. T must be the exact type the entry holds,
// since std::get throws on another.
template <class T>
T Value(const std::vector<toolkit::DescriptionEntry>& entries, const std::string& name) {
  for (const auto& e : entries) {
    if (e.name == name) return std::get<T>(e.value);
  }
  ADD_FAILURE() << "no entry " << name;
  return T{};
}

}  // namespace

TEST(AboutDescriptions, ControlsReadExactlyInAlphabeticalOrderUnderTheirOwnNames) {
  struct Case {
    const char* name;
    const std::string& bytes;
    const toolkit::PropertyTable& table;
    std::size_t entries;
  };
  // btnOK stands here twice, from two different descriptions, so a name has to match its own
  // description and need not be unique across the table.
  const Case cases[] = {
      {"lblAppName", LblAppNameDescription(), toolkit::DesktopLabel::ClassProperties(), 28},
      {"lblVersion", LblVersionDescription(), toolkit::DesktopLabel::ClassProperties(), 28},
      {"lblCredits", LblCreditsDescription(), toolkit::DesktopLabel::ClassProperties(), 28},
      {"lblWebsite", LblWebsiteDescription(), toolkit::DesktopLabel::ClassProperties(), 28},
      {"imgDonate", ImgDonateDescription(), toolkit::DesktopImageViewer::ClassProperties(), 18},
      {"lblDonate", LblDonateDescription(), toolkit::DesktopLabel::ClassProperties(), 28},
      {"btnLicense", BtnLicenseDescription(), toolkit::DesktopButton::ClassProperties(), 27},
      {"btnOK", BtnAboutOKDescription(), toolkit::DesktopButton::ClassProperties(), 27},
      {"txtLicense", TxtLicenseDescription(), toolkit::DesktopTextArea::ClassProperties(), 42},
      {"btnOK", BtnLicenseOKDescription(), toolkit::DesktopButton::ClassProperties(), 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Decoding throws on an unknown name or a value that runs past the end.
    const auto entries = toolkit::DecodeDescription(c.bytes, c.table);
    EXPECT_EQ(entries.size(), c.entries);
    std::vector<std::string> names = Names(entries);
    std::vector<std::string> sorted = names;
    // Sorting compares lower-cased names, because plain byte order would put every capital letter
    // before every small one.
    std::sort(sorted.begin(), sorted.end(),
              [](const std::string& a, const std::string& b) { return Lower(a) < Lower(b); });
    EXPECT_EQ(names, sorted);
    // Sorting has brought equal names side by side, so comparing neighbours finds a repeat
    // anywhere in the list. This comparison is case-sensitive.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a repeated entry";
    EXPECT_EQ(Value<std::string>(entries, "Name"), c.name);
    EXPECT_EQ(Value<std::int64_t>(entries, "Index"), -2147483648LL);
  }
}

TEST(AboutDescriptions, WindowsHaveTheMainWindowsEighteenEntriesInItsOrder) {
  const auto& table = toolkit::DesktopWindow::ClassProperties();
  const auto main = Names(toolkit::DecodeDescription(WinMainWindowDescription(), table));
  // Fixes the count first, so that matching the main window's names below also means having
  // eighteen entries.
  ASSERT_EQ(main.size(), 18u);
  struct Case {
    const char* window;
    const std::string& bytes;
    const char* title;
    bool visible;
  };
  const Case cases[] = {
      {"winAbout", WinAboutWindowDescription(), "About Quillmere", false},
      {"winLicense", WinLicenseWindowDescription(), "License Agreement", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    const auto entries = toolkit::DecodeDescription(c.bytes, table);
    EXPECT_EQ(Names(entries), main);
    EXPECT_EQ(Value<std::string>(entries, "Title"), c.title);
    // The About window starts hidden, the licence window visible.
    EXPECT_EQ(Value<bool>(entries, "Visible"), c.visible);
    EXPECT_EQ(Value<std::int64_t>(entries, "Type"), 0);
    EXPECT_EQ(Value<std::int64_t>(entries, "DefaultLocation"), 2);
  }
}

TEST(AboutDescriptions, TheLicenceTextIsTheLicenseFile) {
  std::string here = __FILE__;
  // Cuts the path at the last "/tests/unit/", so "/src/app/tests/unit/a.cpp" leads to
  // "/src/app/LICENSE". The compiler must therefore be given a path that contains that part.
  // Binary mode keeps the bytes as they are on disk.
  std::ifstream in(here.substr(0, here.rfind("/tests/unit/")) + "/LICENSE", std::ios::binary);
  std::stringstream file;
  file << in.rdbuf();
  // A file that could not be opened also ends up as empty text, so this stops the test before
  // anything is compared with it.
  ASSERT_FALSE(file.str().empty());
  EXPECT_EQ(std::string(kLicenseText), file.str());
  const auto entries = toolkit::DecodeDescription(TxtLicenseDescription(),
                                                  toolkit::DesktopTextArea::ClassProperties());
  // The constant and the text area's description are both held to the file, so a change to LICENSE
  // has to reach both.
  EXPECT_EQ(Value<std::string>(entries, "Text"), file.str());
  EXPECT_TRUE(Value<bool>(entries, "ReadOnly"));
}
