#pragma once

#include <memory>

#include "toolkit/menu.h"

// The application's one menu bar: File, Edit and Help.
class MainMenuBar : public toolkit::DesktopMenuBar {
 public:
  void Constructor();
  void Untitled0();
  void Untitled1();
  void Untitled2();
};

// The shared instance: built on the first call, the same object afterwards.
std::shared_ptr<class MainMenuBar> MainMenuBar();

// The slot that holds the shared instance; emptied by the initialiser table.
void ResetMainMenuBarSlot();
