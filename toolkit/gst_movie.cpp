#include "gst_movie.h"

#include <glib/gstdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <mutex>
#include <utility>

#include "exceptions.h"

namespace toolkit {

namespace {

// playbin's flags: the audio stream, with the volume applied inside the
// pipeline rather than on the sound server's stream. Video and subtitles stay
// off, so a file with pictures in it (a cover, a clip) is only heard.
constexpr guint kPlayFlagAudio = 1u << 1;
constexpr guint kPlayFlagSoftVolume = 1u << 4;

// Long enough for a large file on a slow disk; a local song prerolls in
// milliseconds.
constexpr GstClockTime kPrerollTimeout = 15 * GST_SECOND;

struct ErrorInfo {
  GQuark domain = 0;
  int code = 0;
  std::string message;
};

ErrorInfo ReadError(GstMessage* message) {
  GError* error = nullptr;
  gchar* debug = nullptr;
  gst_message_parse_error(message, &error, &debug);
  ErrorInfo info;
  if (error != nullptr) {
    info.domain = error->domain;
    info.code = error->code;
    info.message = error->message != nullptr ? error->message : "";
    g_error_free(error);
  }
  g_free(debug);
  return info;
}

// The errors that mean "this is not something we can play", as opposed to
// a file that cannot be reached.
bool IsUnsupportedFormat(const ErrorInfo& info) {
  if (info.domain == GST_STREAM_ERROR) {
    switch (info.code) {
      case GST_STREAM_ERROR_TYPE_NOT_FOUND:
      case GST_STREAM_ERROR_CODEC_NOT_FOUND:
      case GST_STREAM_ERROR_WRONG_TYPE:
      case GST_STREAM_ERROR_DECODE:
      case GST_STREAM_ERROR_DEMUX:
      case GST_STREAM_ERROR_FORMAT:
      case GST_STREAM_ERROR_NOT_IMPLEMENTED:
        return true;
      default:
        return false;
    }
  }
  return info.domain == GST_CORE_ERROR && info.code == GST_CORE_ERROR_MISSING_PLUGIN;
}

// Opens the song for the pipeline. Only a regular file is taken: reading a
// FIFO, a device or a socket could wait for ever (or never end), and it would
// wait in the main loop. The pipeline reads the descriptor checked here, not
// the path, so nothing put in the file's place later is opened.
FileDescriptor OpenRegularFile(const std::string& path) {
  GStatBuf st;
  if (g_stat(path.c_str(), &st) != 0) {
    const int err = errno;
    throw IOException("Cannot open \"" + path + "\": " + std::strerror(err));
  }
  if (S_ISDIR(st.st_mode)) throw IOException("\"" + path + "\" is a folder, not a file.");
  const std::string not_regular = "\"" + path + "\" is not a regular file.";
  if (!S_ISREG(st.st_mode)) throw IOException(not_regular);
  // What is opened is checked again: a FIFO may have been put in the file's
  // place since.
  FileDescriptor file;
  mode_t type = 0;
  if (const int err = OpenForReading(path, file, type); err != 0) {
    throw IOException("Cannot read \"" + path + "\": " + std::strerror(err));
  }
  if (!S_ISREG(type)) throw IOException(not_regular);
  return file;
}

struct GstMessageUnref {
  void operator()(GstMessage* message) const { gst_message_unref(message); }
};
using GstBusRef = std::unique_ptr<GstBus, GstObjectUnref>;
using GstMessageRef = std::unique_ptr<GstMessage, GstMessageUnref>;

}  // namespace

void GstPipelineDisposer::operator()(GstElement* pipeline) const {
  gst_element_set_state(pipeline, GST_STATE_NULL);
  gst_object_unref(pipeline);
}

void EnsureGstInitialised() {
  static std::once_flag once;
  std::call_once(once, [] { gst_init(nullptr, nullptr); });
}

std::shared_ptr<Movie> GstMovie::Open(const std::string& native_path) {
  EnsureGstInitialised();
  FileDescriptor file = OpenRegularFile(native_path);
  const std::string uri = "fd://" + std::to_string(file.Get());

  GstPipelineRef pipeline(gst_element_factory_make("playbin", nullptr));
  if (pipeline == nullptr) {
    throw MediaException("GStreamer's playbin element is not installed.");
  }
  g_object_set(pipeline.get(), "uri", uri.c_str(), "flags", kPlayFlagAudio | kPlayFlagSoftVolume,
               "volume", 1.0, nullptr);

  const GstBusRef bus(gst_element_get_bus(pipeline.get()));
  const GstStateChangeReturn change = gst_element_set_state(pipeline.get(), GST_STATE_PAUSED);
  bool prerolled = change == GST_STATE_CHANGE_SUCCESS || change == GST_STATE_CHANGE_NO_PREROLL;
  ErrorInfo failure;
  bool failed = false;
  while (!prerolled && !failed) {
    const GstMessageRef message(gst_bus_timed_pop_filtered(
        bus.get(), kPrerollTimeout,
        static_cast<GstMessageType>(GST_MESSAGE_ERROR | GST_MESSAGE_ASYNC_DONE)));
    if (message == nullptr) {
      throw MediaException("Timed out while opening \"" + native_path + "\".");
    }
    if (GST_MESSAGE_TYPE(message.get()) == GST_MESSAGE_ERROR) {
      failure = ReadError(message.get());
      failed = true;
    } else if (GST_MESSAGE_SRC(message.get()) == GST_OBJECT(pipeline.get())) {
      prerolled = true;
    }
  }

  if (failed) {
    if (IsUnsupportedFormat(failure)) return nullptr;
    if (failure.domain == GST_RESOURCE_ERROR) {
      throw IOException("Cannot read \"" + native_path + "\": " + failure.message);
    }
    throw MediaException(failure.message.empty() ? "GStreamer could not open the file."
                                                 : failure.message);
  }

  gint audio_streams = 0;
  g_object_get(pipeline.get(), "n-audio", &audio_streams, nullptr);
  if (audio_streams <= 0) return nullptr;
  return std::shared_ptr<Movie>(new GstMovie(std::move(pipeline), std::move(file)));
}

void GstMovie::DrainBus() {
  const GstBusRef bus(gst_element_get_bus(pipeline_.get()));
  // Each message is given back as soon as it is popped.
  while (const GstMessageRef message{gst_bus_pop(bus.get())}) continue;
}

void GstMovie::Play() {
  DrainBus();
  if (!at_start_) {
    // Back to the beginning; the flush keeps the pipeline prerolled.
    gst_element_seek_simple(pipeline_.get(), GST_FORMAT_TIME,
                            static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                            0);
  }
  if (gst_element_set_state(pipeline_.get(), GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) {
    playing_ = false;
    throw MediaException("GStreamer could not start playback.");
  }
  playing_ = true;
  at_start_ = false;
}

void GstMovie::Stop() {
  DrainBus();
  if (!playing_ && at_start_) return;
  if (gst_element_set_state(pipeline_.get(), GST_STATE_PAUSED) == GST_STATE_CHANGE_FAILURE) {
    throw MediaException("GStreamer could not stop playback.");
  }
  playing_ = false;
  // Ready for the next Play from the start, prerolled again.
  gst_element_seek_simple(pipeline_.get(), GST_FORMAT_TIME,
                          static_cast<GstSeekFlags>(GST_SEEK_FLAG_FLUSH | GST_SEEK_FLAG_ACCURATE),
                          0);
  at_start_ = true;
}

double GstMovie::PositionSeconds() const {
  gint64 position = 0;
  if (!gst_element_query_position(pipeline_.get(), GST_FORMAT_TIME, &position)) return -1.0;
  return static_cast<double>(position) / GST_SECOND;
}

double GstMovie::DurationSeconds() const {
  gint64 duration = 0;
  if (!gst_element_query_duration(pipeline_.get(), GST_FORMAT_TIME, &duration)) return -1.0;
  return static_cast<double>(duration) / GST_SECOND;
}

}  // namespace toolkit
