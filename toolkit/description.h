#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "properties.h"

namespace toolkit {

// The Index of a control that belongs to no indexed group.
inline constexpr std::int64_t kNoIndex = -2147483648LL;

// Builds a control description in its byte form: for each entry the name,
// one blank and the raw value; nothing between entries and nothing after.
class DescriptionWriter {
 public:
  DescriptionWriter& Boolean(std::string_view name, bool value);
  DescriptionWriter& Integer(std::string_view name, std::int64_t value);
  DescriptionWriter& Byte(std::string_view name, std::uint8_t value);
  DescriptionWriter& Single(std::string_view name, float value);
  DescriptionWriter& Double(std::string_view name, double value);
  DescriptionWriter& ColorValue(std::string_view name, Color value);
  DescriptionWriter& String(std::string_view name, std::string_view value);

  const std::string& Bytes() const { return bytes_; }
  std::size_t EntryCount() const { return entries_; }

 private:
  void Name(std::string_view name);
  std::string bytes_;
  std::size_t entries_ = 0;
};

struct DescriptionEntry {
  std::string name;         // as spelt in the description
  const PropertyDef* def;   // the property it names
  PropValue value;
};

// Reads a description against a class's properties. A name the class does
// not declare, a malformed name or a value that runs past the end raises
// InvalidArgumentException.
std::vector<DescriptionEntry> DecodeDescription(std::string_view bytes, const PropertyTable& table);

// Applies every entry of the description to the object, in order; a
// description that does not decode sets nothing.
void ApplyDescription(DesktopObject& object, std::string_view description);

}  // namespace toolkit
