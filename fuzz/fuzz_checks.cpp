/*
 * Failure reporting shared by the fuzz targets: a message on standard error followed by an abort,
 * and the escaping of raw input bytes for such messages.
 */
#include "fuzz_checks.h"

#include <cstdio>
#include <cstdlib>

void FuzzFailure(const char* file, int line, const std::string& what) {
  std::fprintf(stderr, "\n*** fuzz check failed at %s:%d: %s\n", file, line, what.c_str());
  std::abort();
}

std::string Shown(std::string_view bytes) {
  std::string out = "\"";
  for (const char c : bytes.substr(0, 200)) {
    const auto u = static_cast<unsigned char>(c);
    // Quotes and backslashes are escaped too: a quote prints as \x22.
    if (u >= 0x20 && u < 0x7F && c != '"' && c != '\\') {
      out.push_back(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", u);
      out += hex;
    }
  }
  if (bytes.size() > 200) out += "...";
  return out + "\"";
}
