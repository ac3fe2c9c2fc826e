/*
 * Checks the byte form of property descriptions from both sides: the bytes DescriptionWriter
 * emits, compared as hex, and what ApplyDescription sets on an object or refuses. Sample is the
 * object written to; its chained property tables cover inherited and own names, plain fields and
 * setters. An entry carries no mark of its type, so the type the class declares decides how many
 * bytes are read and where the next name starts.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "toolkit/description.h"
#include "toolkit/exceptions.h"

using toolkit::DescriptionWriter;
using toolkit::PropertyTable;
using toolkit::PropValue;

namespace {

// A small class of our own with one property of each declared type.
struct Sample : toolkit::DesktopObject {
  bool flag = false;
  std::int64_t number = 0;
  std::uint8_t unit = 0;
  float size = 0;
  double spacing = 0;
  toolkit::Color color;
  std::string text;
  // Names the setters in the order they ran. Only MultiLine and Text go through setters; the other
  // properties are written straight to their fields and leave no trace here.
  std::vector<std::string> order;

  void SetMultiLine(bool v) {
    flag = v;
    order.push_back("MultiLine");
  }
  void SetText(std::string v) {
    text = std::move(v);
    order.push_back("Text");
  }

  // The end of the chain, as its parent is null. Index is declared here alone, so the tests that
  // set it also show that a lookup goes on to the parent table. Being static, the table outlives
  // the pointer that the derived one keeps to it.
  static const PropertyTable& Base() {
    static const PropertyTable table("SampleBase", nullptr,
                                     {toolkit::Prop<Sample>("Index", &Sample::number)});
    return table;
  }
  const PropertyTable& Properties() const override {
    static const PropertyTable table("Sample", &Base(),
                                     {
                                         toolkit::Prop<Sample>("MultiLine", &Sample::SetMultiLine),
                                         toolkit::Prop<Sample>("FontUnit", &Sample::unit),
                                         toolkit::Prop<Sample>("FontSize", &Sample::size),
                                         toolkit::Prop<Sample>("LineSpacing", &Sample::spacing),
                                         toolkit::Prop<Sample>("TextColor", &Sample::color),
                                         toolkit::Prop<Sample>("Text", &Sample::SetText),
                                     });
    return table;
  }
};

// Reading each byte as unsigned keeps values from 0x80 up at two digits; a signed 0xFF would widen
// to FFFFFFFF. The buffer holds two digits, the blank and the terminator.
std::string Hex(const std::string& bytes) {
  std::string out;
  char buf[4];
  for (unsigned char c : bytes) {
    std::snprintf(buf, sizeof buf, "%02X ", c);
    out += buf;
  }
  if (!out.empty()) out.pop_back();
  return out;
}

}  // namespace

// The name A and its blank give the leading 41 20. Numbers follow with the lowest byte first: 1100
// is 0x044C, so 4C 04 and six zero bytes. A string puts a four-byte length before its text, 06 00
// 00 00 for System, and an empty one is that length alone.
TEST(DescriptionBytes, EncodingsMatchTheirExamples) {
  struct Case {
    std::string bytes;
    const char* hex;
  } cases[] = {
      {DescriptionWriter().Boolean("A", true).Bytes(), "41 20 01"},
      {DescriptionWriter().Integer("A", 1100).Bytes(), "41 20 4C 04 00 00 00 00 00 00"},
      {DescriptionWriter().Integer("A", -2147483648LL).Bytes(), "41 20 00 00 00 80 FF FF FF FF"},
      {DescriptionWriter().Byte("A", 0).Bytes(), "41 20 00"},
      {DescriptionWriter().Single("A", 14.0f).Bytes(), "41 20 00 00 60 41"},
      {DescriptionWriter().Double("A", 1.0).Bytes(), "41 20 00 00 00 00 00 00 F0 3F"},
      {DescriptionWriter().ColorValue("A", toolkit::Color(0x00FFFFAE)).Bytes(), "41 20 AE FF FF 00"},
      {DescriptionWriter().String("A", "System").Bytes(), "41 20 06 00 00 00 53 79 73 74 65 6D"},
      {DescriptionWriter().String("A", "").Bytes(), "41 20 00 00 00 00"},
  };
  for (const Case& c : cases) EXPECT_EQ(Hex(c.bytes), c.hex);
}

TEST(DescriptionReader, DecodesEveryTypeInOrderAndFindsNamesWithoutCase) {
  const std::string bytes = DescriptionWriter()
                                .Integer("Index", -2147483648LL)
                                .Boolean("Multiline", true)  // declared as MultiLine
                                .Byte("FontUnit", 0)
                                .Single("FontSize", 14.0f)
                                .Double("LineSpacing", 1.0)
                                .ColorValue("TextColor", toolkit::Color(0xFFFFFFFFu))
                                .String("Text", "")
                                .String("text", "second")
                                .Bytes();
  Sample sample;
  toolkit::ApplyDescription(sample, bytes);
  EXPECT_EQ(sample.number, -2147483648LL);
  EXPECT_TRUE(sample.flag);
  EXPECT_EQ(sample.size, 14.0f);
  EXPECT_EQ(sample.spacing, 1.0);
  EXPECT_EQ(sample.color.Alpha(), 0xFF);  // fully transparent white
  EXPECT_EQ(sample.text, "second");        // later entries win
  // Text appears twice because the setter runs for each entry as it is read, not once with the
  // final value.
  EXPECT_EQ(sample.order, (std::vector<std::string>{"MultiLine", "Text", "Text"}));
}

TEST(DescriptionReader, EntryOrderDoesNotChangeTheResult) {
  const auto a = DescriptionWriter().String("Text", "x").Integer("Index", 5).Bytes();
  const auto b = DescriptionWriter().Integer("Index", 5).String("Text", "x").Bytes();
  Sample one, two;
  toolkit::ApplyDescription(one, a);
  toolkit::ApplyDescription(two, b);
  EXPECT_EQ(one.text, two.text);
  EXPECT_EQ(one.number, two.number);
}

// "Index " takes six bytes, so cutting at nine leaves three of the integer's eight. The string
// claims nine bytes but has three; its size of 12 is given because the zero bytes would otherwise
// end it, and the literal is split so that abc is not read as part of the hex escape.
TEST(DescriptionReader, RejectsWhatItCannotRead) {
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"undeclared name", DescriptionWriter().Boolean("Nonsense", true).Bytes()},
      {"integer cut short", DescriptionWriter().Integer("Index", 1).Bytes().substr(0, 9)},
      {"string longer than the rest", std::string("Text \x09\x00\x00\x00" "abc", 12)},
      {"name without blank", std::string("Index")},
      {"value bytes where a name should start", DescriptionWriter().Byte("FontUnit", 0).Bytes() + "\x01"},
  };
  for (const Case& c : cases) {
    // A new object for each case, so nothing set before a throw reaches the next one.
    Sample sample;
    EXPECT_THROW(toolkit::ApplyDescription(sample, c.bytes), toolkit::InvalidArgumentException) << c.what;
  }
}

TEST(DescriptionReader, OneByteAndEightByteFontUnitAreNotInterchangeable) {
  // Written with the one-byte form, read by a class that declares it so: exact.
  const auto one = DescriptionWriter().Byte("FontUnit", 0).Boolean("MultiLine", true).Bytes();
  Sample sample;
  EXPECT_NO_THROW(toolkit::ApplyDescription(sample, one));
  // An eight-byte value read as one byte leaves zero bytes where a name starts.
  const auto eight = DescriptionWriter().Integer("FontUnit", 0).Boolean("MultiLine", true).Bytes();
  // One of the eight zero bytes is taken as the unit; the other seven stand before MultiLine and
  // cannot begin a name.
  EXPECT_THROW(toolkit::ApplyDescription(sample, eight), toolkit::InvalidArgumentException);
}
