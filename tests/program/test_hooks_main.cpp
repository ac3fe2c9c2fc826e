// The program as the start-up tests run it: the same library and the same
// start-up, with hooks set from the environment that the installed program
// does not have.
//   QUILLMERE_STARTUP_TRACE       each start-up step to standard error, as
//                                 "startup: <step>"
//   QUILLMERE_TEST_FAIL_FILETYPE  registering the file type of that name fails
//   QUILLMERE_TEST_FAIL_REPORT    reporting a failure that nothing caught
//                                 fails in its turn
#include <cstdlib>
#include <iostream>
#include <stdexcept>
#include <string>

#include "app/startup.h"
#include "toolkit/exceptions.h"
#include "toolkit/file_type.h"
#include "toolkit/runtime.h"

namespace {

bool g_trace = false;
bool g_fail_report = false;
std::string g_failing_file_type;

void Observe(const std::string& step) {
  if (g_trace) std::cerr << "startup: " << step << std::endl;
  if (g_fail_report && step == "_UnhandledException") {
    throw std::runtime_error("the report failed");
  }
}

void CheckFileType(const std::string& name) {
  if (name == g_failing_file_type) {
    throw toolkit::RuntimeException("The file type " + name + " cannot be registered.");
  }
}

}  // namespace

int main(int argc, char** argv, char** envp) {
  g_trace = std::getenv("QUILLMERE_STARTUP_TRACE") != nullptr;
  g_fail_report = std::getenv("QUILLMERE_TEST_FAIL_REPORT") != nullptr;
  if (g_trace || g_fail_report) toolkit::SetStartupObserver(&Observe);
  if (const char* name = std::getenv("QUILLMERE_TEST_FAIL_FILETYPE")) {
    g_failing_file_type = name;
    toolkit::SetFileTypeRegistrationCheck(&CheckFileType);
  }
  return ProgramMain(argc, argv, envp);
}
