/*
 * Keeps file types in two process-wide stores: a map that answers lookups by name, and a log that
 * only grows. A FileType enters both when it is converted to its name; a setter takes it out of
 * the map again, so the next conversion registers the changed values. FileTypeAccepts tests file
 * names against the map's current entry.
 */
#include "file_type.h"

#include <map>

#include "exceptions.h"
#include "runtime.h"
#include "text.h"

namespace toolkit {

namespace {
std::vector<RegisteredFileType>& Log() {
  static std::vector<RegisteredFileType> log;
  return log;
}
FileTypeRegistrationCheck& RegistrationCheck() {
  static FileTypeRegistrationCheck check = nullptr;
  return check;
}
std::map<std::string, RegisteredFileType>& Registry() {
  static std::map<std::string, RegisteredFileType> registry;
  return registry;
}
}  // namespace

// Has to run before a setter changes name_, because the map entry is erased under the old name.
void FileType::Withdraw() {
  if (!registered_) return;
  RuntimeDeregisterFileType(name_);
  registered_ = false;
}

void FileType::SetName(std::string v) { Withdraw(); name_ = std::move(v); }
void FileType::SetExtensions(std::string v) { Withdraw(); extensions_ = std::move(v); }
void FileType::_MacType(std::string v) { Withdraw(); mac_type_ = std::move(v); }
void FileType::_MacCreator(std::string v) { Withdraw(); mac_creator_ = std::move(v); }
void FileType::SetMIMEType(std::string v) { Withdraw(); mime_type_ = std::move(v); }
void FileType::SetImported(bool v) { Withdraw(); imported_ = v; }
void FileType::SetConformsTo(std::string v) { Withdraw(); conforms_to_ = std::move(v); }
void FileType::SetUTI(std::string v) { Withdraw(); uti_ = std::move(v); }

std::string FileType::Operator_Convert() {
  if (!registered_) {
    RuntimeRegisterFileType(name_, mac_creator_, mac_type_, extensions_, uti_);
    registered_ = true;
  }
  return name_;
}

void RuntimeRegisterFileType(const std::string& name, const std::string& mac_creator,
                             const std::string& mac_type, const std::string& extensions,
                             const std::string& uti) {
  // The check runs before either store changes, so if it throws, both stay as they were and
  // Operator_Convert leaves registered_ false, to try again on its next call.
  if (RegistrationCheck() != nullptr) RegistrationCheck()(name);
  RegisteredFileType entry{name, mac_creator, mac_type, extensions, uti};
  Log().push_back(entry);
  Registry()[name] = std::move(entry);
}

void SetFileTypeRegistrationCheck(FileTypeRegistrationCheck check) { RegistrationCheck() = check; }

void RuntimeDeregisterFileType(const std::string& name) { Registry().erase(name); }

const std::vector<RegisteredFileType>& FileTypeRegistrations() { return Log(); }

// The pointer leads into the map itself: it survives the adding of other names, but not the
// deregistration of this one.
const RegisteredFileType* FindRegisteredFileType(const std::string& name) {
  auto it = Registry().find(name);
  return it == Registry().end() ? nullptr : &it->second;
}

bool FileTypeAccepts(const std::string& type_name, const std::string& file_name) {
  const RegisteredFileType* type = FindRegisteredFileType(type_name);
  if (type == nullptr) return false;
  for (const std::string& extension : Split(type->extensions, ";")) {
    // An empty extension would match every name, and the size test keeps the subtraction below
    // from wrapping. Against ".mp3", "Song.MP3" is judged by its last four characters and
    // accepted.
    if (extension.empty() || file_name.size() < extension.size()) continue;
    if (EqualsIgnoreCase(file_name.substr(file_name.size() - extension.size()), extension)) {
      return true;
    }
  }
  return false;
}

}  // namespace toolkit
