#include "app/startup.h"

#include <cstdio>

#include "app/version.h"
#include "main_window/win_main.h"
#include "model/app.h"
#include "model/file_type_group1.h"
#include "model/main_menu_bar.h"
#include "toolkit/runtime.h"

using toolkit::StartupTrace;

// Entries with an empty body do nothing when run. The others empty a shared slot, except
// pAllFileTypes, which receives a new empty list.
const std::vector<toolkit::InitializerEntry>& ProgramInitializers() {
  // Class registrations are made by the classes themselves on first use;
  // their entries here only fix the order in which they are made.
  static const std::vector<toolkit::InitializerEntry> entries = {
      {"App", [] {}},
      {"winMain", [] {}},
      {"MainMenuBar slot", [] { ResetMainMenuBarSlot(); }},
      {"MainMenuBar", [] {}},
      {"winLicense", [] {}},
      {"winAbout", [] {}},
      {"pAllFileTypes",
       [] { FileTypeGroup1::pAllFileTypes = std::make_shared<std::vector<toolkit::FileTypeRef>>(); }},
      {"pAudioLoad", [] { FileTypeGroup1::pAudioLoad.reset(); }},
      {"pLyrics", [] { FileTypeGroup1::pLyrics.reset(); }},
      {"pSubtitles", [] { FileTypeGroup1::pSubtitles.reset(); }},
      {"pTextLyrics", [] { FileTypeGroup1::pTextLyrics.reset(); }},
  };
  return entries;
}

int ProgramMain(int argc, char** argv, char** envp) {
  toolkit::RuntimeInit(argc, argv, envp);
  toolkit::RuntimePerformInitializers(ProgramInitializers());
  // _Main catches whatever its try block throws, so the finalisers also run after a failed start.
  _Main();
  toolkit::RuntimePerformFinalizers();
  return toolkit::RuntimeExit();
}

void _Main() {
  StartupTrace("_Main");
  try {
    toolkit::_RuntimeSetExceptionHelper(&toolkit::_CallFunctionWithExceptionHandling);
    toolkit::_RuntimeDeclareFrameworkVersion(kFrameworkVersion);
    _EarlyStartup();
    // A failure comes back as a value; rethrowing it skips the run loop and reaches the same
    // handler as errors from _EarlyStartup.
    if (std::exception_ptr failure = toolkit::_RunFrameworkInitialization(&_LateStartup)) {
      std::rethrow_exception(failure);
    }
    toolkit::_RuntimeRun();
  } catch (...) {
    try {
      toolkit::_UnhandledException(std::current_exception());
    } catch (...) {
      // Reporting failed in its turn (no memory left, the display gone):
      // the run still ends through the finalisers, with the failure's status.
      std::fputs("Quillmere: An exception was not handled, and reporting it failed.\n", stderr);
    }
  }
}

void _EarlyStartup() {
  StartupTrace("_EarlyStartup");
  toolkit::_SetSupportsHiDPI(true);
  toolkit::_EnableDarkModeSupport();
  toolkit::_RuntimeInitExternalClasses();
  toolkit::_InitPluginEntrypoints(PluginTable());
  _InitFileTypes();
  _NewAppInstance();
  _ApplicationAddMenuHandlers();
  toolkit::_NormalizeLinuxControlSizes();
}

void _InitFileTypes() {
  StartupTrace("_InitFileTypes");
  FileTypeGroup1::_Initialize();
}

void _NewAppInstance() {
  StartupTrace("_NewAppInstance");
  auto app = std::make_shared<class App>();
  toolkit::_SetAppObject(app);
  app->Constructor();
  app->_x_SetVersionData(kMajorVersion, kMinorVersion, kBugVersion, kNonReleaseVersion, kStageCode,
                         kCopyright, kVersionText, "");
  app->_SanityCheckWDDM();
  // MainMenuBar here is the function, which hides the class of the same name. The slot reset in
  // ProgramInitializers must come before this call, or it would empty a slot already filled.
  app->SetMenuBar(MainMenuBar());
}

void _ApplicationAddMenuHandlers() { StartupTrace("_ApplicationAddMenuHandlers"); }

// Passed by address in _Main, so the window waits until the framework calls back.
void _LateStartup() {
  StartupTrace("_LateStartup");
  _MakeDefaultView();
}

void _MakeDefaultView() {
  StartupTrace("_MakeDefaultView");
  (void)winMain();  // the framework keeps the window
}
