#pragma once

// Real files and real faults for the file tests: a scratch folder, byte-exact
// reads, and a way to make permissions bite even when the tests run as root.

#include <dirent.h>
#include <limits.h>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>

#include "tests/common/private_folders.h"
#include "tests/common/private_mounts.h"

namespace files_test {

// A fresh folder in the tests' temporary folder, removed with everything in
// it at the end.
class TempDir {
 public:
  TempDir() : path_(private_folders::MakeTempFolder("quill-files")) {}
  // One in `parent` (one of the private folders) instead.
  explicit TempDir(const std::string& parent)
      : path_(private_folders::MakeTempFolder("quill-files", parent)) {}
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  ~TempDir() {
    ::chmod(path_.c_str(), 0755);
    const std::string command = "chmod -R u+rwx '" + path_ + "' 2>/dev/null; rm -rf '" + path_ + "'";
    (void)std::system(command.c_str());
  }
  const std::string& Path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

inline std::string Repeat(const std::string& text, std::size_t times) {
  std::string out;
  out.reserve(text.size() * times);
  for (std::size_t i = 0; i < times; ++i) out += text;
  return out;
}

inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path);
}

std::set<std::string> Entries(const std::string& folder);
bool IsFolder(const std::string& path);

// The file's bytes; for a folder, a listing of its entries.
inline std::string ReadBytes(const std::string& path) {
  if (IsFolder(path)) {
    std::string listing = "<folder>";
    for (const std::string& name : Entries(path)) listing += " " + name;
    return listing;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) return "<missing>";
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The names in a folder, so a test can tell that no temporary was left.
inline std::set<std::string> Entries(const std::string& folder) {
  std::set<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (dirent* entry = ::readdir(dir)) {
      const std::string name = entry->d_name;
      if (name != "." && name != "..") names.insert(name);
    }
    ::closedir(dir);
  }
  return names;
}

inline bool IsFolder(const std::string& path) {
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// A tmpfs of `bytes` mounted on a new folder, to fill up; unmounted at the
// end, before the folder that holds it goes. It mounts only where the test
// program has a mount namespace of its own (see private_mounts::Use).
class SmallFileSystem {
 public:
  SmallFileSystem(const std::string& folder, std::size_t bytes) : folder_(folder) {
    if (!private_mounts::Private() || ::mkdir(folder.c_str(), 0755) != 0) return;
    const std::string options = "size=" + std::to_string(bytes) + ",mode=0755";
    mounted_ = ::mount("quill-test", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV,
                       options.c_str()) == 0;
  }
  ~SmallFileSystem() {
    if (mounted_) ::umount2(folder_.c_str(), MNT_DETACH);
  }
  SmallFileSystem(const SmallFileSystem&) = delete;
  SmallFileSystem& operator=(const SmallFileSystem&) = delete;
  bool Mounted() const { return mounted_; }

 private:
  std::string folder_;
  bool mounted_ = false;
};

// Notes the process's working directory when it is made and goes back there
// when it ends, for a test that opens the program in folders of its own.
class KeepsWorkingDirectory {
 public:
  KeepsWorkingDirectory() {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) {
      throw std::runtime_error("cannot read the working directory");
    }
    saved_ = cwd;
  }
  ~KeepsWorkingDirectory() { (void)Restore(); }
  KeepsWorkingDirectory(const KeepsWorkingDirectory&) = delete;
  KeepsWorkingDirectory& operator=(const KeepsWorkingDirectory&) = delete;
  // Works in `path` from now on; raises when it cannot.
  void Enter(const std::string& path) const {
    if (::chdir(path.c_str()) != 0) throw std::runtime_error("cannot work in " + path);
  }
  // Back to the noted folder; false when it cannot.
  bool Restore() const { return ::chdir(saved_.c_str()) == 0; }

 private:
  std::string saved_;
};

// While it lives, the calling thread works without the capabilities that let
// root ignore file permissions, so a read-only folder or an unreadable file
// refuses root as it refuses anyone else. Dropped from the effective set
// only: the destructor takes them back.
class WithoutPermissionOverride {
 public:
  WithoutPermissionOverride() {
    header_.version = _LINUX_CAPABILITY_VERSION_3;
    header_.pid = 0;
    if (::syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct reduced[2] = {saved_[0], saved_[1]};
    for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
      reduced[cap / 32].effective &= ~(1u << (cap % 32));
    }
    changed_ = ::syscall(SYS_capset, &header_, reduced) == 0;
  }
  ~WithoutPermissionOverride() {
    if (changed_) (void)::syscall(SYS_capset, &header_, saved_);
  }
  WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
  WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

 private:
  __user_cap_header_struct header_{};
  __user_cap_data_struct saved_[2]{};
  bool changed_ = false;
};

}  // namespace files_test
