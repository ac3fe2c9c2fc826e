#pragma once

#include <string>

// Media files that the tests and the benchmarks make for themselves with
// GStreamer; nothing is downloaded.
namespace media_fixtures {

// Runs the gst-launch pipeline until its end; false when it cannot be built
// (an element is missing) or fails, with the reason in `why` when given.
bool RunPipeline(const std::string& description, std::string* why = nullptr);

// A stereo 44.1 kHz tone of `seconds` encoded with `encoder`, a gst-launch
// fragment such as "lamemp3enc", "wavenc" or "avenc_aac ! mp4mux"; false as
// RunPipeline says.
bool EncodeTone(const std::string& path, double seconds, const std::string& encoder,
                std::string* why = nullptr);

}  // namespace media_fixtures
