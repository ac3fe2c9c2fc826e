/*
 * Makes the session tests' media and text files, with one temporary folder shared by the whole
 * process. The WAV is written field by field, while the video comes from a GStreamer pipeline.
 */
#include "session_support.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "tests/common/media_fixtures.h"
#include "tests/common/private_folders.h"

namespace session_fixtures {

std::string TempFolder() {
  static std::string folder;
  if (folder.empty()) {
    // Kept for the whole run: the encoded fixtures in it are made once.
    folder = private_folders::MakeTempFolder("quill-session");
    private_folders::RemoveAtEnd(folder);
  }
  return folder;
}

namespace {
// Writes the low byte first whatever the machine's own order: 44100 in 4 bytes is 44 AC 00 00.
void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}
}  // namespace

void WriteWavTone(const std::string& path, double seconds, double frequency) {
  const std::uint32_t rate = 44100;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out its own first 8 bytes: half a second is 22050 samples, so 36 + 44100
  // = 44136.
  PutLE(out, 36 + samples * 2, 4);
  out.write("WAVEfmt ", 8);
  PutLE(out, 16, 4);
  PutLE(out, 1, 2);  // PCM
  PutLE(out, 1, 2);  // mono
  PutLE(out, rate, 4);
  PutLE(out, rate * 2, 4);
  PutLE(out, 2, 2);
  PutLE(out, 16, 2);
  out.write("data", 4);
  PutLE(out, samples * 2, 4);
  for (std::uint32_t i = 0; i < samples; ++i) {
    const double v = std::sin(2.0 * std::numbers::pi * frequency * i / rate) * 0.3;
    // Going through int16_t keeps the two's complement bits of negative samples: -1 is written as
    // FF FF.
    PutLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v * 32767)) & 0xFFFF, 2);
  }
}

bool WriteVideoOnly(const std::string& path) {
  // The limit of 30 buffers ends the stream, which a test source would otherwise continue
  // indefinitely.
  return media_fixtures::RunPipeline("videotestsrc num-buffers=30 ! video/x-raw,width=64,height=48 ! jpegenc ! "
                     "matroskamux ! filesink location=\"" + path + "\"");
}

void WriteTextFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace session_fixtures
