/*
 * Makes the media files the session tests play. WAV and text files are written directly, while
 * encoded audio and video come from GStreamer pipelines described as text and run until they end.
 * The pipeline makers report failure as false and leave it to the caller to decide what that
 * means.
 */
#include "session_support.h"

#include <gst/gst.h>
#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <fstream>
#include <numbers>
#include <stdexcept>
#include <vector>

#include "tests/common/private_folders.h"
#include "toolkit/gst_movie.h"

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
// Writes the lowest byte first whatever the host's byte order: 44100 (0xAC44) in four bytes
// becomes 44 AC 00 00.
void PutLE(std::ofstream& out, std::uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool RunPipeline(const std::string& description) {
  toolkit::EnsureGstInitialised();
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  // The parser can report an error and still return a partly built pipeline, so both have to be
  // released.
  if (error != nullptr) {
    g_error_free(error);
    if (pipeline != nullptr) gst_object_unref(pipeline);
    return false;
  }
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  // Waits at most 60 s. A timeout gives a null message and counts as failure, like an error. End
  // of stream matters because muxers such as mp4mux complete the file only then.
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, 60 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  const bool ok = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message != nullptr) gst_message_unref(message);
  gst_object_unref(bus);
  // An element must be back in the NULL state before its last reference is dropped; this also
  // closes the output file.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  return ok;
}
}  // namespace

void WriteWavTone(const std::string& path, double seconds, double frequency) {
  const std::uint32_t rate = 44100;
  const auto samples = static_cast<std::uint32_t>(seconds * rate);
  std::ofstream out(path, std::ios::binary);
  out.write("RIFF", 4);
  // The RIFF size leaves out the first 8 bytes of the 44-byte header: 4 s is 176,400 samples, or
  // 352,800 data bytes, giving 352,836.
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
    // The cast through int16_t keeps the sign, and the mask takes its low 16 bits: -1 is stored as
    // FF FF. The 0.3 factor keeps peaks near 9,830, far from overflow.
    PutLE(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(v * 32767)) & 0xFFFF, 2);
  }
}

bool EncodeTone(const std::string& path, double seconds, const std::string& encoder) {
  // Rounded up to whole buffers, so the tone is never shorter than asked: 4 s needs 173 buffers,
  // about 4.02 s.
  const int buffers = static_cast<int>(std::ceil(seconds * 44100 / 1024));
  return RunPipeline("audiotestsrc num-buffers=" + std::to_string(buffers) +
                     " samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! " +
                     encoder + " ! filesink location=\"" + path + "\"");
}

bool WriteVideoOnly(const std::string& path) {
  return RunPipeline("videotestsrc num-buffers=30 ! video/x-raw,width=64,height=48 ! jpegenc ! "
                     "matroskamux ! filesink location=\"" + path + "\"");
}

void WriteTextFile(const std::string& path, const std::string& text) {
  // Binary mode keeps line endings as given, and empty text still creates a file of zero bytes.
  std::ofstream out(path, std::ios::binary);
  out << text;
}

}  // namespace session_fixtures
