/*
 * Decodes the main window's description against the window class's property table, then checks all
 * the entry names in order and four of the values by position.
 */
#include <gtest/gtest.h>

#include "main_window/descriptions.h"
#include "toolkit/description.h"
#include "toolkit/desktop_window.h"

TEST(WindowDescription, HasItsEighteenEntriesAndIsUsedUpExactly) {
  const auto entries =
      toolkit::DecodeDescription(WinMainWindowDescription(), toolkit::DesktopWindow::ClassProperties());
  // Has to stop the test on a mismatch: the loop indexes names by the entry count, and the value
  // checks go up to entry 15.
  ASSERT_EQ(entries.size(), 18u);
  const char* names[] = {"Width", "Height", "MinimumWidth", "MinimumHeight", "MaximumWidth",
                         "MaximumHeight", "Type", "Title", "HasCloseButton", "HasMaximizeButton",
                         "HasMinimizeButton", "HasFullScreenButton", "HasTitleBar", "Resizeable",
                         "FullScreen", "DefaultLocation", "Visible", "HasBackgroundColor"};
  for (std::size_t i = 0; i < entries.size(); ++i) EXPECT_EQ(entries[i].name, names[i]);
  // Positions follow the list above: 0 is Width, 1 Height, 7 Title and 15 DefaultLocation.
  EXPECT_EQ(std::get<std::int64_t>(entries[0].value), 1100);
  EXPECT_EQ(std::get<std::int64_t>(entries[1].value), 708);
  EXPECT_EQ(std::get<std::string>(entries[7].value), "Quillmere");
  EXPECT_EQ(std::get<std::int64_t>(entries[15].value), 2);
}
