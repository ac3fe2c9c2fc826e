/*
 * Makes benchmark input on the spot: a temporary folder, encoded tones and lyric text. A tone
 * comes from a GStreamer pipeline that is built from a text description, run to its end and torn
 * down before the call returns. Lyrics depend on the line number alone, so equal arguments give
 * equal text in each run.
 */
#include "bench/support/fixtures.h"

#include <gst/gst.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <stdexcept>

#include "toolkit/gst_movie.h"

namespace bench {

std::string TempFolder() {
  static std::string folder;
  if (folder.empty()) {
    // mkdtemp writes the chosen name into this array, so it must be writable. On failure `folder`
    // stays empty and the next call tries again.
    char pattern[] = "/tmp/quill-bench-XXXXXX";
    if (mkdtemp(pattern) == nullptr) throw std::runtime_error("mkdtemp failed");
    folder = pattern;
  }
  return folder;
}

void EncodeTone(const std::string& path, double seconds, const std::string& encoder) {
  toolkit::EnsureGstInitialised();
  // Rounded up to whole buffers: 1 second is 43.07 buffers, so 44 are made, about 1.02 seconds.
  const int buffers = static_cast<int>(std::ceil(seconds * 44100 / 1024));
  const std::string description =
      "audiotestsrc num-buffers=" + std::to_string(buffers) +
      " samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2 ! audioconvert ! " + encoder +
      " ! filesink location=\"" + path + "\"";
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (error != nullptr) {
    const std::string text = error->message;
    g_error_free(error);
    // gst_parse_launch can set an error and still return a partial pipeline, so both are released.
    if (pipeline != nullptr) gst_object_unref(pipeline);
    throw std::runtime_error("cannot build " + description + ": " + text);
  }
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, 120 * GST_SECOND, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  // A null message means that 120 seconds passed with neither an end nor an error.
  const bool ok = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message != nullptr) gst_message_unref(message);
  gst_object_unref(bus);
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  if (!ok) throw std::runtime_error("encoding failed: " + description);
}

namespace {
const char* const kWords[] = {"shadow", "river", "light",  "we",    "never", "open",
                              "the",    "door",  "again",  "night", "falls", "on",
                              "my",     "heart", "singing", "slow", "golden", "rain"};
constexpr int kWordCount = sizeof kWords / sizeof kWords[0];

std::string Line(int number) {
  std::string line;
  unsigned seed = static_cast<unsigned>(number) * 2654435761u;
  const int words = 4 + static_cast<int>(seed % 5);
  for (int w = 0; w < words; ++w) {
    seed = seed * 1103515245u + 12345u;
    if (w > 0) line += ' ';
    line += kWords[(seed >> 16) % kWordCount];
  }
  // Every line differs, as verses seldom repeat exactly in a long file.
  return line + " " + std::to_string(number);
}
}  // namespace

std::string LyricsText(int lines) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    if (i > 0) text += '\n';
    text += Line(i);
  }
  return text;
}

std::string LyricsTextOfSize(std::size_t bytes) {
  std::string text;
  text.reserve(bytes + 64);
  for (int i = 0; text.size() < bytes; ++i) {
    if (i > 0) text += '\n';
    text += Line(i);
  }
  return text;
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
  // A failed open also leaves the stream in a failed state, so this test covers it.
  if (!out) throw std::runtime_error("cannot write " + path);
}

}  // namespace bench
