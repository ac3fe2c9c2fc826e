/*
 * Builds a file name from a title and strips characters from a name.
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
  // One pass per character; removing one can't bring back another, so their order doesn't matter.
  for (const char* removed : {"<", ">", ":", "\"", "/", "\\", "|", "?", "*"}) {
    result = toolkit::ReplaceAll(result, removed, "");
  }
  return result;
}

}  // namespace lyricsync
