#pragma once

#include <gst/gst.h>

#include <memory>
#include <string>

#include "movie.h"

namespace toolkit {

// Starts GStreamer once for the process.
void EnsureGstInitialised();

// A Movie over a playbin held in PAUSED, prerolled at the start, so that
// Play only has to set the clock running.
class GstMovie : public Movie {
 public:
  // Nothing when GStreamer has no way to play the file as audio; raises
  // IOException or MediaException otherwise.
  static std::shared_ptr<Movie> Open(const std::string& native_path);

  ~GstMovie() override;
  GstMovie(const GstMovie&) = delete;
  GstMovie& operator=(const GstMovie&) = delete;

  void Play() override;
  void Stop() override;
  bool IsPlaying() const override { return playing_; }
  double PositionSeconds() const override;
  double DurationSeconds() const override;

 private:
  GstMovie(GstElement* pipeline, int fd) : pipeline_(pipeline), fd_(fd) {}
  // Messages nobody waits for would pile up on the bus during a long run.
  void DrainBus();

  GstElement* pipeline_;
  int fd_;  // the song, which the pipeline reads
  bool playing_ = false;
  bool at_start_ = true;
};

}  // namespace toolkit
