#include "private_folders.h"

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace private_folders {

namespace {

// Names the folders' root for the programs this one starts.
constexpr const char* kRootVariable = "QUILL_TEST_FOLDERS";

struct State {
  std::string root;       // empty unless this process made the folders
  std::string temporary;  // the private TMPDIR
  std::vector<std::string> remove_at_end;
  pid_t owner = 0;
  // The removal command, made ready for the signal handler.
  std::string command;
  const char* argv[4] = {nullptr, nullptr, nullptr, nullptr};
};

State& Folders() {
  static State state;
  return state;
}

// Removes a tree even where a test left a folder read-only or a file
// without permissions, as the permission tests do on purpose.
void ForceRemove(const fs::path& path) {
  std::error_code ignored;
  if (!fs::exists(fs::symlink_status(path, ignored))) return;
  fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
  for (auto it = fs::recursive_directory_iterator(path, ignored);
       it != fs::recursive_directory_iterator(); it.increment(ignored)) {
    if (it->is_directory(ignored) && !it->is_symlink(ignored)) {
      fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ignored);
    }
  }
  fs::remove_all(path, ignored);
}

void MakeFolder(const std::string& path) {
  std::error_code error;
  fs::create_directories(path, error);
  if (error) throw std::runtime_error("cannot make " + path + ": " + error.message());
}

void RemoveAtExit() {
  State& s = Folders();
  if (s.root.empty() || s.owner != ::getpid()) return;
  ForceRemove(s.root);
  s.root.clear();
}

}  // namespace

void Use() {
  State& s = Folders();
  if (const char* inherited = std::getenv(kRootVariable); inherited != nullptr && *inherited) {
    const char* tmp = std::getenv("TMPDIR");
    s.temporary = tmp != nullptr ? tmp : "/tmp";
    return;
  }
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base != nullptr && *base ? base : "/tmp") + "/quill-tests-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    std::cerr << "Cannot make the tests' own folders in " << pattern << ": " << std::strerror(errno)
              << std::endl;
    std::exit(2);
  }
  s.root = pattern;
  s.owner = ::getpid();
  s.temporary = s.root + "/tmp";
  const std::string home = s.root + "/home";
  const std::pair<const char*, std::string> variables[] = {
      {"HOME", home},
      {"XDG_DATA_HOME", home + "/.local/share"},
      {"XDG_CONFIG_HOME", home + "/.config"},
      {"XDG_CACHE_HOME", home + "/.cache"},
      {"XDG_STATE_HOME", home + "/.local/state"},
      {"TMPDIR", s.temporary},
  };
  try {
    for (const auto& [name, path] : variables) {
      MakeFolder(path);
      ::setenv(name, path.c_str(), 1);
    }
  } catch (const std::exception& e) {
    std::cerr << e.what() << std::endl;
    ForceRemove(s.root);
    std::exit(2);
  }
  // The temporary folder stands in for /tmp, which every user reaches: tests
  // that save as another user work below it.
  ::chmod(s.root.c_str(), 0711);
  ::chmod(s.temporary.c_str(), 01777);
  // A desktop session's own runtime folder holds only its services' sockets,
  // and the sound server's among them; without one, the sound client makes
  // one of its own in TMPDIR and links it from HOME.
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (runtime == nullptr || *runtime == '\0') {
    const std::string folder = s.root + "/runtime";
    if (::mkdir(folder.c_str(), 0700) == 0) ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
  }
  ::setenv(kRootVariable, s.root.c_str(), 1);
  s.command = "chmod -R u+rwx '" + s.root + "' 2>/dev/null; rm -rf '" + s.root + "'";
  s.argv[0] = "/bin/sh";
  s.argv[1] = "-c";
  s.argv[2] = s.command.c_str();
  std::atexit(&RemoveAtExit);
}

std::string MakeTempFolder(const std::string& prefix, const std::string& parent) {
  const State& s = Folders();
  const std::string base =
      !parent.empty() ? parent : s.temporary.empty() ? std::string("/tmp") : s.temporary;
  std::string pattern = base + "/" + prefix + "-XXXXXX";
  if (::mkdtemp(pattern.data()) == nullptr) {
    throw std::runtime_error("mkdtemp " + pattern + ": " + std::strerror(errno));
  }
  return pattern;
}

void RemoveAtEnd(const std::string& folder) { Folders().remove_at_end.push_back(folder); }

int Finish(int status) {
  State& s = Folders();
  for (const std::string& folder : s.remove_at_end) ForceRemove(folder);
  s.remove_at_end.clear();
  if (s.root.empty() || s.owner != ::getpid()) return status;

  std::vector<std::string> left;
  std::error_code ignored;
  for (const auto& entry : fs::directory_iterator(s.temporary, ignored)) {
    left.push_back(entry.path().filename().string());
  }
  if (!left.empty()) {
    std::cerr << "\nThe tests left " << left.size() << " entries in their temporary folder:";
    for (const std::string& name : left) std::cerr << " " << name;
    std::cerr << std::endl;
    status = status != 0 ? status : 1;
  }
  ForceRemove(s.root);
  s.root.clear();
  return status;
}

void RemoveFromSignalHandler() {
  const State& s = Folders();
  if (s.argv[0] == nullptr || s.owner != ::getpid()) return;
  const pid_t child = ::fork();
  if (child == 0) {
    ::execv(s.argv[0], const_cast<char* const*>(s.argv));
    ::_exit(127);
  }
  if (child > 0) {
    int ignored = 0;
    (void)::waitpid(child, &ignored, 0);
  }
}

}  // namespace private_folders
