#pragma once

#include <string>
#include <string_view>

// A broken property ends the run with a message libFuzzer keeps beside the
// input that caused it.
[[noreturn]] void FuzzFailure(const char* file, int line, const std::string& what);

#define FUZZ_CHECK(condition, what)                                       \
  do {                                                                    \
    if (!(condition)) FuzzFailure(__FILE__, __LINE__, std::string(what)); \
  } while (0)

// Printable form of bytes for failure messages.
std::string Shown(std::string_view bytes);
