// The control-description reader over arbitrary bytes: it either reads the
// whole description or raises InvalidArgumentException, and what it reads
// writes back to a description that reads the same.
#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <variant>

#include "fuzz_checks.h"
#include "tables.h"
#include "toolkit/description.h"
#include "toolkit/exceptions.h"

namespace {

using toolkit::DescriptionEntry;
using toolkit::PropType;
using toolkit::PropValue;

// Values compared bit for bit, so a NaN read back equals itself.
bool SameValue(const PropValue& a, const PropValue& b) {
  // The kinds must match first: std::get on b below would throw if b held another alternative than
  // a.
  if (a.index() != b.index()) return false;
  if (const auto* f = std::get_if<float>(&a)) {
    // Comparing bits is also stricter than == for zeros: 0.0 and -0.0 are equal as numbers but
    // differ in the sign bit, so a lost sign is caught.
    return std::bit_cast<std::uint32_t>(*f) == std::bit_cast<std::uint32_t>(std::get<float>(b));
  }
  if (const auto* d = std::get_if<double>(&a)) {
    return std::bit_cast<std::uint64_t>(*d) == std::bit_cast<std::uint64_t>(std::get<double>(b));
  }
  return a == b;
}

// Whether the variant holds the alternative that the property's declared type calls for. A type
// outside the listed ones gives false, so the caller's check fails on it.
bool TypeHolds(PropType type, const PropValue& value) {
  switch (type) {
    case PropType::Boolean: return std::holds_alternative<bool>(value);
    case PropType::Integer: return std::holds_alternative<std::int64_t>(value);
    case PropType::Byte: return std::holds_alternative<std::uint8_t>(value);
    case PropType::Single: return std::holds_alternative<float>(value);
    case PropType::Double: return std::holds_alternative<double>(value);
    case PropType::Color: return std::holds_alternative<toolkit::Color>(value);
    case PropType::String: return std::holds_alternative<std::string>(value);
  }
  return false;
}

// Appends one decoded entry through the writer call for its declared type. The entry needs a
// non-null def and a value that passed TypeHolds; otherwise std::get throws
// std::bad_variant_access.
void WriteEntry(toolkit::DescriptionWriter& writer, const DescriptionEntry& entry) {
  const PropValue& v = entry.value;
  switch (entry.def->type) {
    case PropType::Boolean: writer.Boolean(entry.name, std::get<bool>(v)); break;
    case PropType::Integer: writer.Integer(entry.name, std::get<std::int64_t>(v)); break;
    case PropType::Byte: writer.Byte(entry.name, std::get<std::uint8_t>(v)); break;
    case PropType::Single: writer.Single(entry.name, std::get<float>(v)); break;
    case PropType::Double: writer.Double(entry.name, std::get<double>(v)); break;
    case PropType::Color: writer.ColorValue(entry.name, std::get<toolkit::Color>(v)); break;
    case PropType::String: writer.String(entry.name, std::get<std::string>(v)); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built on the first input and kept for the later ones in the same process.
  static const auto tables = DescriptionTables();
  // An empty input has no byte to pick a table with, and size - 1 below would wrap around.
  if (size == 0) return 0;
  // The remainder keeps every first byte in range: with eight tables, 13 picks index 5.
  const toolkit::PropertyTable& table = *tables[data[0] % tables.size()];
  // A view into the fuzzer's buffer, not a copy. A one-byte input leaves it empty, so the reader
  // also gets descriptions of no bytes.
  const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);

  std::vector<DescriptionEntry> entries;
  try {
    entries = toolkit::DecodeDescription(bytes, table);
  } catch (const toolkit::InvalidArgumentException& e) {
    // Rejection is an accepted outcome, provided it carries a message; nothing is left to write
    // back.
    FUZZ_CHECK(!e.Message().empty(), "a rejected description must say why");
    return 0;
  }
  // Anything else escaping the reader ends the run as an uncaught exception.

  toolkit::DescriptionWriter writer;
  for (const DescriptionEntry& entry : entries) {
    // This comes first because the checks after it and WriteEntry dereference def.
    FUZZ_CHECK(entry.def != nullptr, "entry without a property");
    // Compares addresses: the entry must point at the very definition the chosen table finds, not
    // at an equal one.
    FUZZ_CHECK(table.Find(entry.name) == entry.def, "entry's property is not the one its name finds");
    FUZZ_CHECK(TypeHolds(entry.def->type, entry.value),
               "value of " + entry.name + " does not hold its declared type");
    WriteEntry(writer, entry);
  }
  // Every byte belongs to some entry: the written form has the same length.
  FUZZ_CHECK(writer.Bytes().size() == bytes.size(),
             "read " + std::to_string(bytes.size()) + " bytes but they write back as " +
                 std::to_string(writer.Bytes().size()) + ": " + Shown(bytes));
  FUZZ_CHECK(writer.EntryCount() == entries.size(), "entry count");

  std::vector<DescriptionEntry> again;
  try {
    again = toolkit::DecodeDescription(writer.Bytes(), table);
  } catch (const toolkit::InvalidArgumentException& e) {
    // FuzzFailure does not return, so the code below runs only when the second read succeeded.
    FuzzFailure(__FILE__, __LINE__, "a written description does not read: " + e.Message());
  }
  // Equal counts make indexing again by the positions of entries valid in the loop below.
  FUZZ_CHECK(again.size() == entries.size(), "read-back entry count");
  for (std::size_t i = 0; i < entries.size(); ++i) {
    FUZZ_CHECK(again[i].name == entries[i].name && again[i].def == entries[i].def &&
                   SameValue(again[i].value, entries[i].value),
               "entry " + std::to_string(i) + " (" + entries[i].name + ") reads back differently");
  }
  return 0;
}
