#pragma once

#include <functional>
#include <string>

// What the LRC and SRT stamps share, built without a window.
namespace lyricsync {

// A time ready to be written as a stamp: negatives and NaN read as 0, and
// anything beyond any song is held at a bound small enough that its
// milliseconds still fit an int64.
inline double StampableSeconds(double seconds) {
  constexpr double kLongestTime = 1.0e13;
  if (!(seconds > 0.0)) return 0.0;
  return seconds > kLongestTime ? kLongestTime : seconds;
}

// Writes one time as a stamp; the text builders take it from their window.
using StampWriter = std::function<std::string(double seconds)>;

}  // namespace lyricsync
