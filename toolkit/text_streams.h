#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "file_descriptor.h"
#include "folder_item.h"

// GIO's stream, kept out of the program's headers.
struct _GFileOutputStream;

namespace toolkit {

// Reads a text file. It is read as far as it is used: a line is read up to
// its ending, the rest of the file on ReadAll. What is returned must be UTF-8
// without NUL bytes (a text area can hold nothing else); a leading
// byte-order mark is dropped. Pipes and devices are refused. Failures raise
// IOException with the system's message.
class TextInputStream {
 public:
  static std::shared_ptr<TextInputStream> Open(const FolderItemRef& file);
  ~TextInputStream() = default;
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
  // end of the file. A line longer than `limit` bytes gives its first `limit`
  // bytes, less a character they split; the rest of it is passed over
  // (read, but neither kept nor checked), and the next read starts at the
  // line after it.
  std::string ReadLine(std::size_t limit = std::string::npos);
  bool EndOfFile();
  void Close();

 private:
  explicit TextInputStream(FileDescriptor file) : file_(std::move(file)) {}
  void Begin();
  // Reads the next piece of the file into the buffer; false at its end.
  bool ReadMore();
  std::string CutLine(std::size_t limit);
  // Moves past the line ending found from content_[from] on.
  void SkipLine(std::size_t from);

  FileDescriptor file_;
  bool begun_ = false;
  bool at_end_ = false;
  std::string content_;       // read; from position_ on not yet returned
  std::size_t position_ = 0;
  std::size_t read_ = 0;  // bytes read from the file so far
};

// Writes a text file so that a failed save never costs the earlier text.
// A link is followed to the file it finally names (the link stays a link),
// and that file is replaced the way GIO replaces one (g_file_replace, no
// backup): the text goes to a temporary file in the file's own folder, given
// its mode and owner, and Close renames it over the file; a failure before
// that removes the temporary and leaves the earlier file as it was. A file
// that a temporary cannot stand in for (a second hard link, which must see
// the new text too; a folder where no file can be created; an owner or group
// that cannot be given) is rewritten in place at Close, but only once room
// for the whole text is reserved in it: without that room, or past the
// process's file-size limit, it is left untouched. A new file that
// could not be written completely is removed. A target that is not a regular
// file, or that may not be written, is refused. Failures raise IOException
// with GIO's message, or one worded like it, which carries the system's.
class TextOutputStream {
 public:
  static std::shared_ptr<TextOutputStream> Create(const FolderItemRef& file);
  ~TextOutputStream();
  TextOutputStream(const TextOutputStream&) = delete;
  TextOutputStream& operator=(const TextOutputStream&) = delete;

  // Writes the bytes unchanged: nothing is added before or after them.
  void Write(std::string_view text);
  // Puts the text in place; only a Close that returns has saved it. A stream
  // dropped before Close leaves the earlier file as it was, and no new file.
  void Close();

 private:
  // How the text reaches the file.
  enum class Way { kReplace, kNewFile, kInPlace };
  TextOutputStream() = default;
  void Discard();
  void WriteNewFile(std::string_view text);
  void CloseInPlace();

  Way way_ = Way::kReplace;
  // A GObject given back with its reference.
  struct Unref {
    void operator()(_GFileOutputStream* stream) const;
  };
  std::unique_ptr<_GFileOutputStream, Unref> stream_;  // kReplace
  FileDescriptor file_;                                 // kNewFile and kInPlace
  std::string path_;                      // the file the text is for
  std::string pending_;                   // kInPlace: written at Close
  bool open_ = false;
};

}  // namespace toolkit
