#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace toolkit {

// A file type: a name, by which it is registered and which a dialog takes as
// its filter, and the extensions that the filter offers.
class FileType {
 public:
  const std::string& Name() const { return name_; }
  const std::string& Extensions() const { return extensions_; }
  const std::string& MacType() const { return mac_type_; }
  const std::string& MacCreator() const { return mac_creator_; }
  const std::string& MIMEType() const { return mime_type_; }
  bool Imported() const { return imported_; }
  const std::string& ConformsTo() const { return conforms_to_; }
  const std::string& UTI() const { return uti_; }
  bool Registered() const { return registered_; }

  // Every setter first withdraws an existing registration.
  void SetName(std::string v);
  void SetExtensions(std::string v);
  void _MacType(std::string v);
  void _MacCreator(std::string v);
  void SetMIMEType(std::string v);
  void SetImported(bool v);
  void SetConformsTo(std::string v);
  void SetUTI(std::string v);

  // Registers the type on first use and returns its name.
  std::string Operator_Convert();

 private:
  void Withdraw();
  std::string name_, extensions_, mac_type_, mac_creator_, mime_type_, conforms_to_, uti_;
  bool imported_ = false;
  bool registered_ = false;
};

using FileTypeRef = std::shared_ptr<FileType>;

// The framework's registry of file types, keyed by name.
struct RegisteredFileType {
  std::string name, mac_creator, mac_type, extensions, uti;
};
void RuntimeRegisterFileType(const std::string& name, const std::string& mac_creator,
                             const std::string& mac_type, const std::string& extensions,
                             const std::string& uti);
void RuntimeDeregisterFileType(const std::string& name);
// Called with each name before it is registered; what it throws fails the
// registration. None is set in the program: its tests' build sets one to see
// how start-up reports such a failure.
using FileTypeRegistrationCheck = void (*)(const std::string& name);
void SetFileTypeRegistrationCheck(FileTypeRegistrationCheck check);
// Every registration made so far, in order (a re-registration is listed again).
const std::vector<RegisteredFileType>& FileTypeRegistrations();
const RegisteredFileType* FindRegisteredFileType(const std::string& name);
// Whether a file name ends in one of the registered type's extensions,
// letter case ignored.
bool FileTypeAccepts(const std::string& type_name, const std::string& file_name);

}  // namespace toolkit
