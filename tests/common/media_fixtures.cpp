/*
 * Plays a GStreamer pipeline described as text and blocks until it ends, fails or runs out of
 * time; EncodeTone only composes such a text for RunPipeline.
 */
#include "tests/common/media_fixtures.h"

#include <gst/gst.h>

#include <cmath>

#include "toolkit/gst_movie.h"

namespace media_fixtures {

namespace {
// Long enough for ten minutes of MP3 on a machine shared with other builds.
constexpr GstClockTime kPipelineLimit = 120 * GST_SECOND;
}  // namespace

bool RunPipeline(const std::string& description, std::string* why) {
  toolkit::EnsureGstInitialised();
  GError* error = nullptr;
  GstElement* pipeline = gst_parse_launch(description.c_str(), &error);
  if (error != nullptr) {
    if (why != nullptr) *why = "cannot build " + description + ": " + error->message;
    g_error_free(error);
    // Parsing can report an error and still return a partial pipeline, which then needs releasing
    // too.
    if (pipeline != nullptr) gst_object_unref(pipeline);
    return false;
  }
  gst_element_set_state(pipeline, GST_STATE_PLAYING);
  GstBus* bus = gst_element_get_bus(pipeline);
  GstMessage* message = gst_bus_timed_pop_filtered(
      bus, kPipelineLimit, static_cast<GstMessageType>(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
  // No message means the time limit passed, which counts as failure.
  const bool ok = message != nullptr && GST_MESSAGE_TYPE(message) == GST_MESSAGE_EOS;
  if (message != nullptr) gst_message_unref(message);
  gst_object_unref(bus);
  // Elements must be back in the NULL state before their last reference is dropped.
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
  if (!ok && why != nullptr) *why = "the pipeline did not run to its end: " + description;
  return ok;
}

bool EncodeTone(const std::string& path, double seconds, const std::string& encoder,
                std::string* why) {
  // Rounds up to whole buffers: 1 second needs 43.07, so 44 are made, about 1.02 seconds of sound.
  const int buffers = static_cast<int>(std::ceil(seconds * 44100 / 1024));
  return RunPipeline("audiotestsrc num-buffers=" + std::to_string(buffers) +
                         " samplesperbuffer=1024 ! audio/x-raw,rate=44100,channels=2 ! "
                         "audioconvert ! " +
                         encoder + " ! filesink location=\"" + path + "\"",
                     why);
}

}  // namespace media_fixtures
