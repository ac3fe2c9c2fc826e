/*
 * Builds a file name from a title, strips characters from a name and cuts a name to a byte limit,
 * in three independent functions that keep no state.
 */
#include "file_names.h"

#include "toolkit/text.h"

namespace lyricsync {

std::string TitledFileName(std::string_view title, std::string_view extension) {
  const std::string trimmed = toolkit::Trim(title);
  return (trimmed.empty() ? std::string("lyrics") : trimmed) + std::string(extension);
}

std::string SanitizeFileName(std::string_view name) {
  std::string result(name);
  for (const char* removed : {"<", ">", ":", "\"", "/", "\\", "|", "?", "*"}) {
    result = toolkit::ReplaceAll(result, removed, "");
  }
  return result;
}

std::string FitFileName(std::string_view name, std::string_view extension) {
  if (name.size() <= kMostFileNameBytes) return std::string(name);
  if (!name.ends_with(extension) || extension.size() >= kMostFileNameBytes) extension = {};
  std::string_view stem = name.substr(0, name.size() - extension.size());
  // A 300-byte name ending in ".lrc" has a 296-byte stem, and end starts at 251. The stem is
  // longer than end here, so stem[end], the first byte dropped, can be read.
  std::size_t end = kMostFileNameBytes - extension.size();
  // Back to the start of a character: continuation bytes are 10xxxxxx.
  while (end > 0 && (static_cast<unsigned char>(stem[end]) & 0xC0) == 0x80) --end;
  return std::string(stem.substr(0, end)) + std::string(extension);
}

}  // namespace lyricsync
