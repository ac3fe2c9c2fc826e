#include "main_window/descriptions.h"

#include "toolkit/description.h"

const std::string& WinMainWindowDescription() {
  static const std::string bytes = toolkit::DescriptionWriter()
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
