#pragma once

#include <cstdint>
#include <memory>

namespace toolkit {

// A colour as the 32-bit value AARRGGBB; AA is transparency (00 opaque).
struct Color {
  std::uint32_t value = 0;

  constexpr Color() = default;
  constexpr explicit Color(std::uint32_t aarrggbb) : value(aarrggbb) {}
  static constexpr Color RGB(std::uint32_t rrggbb) { return Color(rrggbb & 0xFFFFFFu); }

  constexpr std::uint8_t Alpha() const { return static_cast<std::uint8_t>(value >> 24); }
  constexpr std::uint8_t Red() const { return static_cast<std::uint8_t>(value >> 16); }
  constexpr std::uint8_t Green() const { return static_cast<std::uint8_t>(value >> 8); }
  constexpr std::uint8_t Blue() const { return static_cast<std::uint8_t>(value); }
  constexpr double RedF() const { return Red() / 255.0; }
  constexpr double GreenF() const { return Green() / 255.0; }
  constexpr double BlueF() const { return Blue() / 255.0; }
  // 0.0 is fully transparent, 1.0 opaque.
  constexpr double Opacity() const { return (255 - Alpha()) / 255.0; }

  friend constexpr bool operator==(Color a, Color b) { return a.value == b.value; }
};

// A colour for light and dark appearance. Filled from one colour, it is the
// same in both.
class ColorGroup {
 public:
  void Operator_Convert(Color color) {
    light_ = color;
    dark_ = color;
  }
  Color Light() const { return light_; }
  Color Dark() const { return dark_; }

 private:
  Color light_;
  Color dark_;
};

using ColorGroupRef = std::shared_ptr<ColorGroup>;

}  // namespace toolkit
