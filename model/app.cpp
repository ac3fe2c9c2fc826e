/*
 * Answers which events the application handles, Opening alone, and gives typed access to the
 * framework's application object.
 */
#include "model/app.h"

#include "toolkit/exceptions.h"

const char* const kCopyright = "Copyright (c) 2026 The Quillmere authors";

bool App::IsEventImplemented(const std::string& event_name) { return event_name == "Opening"; }

bool AppIsEventImplemented(const std::string& event_name) {
  return App::IsEventImplemented(event_name);
}

std::shared_ptr<class App> App() {
  auto app = std::dynamic_pointer_cast<class App>(toolkit::_GetAppObject());
  // With no application object the result is null. An object of another class throws instead, so
  // null never hides a wrong type.
  if (!app && toolkit::_GetAppObject()) {
    throw toolkit::TypeMismatchException("The application object is not an App");
  }
  return app;
}
