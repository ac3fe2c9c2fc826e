#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "folder_item.h"

namespace toolkit {

// Reads a text file. The content is read in one go on the first read and
// must be UTF-8 without NUL bytes (a text area can hold nothing else); a
// leading byte-order mark is dropped. Pipes and devices are refused. Failures
// raise IOException with the system's message.
class TextInputStream {
 public:
  static std::shared_ptr<TextInputStream> Open(const FolderItemRef& file);
  ~TextInputStream();
  TextInputStream(const TextInputStream&) = delete;
  TextInputStream& operator=(const TextInputStream&) = delete;

  // Only UTF-8 is decoded; reading under any other name fails.
  std::string Encoding = "UTF-8";
  // The most bytes the file may hold, 0 for no limit. A larger file is
  // refused on the first read, before its content is read, and a file that
  // grows past it while it is read is refused as well.
  std::size_t MaximumLength = 0;

  // Everything not read yet.
  std::string ReadAll();
  // The next line without its ending (LF, CR LF or a lone CR); empty at the
  // end of the file.
  std::string ReadLine();
  bool EndOfFile();
  void Close();

 private:
  explicit TextInputStream(int fd) : fd_(fd) {}
  void Load();

  int fd_ = -1;
  bool loaded_ = false;
  std::string content_;
  std::size_t position_ = 0;
};

// Writes a text file without ever leaving the target half-written: the text
// goes to a temporary file in the target's folder, which Close renames over
// the target. On any failure the temporary is removed and the earlier file at
// the target's path stays as it was. Failures raise IOException with the
// system's message.
class TextOutputStream {
 public:
  static std::shared_ptr<TextOutputStream> Create(const FolderItemRef& file);
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  // Writes the bytes unchanged: nothing is added before or after them.
  void Write(std::string_view text);
  void Close();

 private:
  TextOutputStream(int fd, std::string temporary, std::string target)
      : fd_(fd), temporary_(std::move(temporary)), target_(std::move(target)) {}
  [[noreturn]] void Fail(int error);
  void Discard();

  int fd_ = -1;
  std::string temporary_;
  std::string target_;
};

}  // namespace toolkit
