#pragma once

#include <memory>
#include <string>

namespace toolkit {

class FolderItem;

// An audio file opened for playback and held prerolled, so that Play starts
// the sound at once.
class Movie {
 public:
  virtual ~Movie() = default;

  // Nothing when the format cannot be played here; raises MediaException or
  // IOException (with a readable message) for any other failure.
  static std::shared_ptr<Movie> Open(const FolderItem& file);

  // Plays from the beginning at normal speed.
  virtual void Play() = 0;
  virtual void Stop() = 0;
  virtual bool IsPlaying() const = 0;
  // The playback position the pipeline reports, in seconds; -1 if unknown.
  virtual double PositionSeconds() const = 0;
  virtual double DurationSeconds() const = 0;
};

using MovieRef = std::shared_ptr<Movie>;

}  // namespace toolkit
