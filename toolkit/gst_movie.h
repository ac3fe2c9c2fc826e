#pragma once

#include <gst/gst.h>

#include <memory>
#include <string>
#include <utility>

#include "file_descriptor.h"
#include "movie.h"

namespace toolkit {

// Starts GStreamer once for the process.
void EnsureGstInitialised();

// A GStreamer object given back with its reference.
struct GstObjectUnref {
  void operator()(gpointer object) const { gst_object_unref(object); }
};
// A pipeline stopped (set to NULL) and given back.
struct GstPipelineDisposer {
  void operator()(GstElement* pipeline) const;
};
using GstPipelineRef = std::unique_ptr<GstElement, GstPipelineDisposer>;

// A Movie over a playbin held in PAUSED, prerolled at the start, so that
// Play only has to set the clock running.
class GstMovie : public Movie {
 public:
  // Nothing when GStreamer has no way to play the file as audio; raises
  // IOException or MediaException otherwise.
  static std::shared_ptr<Movie> Open(const std::string& native_path);

  ~GstMovie() override = default;
  GstMovie(const GstMovie&) = delete;
  GstMovie& operator=(const GstMovie&) = delete;

  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  double PositionSeconds() const override;
  double DurationSeconds() const override;

 private:
  GstMovie(GstPipelineRef pipeline, FileDescriptor file)
      : file_(std::move(file)), pipeline_(std::move(pipeline)) {}
  // Messages nobody waits for would pile up on the bus during a long run.
  void DrainBus();

  FileDescriptor file_;  // the song, which the pipeline reads: closed after it
  GstPipelineRef pipeline_;
  bool playing_ = false;
  bool at_start_ = true;
};

}  // namespace toolkit
