#pragma once

#include <memory>
#include <string>

#include "toolkit/desktop_application.h"

// The application class. The framework keeps its one object.
class App : public toolkit::DesktopApplication {
 public:
  void Event_Opening() {}
  void Constructor() {}
  void Opening() override { Event_Opening(); }

 private:
  friend bool AppIsEventImplemented(const std::string& event_name);
  static bool IsEventImplemented(const std::string& event_name);
};

// The global accessor: the application object, the same at every call.
std::shared_ptr<class App> App();

// Asks App's registration whether it handles the named event.
bool AppIsEventImplemented(const std::string& event_name);

// The copyright text, which is also the licence's first line.
extern const char* const kCopyright;
