#pragma once

#include <string>

// Audio fixtures that the session tests make for themselves.
namespace session_fixtures {

// A fresh folder in the tests' temporary folder, for this process; removed
// when the test program ends.
std::string TempFolder();

// A 16-bit mono PCM WAV file holding a sine tone.
void WriteWavTone(const std::string& path, double seconds, double frequency = 440.0);

// A tone encoded by GStreamer with `encoder` (a gst-launch fragment such as
// "lamemp3enc" or "avenc_aac ! mp4mux"); false when an element is missing.
bool EncodeTone(const std::string& path, double seconds, const std::string& encoder);

// A video-only file (pictures, no sound); false when an element is missing.
bool WriteVideoOnly(const std::string& path);

void WriteTextFile(const std::string& path, const std::string& text);

}  // namespace session_fixtures
