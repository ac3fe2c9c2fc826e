/*
 * Turns property values into a compact byte description and applies such descriptions to objects.
 * The bytes carry names but no types, so the decoder looks each name up in the class's property
 * table to learn how many bytes follow and how to read them. A writer must therefore use the
 * method that matches the property's declared type, or the reader loses its place. Decoding yields
 * a list of entries, and applying runs each entry's setter on the object.
 */
#include "description.h"

#include <bit>
#include <cstring>

#include "exceptions.h"
#include "text.h"

namespace toolkit {

const char* PropTypeName(PropType type) {
  switch (type) {
    case PropType::Boolean: return "Boolean";
    case PropType::Integer: return "Integer";
    case PropType::Byte: return "Byte";
    case PropType::Single: return "Single";
    case PropType::Double: return "Double";
    case PropType::Color: return "Color";
    case PropType::String: return "String";
  }
  return "?";
}

// Searches the class's own properties before those of its base, and so on upwards, so a property
// declared again in a derived class hides the inherited one. Case is ignored; null means that no
// class in the chain declares the name.
const PropertyDef* PropertyTable::Find(std::string_view name) const {
  for (const PropertyTable* table = this; table != nullptr; table = table->base_) {
    for (const PropertyDef& def : table->props_) {
      if (EqualsIgnoreCase(def.name, name)) return &def;
    }
  }
  return nullptr;
}

namespace {

template <class T>
void AppendLittleEndian(std::string& out, T value) {
  // The bytes are copied in the machine's own order, which is the format's order only on a
  // little-endian machine; elsewhere the build stops here.
  static_assert(std::endian::native == std::endian::little);
  char raw[sizeof(T)];
  std::memcpy(raw, &value, sizeof(T));
  out.append(raw, sizeof(T));
}

// Does no range check: the caller must have made sure that sizeof(T) bytes remain at the offset.
// Values follow names of any length and so may be unaligned, which is why they are copied and not
// read through a cast pointer.
template <class T>
T ReadLittleEndian(std::string_view bytes, std::size_t at) {
  T value;
  std::memcpy(&value, bytes.data() + at, sizeof(T));
  return value;
}

bool IsNameStart(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; }
bool IsNameChar(char c) { return IsNameStart(c) || (c >= '0' && c <= '9'); }

// The bytes that must be present before a value can be read. For a String this covers only the
// length field; the text needs a second check once the length is known.
std::size_t FixedSize(PropType type) {
  switch (type) {
    case PropType::Boolean:
    case PropType::Byte: return 1;
    case PropType::Single:
    case PropType::Color: return 4;
    case PropType::Integer:
    case PropType::Double: return 8;
    case PropType::String: return 4;  // the length field
  }
  return 0;
}

}  // namespace

// The name is not checked here. It must start with a letter or underscore and go on with letters,
// digits or underscores, or decoding rejects it.
void DescriptionWriter::Name(std::string_view name) {
  bytes_.append(name);
  bytes_.push_back(' ');
  ++entries_;
}

DescriptionWriter& DescriptionWriter::Boolean(std::string_view name, bool value) {
  Name(name);
  bytes_.push_back(value ? '\x01' : '\x00');
  return *this;
}

DescriptionWriter& DescriptionWriter::Integer(std::string_view name, std::int64_t value) {
  Name(name);
  AppendLittleEndian(bytes_, value);
  return *this;
}

DescriptionWriter& DescriptionWriter::Byte(std::string_view name, std::uint8_t value) {
  Name(name);
  bytes_.push_back(static_cast<char>(value));
  return *this;
}

DescriptionWriter& DescriptionWriter::Single(std::string_view name, float value) {
  Name(name);
  AppendLittleEndian(bytes_, value);
  return *this;
}

DescriptionWriter& DescriptionWriter::Double(std::string_view name, double value) {
  Name(name);
  AppendLittleEndian(bytes_, value);
  return *this;
}

DescriptionWriter& DescriptionWriter::ColorValue(std::string_view name, Color value) {
  Name(name);
  AppendLittleEndian(bytes_, value.value);
  return *this;
}

// The length counts bytes, not characters, and no terminator is written. Text set to "Hi" becomes
// "Text ", then 02 00 00 00, then "Hi": 11 bytes in all.
DescriptionWriter& DescriptionWriter::String(std::string_view name, std::string_view value) {
  Name(name);
  AppendLittleEndian(bytes_, static_cast<std::uint32_t>(value.size()));
  bytes_.append(value);
  return *this;
}

std::vector<DescriptionEntry> DecodeDescription(std::string_view bytes, const PropertyTable& table) {
  std::vector<DescriptionEntry> entries;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t name_start = at;
    if (!IsNameStart(bytes[at])) {
      throw InvalidArgumentException("Control description for " + table.ClassName() +
                                     ": no property name at byte " + std::to_string(at));
    }
    while (at < bytes.size() && IsNameChar(bytes[at])) ++at;
    // The blank is required even at the end of the input, so a name cut short is reported here and
    // not looked up.
    if (at >= bytes.size() || bytes[at] != ' ') {
      throw InvalidArgumentException("Control description for " + table.ClassName() +
                                     ": property name at byte " + std::to_string(name_start) +
                                     " is not followed by a blank");
    }
    std::string name(bytes.substr(name_start, at - name_start));
    ++at;  // the blank
    const PropertyDef* def = table.Find(name);
    if (def == nullptr) {
      throw InvalidArgumentException("Control description: " + table.ClassName() +
                                     " has no property named \"" + name + "\"");
    }
    const std::size_t size = FixedSize(def->type);
    auto overrun = [&]() {
      return InvalidArgumentException("Control description: the value of \"" + name + "\" (" +
                                      PropTypeName(def->type) + ") runs past the end");
    };
    // The offset is at most the size here, so the subtraction cannot wrap below zero.
    if (bytes.size() - at < size) throw overrun();
    PropValue value;
    switch (def->type) {
      // Any non-zero byte counts as true, not just the 1 that the writer produces.
      case PropType::Boolean: value = bytes[at] != '\0'; break;
      case PropType::Byte: value = static_cast<std::uint8_t>(bytes[at]); break;
      case PropType::Integer: value = ReadLittleEndian<std::int64_t>(bytes, at); break;
      case PropType::Single: value = ReadLittleEndian<float>(bytes, at); break;
      case PropType::Double: value = ReadLittleEndian<double>(bytes, at); break;
      case PropType::Color: value = Color(ReadLittleEndian<std::uint32_t>(bytes, at)); break;
      case PropType::String: {
        const auto length = ReadLittleEndian<std::uint32_t>(bytes, at);
        // The check above proved that the length field fits, so neither subtraction wraps.
        // Comparing what is left with the length also avoids a sum that a huge length could
        // overflow.
        if (bytes.size() - at - size < length) throw overrun();
        value = std::string(bytes.substr(at + size, length));
        // Skips the text only; the length field is skipped below with the fixed size. For "Hi" the
        // offset moves by 2 here and by 4 there.
        at += length;
        break;
      }
    }
    at += size;
    // The entry points into the table's own storage, so the table must outlive the entries.
    entries.push_back(DescriptionEntry{std::move(name), def, std::move(value)});
  }
  return entries;
}

void ApplyDescription(DesktopObject& object, std::string_view description) {
  // Decoding first means a malformed description sets nothing; setters run in
  // entry order, so later entries see the effects of earlier ones.
  const std::vector<DescriptionEntry> entries = DecodeDescription(description, object.Properties());
  for (const DescriptionEntry& entry : entries) {
    // An exception from a setter ends the loop and leaves the earlier entries applied.
    entry.def->set(object, entry.value);
  }
}

}  // namespace toolkit
