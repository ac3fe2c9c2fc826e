#pragma once

#include <string>

#include "tests/common/media_fixtures.h"

// Audio fixtures that the session tests make for themselves.
namespace session_fixtures {

// A fresh folder in the tests' temporary folder, for this process; removed
// when the test program ends.
std::string TempFolder();

// A 16-bit mono PCM WAV file holding a sine tone.
void WriteWavTone(const std::string& path, double seconds, double frequency = 440.0);

using media_fixtures::EncodeTone;

// A video-only file (pictures, no sound); false when an element is missing.
bool WriteVideoOnly(const std::string& path);

void WriteTextFile(const std::string& path, const std::string& text);

}  // namespace session_fixtures
