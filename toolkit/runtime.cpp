/*
 * Takes a program from startup through the GTK main loop to its exit code. Plug-in binding, quit
 * requests, held windows and error counts share one RuntimeState. _RunFrameworkInitialization has
 * to succeed before _RuntimeRun, because it brings up GTK; RequestQuit then ends the loop, and
 * RuntimeExit turns the state into a status. Several startup functions do nothing but report their
 * name through StartupTrace.
 */
#include "runtime.h"

#include <gtk/gtk.h>
#include <pango/pangocairo.h>
#include <gtkmm/main.h>
#include <gtkmm/settings.h>
#include <glibmm/main.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "desktop_window.h"
#include "exceptions.h"
#include "message_box.h"

namespace toolkit {

namespace {
// windows keeps open windows alive; released holds those on their way out until the main loop is
// idle. libraries lists what plug-ins offer, bound_libraries the names that a plug-in table
// actually resolved against, without duplicates.
struct RuntimeState {
  ExceptionHelper helper = nullptr;
  bool framework_initialized = false;
  bool quit_requested = false;
  int quit_code = 0;
  int unhandled_reports = 0;
  bool loop_running = false;
  std::vector<std::shared_ptr<DesktopWindow>> windows;
  std::vector<std::shared_ptr<DesktopWindow>> released;
  std::vector<std::pair<std::string, std::vector<std::pair<std::string, void*>>>> libraries;
  std::vector<std::string> bound_libraries;
};

// Built on first use, so it is ready even for a caller that runs during static initialization.
RuntimeState& State() {
  static RuntimeState state;
  return state;
}

StartupObserver& Observer() {
  static StartupObserver observer = nullptr;
  return observer;
}

// Can be called repeatedly: after one success it returns true at once, while a failure leaves the
// flag clear and the next call tries again.
bool InitGtk() {
  RuntimeState& s = State();
  if (s.framework_initialized) return true;
  // The main loop is GTK's own: windows need no application object, only
  // gtkmm's wrappers.
  if (!gtk_init_check(nullptr, nullptr)) return false;
  // Making the font map starts Fontconfig reading its caches, in a thread
  // of its own: it then runs while the first window is built, instead of
  // holding up the first text measured.
  pango_cairo_font_map_get_default();
  // Registers gtkmm's wrapper types, which is needed before any gtkmm object is made because no
  // Gtk::Main or Gtk::Application does it here.
  Gtk::Main::init_gtkmm_internals();
  s.framework_initialized = true;
  return true;
}
}  // namespace

void SetStartupObserver(StartupObserver observer) { Observer() = observer; }

void StartupTrace(const std::string& step) {
  if (Observer() != nullptr) Observer()(step);
}

void RuntimeInit(int, char**, char**) { StartupTrace("RuntimeInit"); }

// Entries run in list order, and an exception from one stops the rest.
void RuntimePerformInitializers(const std::vector<InitializerEntry>& program_entries) {
  StartupTrace("RuntimePerformInitializers");
  for (const InitializerEntry& entry : program_entries) {
    StartupTrace("initializer " + entry.name);
    entry.run();
  }
}

void RuntimePerformFinalizers() {
  StartupTrace("RuntimePerformFinalizers");
  RuntimeState& s = State();
  // Drops the references held here while the program is still running, rather than leaving them to
  // static destruction.
  s.released.clear();
  s.windows.clear();
}

int RuntimeExit() {
  StartupTrace("RuntimeExit");
  const RuntimeState& s = State();
  // A report outranks the requested code: one report with quit code 0 gives 1, while no reports
  // and quit code 3 gives 3.
  return s.unhandled_reports > 0 ? 1 : s.quit_code;
}

std::exception_ptr _CallFunctionWithExceptionHandling(void (*function)(void*), void* argument) {
  try {
    function(argument);
  } catch (const RuntimeException&) {
    return std::current_exception();
  }
  return nullptr;
}

void _RuntimeSetExceptionHelper(ExceptionHelper helper) {
  StartupTrace("_RuntimeSetExceptionHelper");
  State().helper = helper;
}

// The framework has nothing that depends on the version its program declares.
void _RuntimeDeclareFrameworkVersion(double) { StartupTrace("_RuntimeDeclareFrameworkVersion"); }

// GTK 3 scales by the desktop's factor on its own; nothing to switch on or off.
void _SetSupportsHiDPI(bool) { StartupTrace("_SetSupportsHiDPI"); }

// GTK 3 follows the desktop's dark theme on its own, and the program's
// colours stay the same in both appearances.
void _EnableDarkModeSupport() { StartupTrace("_EnableDarkModeSupport"); }

void _RuntimeInitExternalClasses() { StartupTrace("_RuntimeInitExternalClasses"); }

void RegisterPluginLibrary(const std::string& library,
                           std::vector<std::pair<std::string, void*>> members) {
  State().libraries.emplace_back(library, std::move(members));
}

// Works in two passes: each row is resolved first, and libraries are marked as bound only after
// the whole table succeeded. A row that cannot be resolved throws, so PluginLibraryBound does not
// report libraries from a table that failed.
void _InitPluginEntrypoints(std::vector<PluginRow>& table) {
  StartupTrace("_InitPluginEntrypoints");
  for (PluginRow& row : table) {
    row.entry = nullptr;
    for (const auto& [library, members] : State().libraries) {
      if (library != row.library) continue;
      for (const auto& [signature, entry] : members) {
        // The search goes on after a match, so the last registration of a signature wins.
        if (signature == row.signature) row.entry = entry;
      }
    }
    if (row.entry == nullptr) {
      throw RuntimeException("Plug-in library " + row.library + " does not provide " +
                             row.signature);
    }
  }
  for (const PluginRow& row : table) {
    auto& bound = State().bound_libraries;
    if (std::find(bound.begin(), bound.end(), row.library) == bound.end()) {
      bound.push_back(row.library);
    }
  }
}

bool PluginLibraryBound(const std::string& library) {
  const auto& bound = State().bound_libraries;
  return std::find(bound.begin(), bound.end(), library) != bound.end();
}

void _NormalizeLinuxControlSizes() { StartupTrace("_NormalizeLinuxControlSizes"); }

std::exception_ptr _RunFrameworkInitialization(const std::function<void()>& late_startup) {
  StartupTrace("_RunFrameworkInitialization");
  if (!InitGtk()) {
    return std::make_exception_ptr(RuntimeException("Cannot open the display."));
  }
  RuntimeState& s = State();
  // The helper takes a plain function and a void pointer, so the function object travels by
  // address. The const_cast only fits that signature; the lambda restores const before calling.
  auto call = [](void* argument) { (*static_cast<const std::function<void()>*>(argument))(); };
  void* argument = const_cast<std::function<void()>*>(&late_startup);
  // An installed helper decides which exceptions come back as a value; without one, the code below
  // captures every kind.
  if (s.helper != nullptr) return s.helper(call, argument);
  try {
    late_startup();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void InitializeFrameworkForTests() {
  if (!InitGtk()) {
    std::cerr << "Cannot open the display." << std::endl;
    std::exit(2);
  }
}

void _RuntimeRun() {
  StartupTrace("_RuntimeRun");
  RuntimeState& s = State();
  // A quit requested during startup has no loop to end yet, so the flag keeps one from starting.
  if (s.quit_requested) return;
  s.loop_running = true;
  gtk_main();
  s.loop_running = false;
}

void RequestQuit(int code) {
  RuntimeState& s = State();
  s.quit_code = code;
  s.quit_requested = true;
  // gtk_main_quit is valid only inside a running loop; before that, the flag alone carries the
  // request.
  if (s.loop_running && gtk_main_level() > 0) gtk_main_quit();
}

int QuitCode() { return State().quit_code; }
bool QuitRequested() { return State().quit_requested; }

// The handlers go from specific to general. The pointer must hold an exception, since rethrowing a
// null one is undefined.
std::string DescribeException(const std::exception_ptr& error) {
  try {
    std::rethrow_exception(error);
  } catch (const RuntimeException& e) {
    return e.ClassName() + ": " + e.Message();
  } catch (const std::exception& e) {
    return std::string("std::exception: ") + e.what();
  } catch (...) {
    return "Unknown exception";
  }
}

void _UnhandledException(const std::exception_ptr& error) {
  // Counted first: the exit status tells of the failure even when showing
  // the report fails.
  RuntimeState& s = State();
  ++s.unhandled_reports;
  StartupTrace("_UnhandledException");
  const std::string text = "An exception was not handled. " + DescribeException(error);
  std::cerr << "Quillmere: " << text << std::endl;
  // Without GTK no box can be shown, and the line on standard error is the whole report.
  if (s.framework_initialized) MessageBox(text);
}

int UnhandledExceptionReports() { return State().unhandled_reports; }

// Meant to wrap code called from GTK, whose C frames an exception must not unwind through. The
// error is shown and then dropped: it does not raise the report count, so the exit code stays as
// it was.
void Guard(const std::function<void()>& handler) {
  try {
    handler();
  } catch (...) {
    MessageBox("An exception was not handled. " + DescribeException(std::current_exception()));
  }
}

bool GuardBool(const std::function<bool()>& handler) {
  // Stays false when the handler throws before returning a value.
  bool result = false;
  Guard([&] { result = handler(); });
  return result;
}

void RegisterWindow(std::shared_ptr<DesktopWindow> window) {
  State().windows.push_back(std::move(window));
}

void ReleaseWindow(DesktopWindow* window) {
  RuntimeState& s = State();
  auto it = std::find_if(s.windows.begin(), s.windows.end(),
                         [window](const auto& w) { return w.get() == window; });
  // An unknown or already released window is ignored, so releasing twice does no harm.
  if (it == s.windows.end()) return;
  // The window may be in the middle of its own signal handler: keep it until
  // the main loop is idle again.
  s.released.push_back(*it);
  // Erased only after the copy into released, so the reference count never reaches zero in
  // between.
  s.windows.erase(it);
  Glib::signal_idle().connect_once([] { State().released.clear(); });
}

// Returns a copy, so a caller can release windows while walking the list.
std::vector<std::shared_ptr<DesktopWindow>> HeldWindows() { return State().windows; }

}  // namespace toolkit
