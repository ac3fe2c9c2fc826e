#include "program_fixture.h"

#include "app/startup.h"
#include "toolkit/desktop_window.h"
#include "toolkit/runtime.h"
#include "ui_support.h"

void EnsureProgramStarted() {
  static bool started = false;
  if (started) return;
  // Set first, so a startup that throws is not run again.
  started = true;
  toolkit::RuntimePerformInitializers(ProgramInitializers());
  toolkit::_RuntimeSetExceptionHelper(&toolkit::_CallFunctionWithExceptionHandling);
  _EarlyStartup();
}

std::shared_ptr<class winMain> MainWindow() {
  EnsureProgramStarted();
  auto window = winMain();
  ui::PumpUntil([&] { return window->GtkWindow().get_mapped(); }, 3000);
  ui::Pump(20);
  return window;
}

void CloseAllWindows() {
  for (const auto& window : toolkit::HeldWindows()) window->Close();
  ui::Pump(20);
}
