// The text file reader over arbitrary file contents: it gives back exactly the
// text GTK would accept (valid UTF-8 without NUL, a leading byte-order mark
// dropped) or raises IOException, and its lines are the text's lines.
#include <fcntl.h>
#include <glib.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz_checks.h"
#include "toolkit/exceptions.h"
#include "toolkit/folder_item.h"
#include "toolkit/text.h"
#include "toolkit/text_streams.h"

namespace {

constexpr std::string_view kMark = "\xEF\xBB\xBF";

const std::string& ScratchPath() {
  static const std::string path = [] {
    // libFuzzer may end the process without running exit handlers: the file
    // goes in TMPDIR, which fuzz.sh points at a folder it clears.
    const char* folder = std::getenv("TMPDIR");
    std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                       "/quill_text_reader_fuzz_XXXXXX";
    const int fd = ::mkstemp(name.data());
    if (fd < 0) std::abort();
    ::close(fd);
    std::atexit([] { ::unlink(ScratchPath().c_str()); });
    return name;
  }();
  return path;
}

void WriteFile(const std::string& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC);
  if (fd < 0) std::abort();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n <= 0) std::abort();
    done += static_cast<std::size_t>(n);
  }
  ::close(fd);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte's low bit pads the text past the reader's 64 KiB buffer, so
  // sequences and CR LF pairs also fall across a read boundary.
  const bool padded = (data[0] & 1u) != 0;
  std::string file(reinterpret_cast<const char*>(data) + 1, size - 1);
  if (padded) {
    const std::size_t at = file.starts_with(kMark) ? kMark.size() : 0;
    file.insert(at, 65535 - at, 'x');
  }
  WriteFile(ScratchPath(), file);
  const std::string body = file.starts_with(kMark) ? file.substr(kMark.size()) : file;
  const bool acceptable = g_utf8_validate(body.data(), static_cast<gssize>(body.size()), nullptr);
  FUZZ_CHECK(acceptable == toolkit::IsValidUtf8Text(body),
             "UTF-8 check disagrees with GLib's on " + Shown(body));

  const auto item = std::make_shared<toolkit::FolderItem>(ScratchPath());

  // The first line alone decides the first read, whatever follows it; a
  // bound of `limit` bytes cuts it after its last whole character within
  // the bound, and the rest of it is passed over.
  const std::string first = body.substr(0, body.find_first_of("\r\n"));
  const bool first_ok = g_utf8_validate(first.data(), static_cast<gssize>(first.size()), nullptr);
  const std::size_t limit = 1 + (data[0] >> 1);
  for (const std::size_t bound : {std::string::npos, limit}) {
    const auto stream = toolkit::TextInputStream::Open(item);
    std::string line;
    bool refused = false;
    try {
      line = stream->ReadLine(bound);
    } catch (const toolkit::IOException&) {
      refused = true;
    }
    const bool cut = first.size() > bound;
    if (first_ok) {
      std::string expected = first;
      if (cut) {
        const char* end = first.data();
        while (*end != '\0' && g_utf8_next_char(end) - first.data() <= static_cast<long>(bound)) {
          end = g_utf8_next_char(end);
        }
        expected.resize(static_cast<std::size_t>(end - first.data()));
      }
      FUZZ_CHECK(!refused && line == expected, "first line misread: " + Shown(line));
      if (cut) {
        // The rest of a cut line is passed over: the next read is line 2.
        const std::size_t ending = first.size();
        const std::size_t next =
            ending >= body.size() ? body.size()
                                  : ending + (body.compare(ending, 2, "\r\n") == 0 ? 2 : 1);
        const std::string second = body.substr(next, body.find_first_of("\r\n", next) - next);
        std::string read;
        try {
          read = stream->ReadLine();
        } catch (const toolkit::IOException&) {
          read = "<refused>";
        }
        const bool second_ok =
            g_utf8_validate(second.data(), static_cast<gssize>(second.size()), nullptr);
        FUZZ_CHECK(read == (second_ok ? second : "<refused>"),
                   "line 2 after a cut line misread: " + Shown(read));
      }
    } else if (!refused) {
      FUZZ_CHECK(cut && first.compare(0, line.size(), line) == 0 && line.size() + 3 >= bound &&
                     toolkit::IsValidUtf8Text(line),
                 "a line that is not text was read: " + Shown(line));
    }
  }

  std::string all;
  try {
    const auto stream = toolkit::TextInputStream::Open(item);
    all = stream->ReadAll();
    stream->Close();
  } catch (const toolkit::IOException& e) {
    FUZZ_CHECK(!acceptable, "valid text refused: " + e.Message() + " " + Shown(body));
    return 0;
  }
  FUZZ_CHECK(acceptable, "text GTK would refuse was read: " + Shown(body));
  FUZZ_CHECK(all == body, "read text differs from the file's");

  // Line by line: the text's lines, a final ending giving no empty line.
  std::vector<std::string> expected = toolkit::Split(toolkit::ReplaceLineEndings(body, "\n"), "\n");
  if (!expected.empty() && expected.back().empty()) expected.pop_back();
  const auto stream = toolkit::TextInputStream::Open(item);
  std::vector<std::string> lines;
  while (!stream->EndOfFile()) {
    lines.push_back(stream->ReadLine());
    FUZZ_CHECK(lines.size() <= expected.size(), "more lines than the text holds");
  }
  FUZZ_CHECK(lines == expected, "lines differ from the text's: " + std::to_string(lines.size()) +
                                    " against " + std::to_string(expected.size()));
  FUZZ_CHECK(stream->ReadLine().empty() && stream->ReadAll().empty(), "reading past the end");
  return 0;
}
