#include "main_window/win_main.h"
#include "toolkit/desktop_text_area.h"

void winMain::ClearHighlight() {
  if (toolkit::DesktopTextArea* lyrics = txtLyrics()) lyrics->SetSelectionLength(0);
}
