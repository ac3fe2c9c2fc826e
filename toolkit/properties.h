#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "color.h"

namespace toolkit {

// Declared types of properties, which fix the size of a value in a control
// description.
enum class PropType {
  Boolean,  // 1 byte
  Integer,  // 8 bytes, signed little-endian (also Integer-held enumerations)
  Byte,     // 1 byte, unsigned (one-byte enumerations)
  Single,   // 4 bytes IEEE 754
  Double,   // 8 bytes IEEE 754
  Color,    // 4 bytes AARRGGBB little-endian
  String,   // 4-byte length, then UTF-8 bytes
};

const char* PropTypeName(PropType type);

using PropValue = std::variant<bool, std::int64_t, std::uint8_t, float, double, Color, std::string>;

class DesktopObject;

struct PropertyDef {
  std::string name;
  PropType type;
  std::function<void(DesktopObject&, const PropValue&)> set;
};

// The properties one class declares, with a link to its base class's table.
// Names are found without regard to letter case, the class's own first.
class PropertyTable {
 public:
  PropertyTable(std::string class_name, const PropertyTable* base, std::vector<PropertyDef> props)
      : class_name_(std::move(class_name)), base_(base), props_(std::move(props)) {}

  const PropertyDef* Find(std::string_view name) const;
  const std::string& ClassName() const { return class_name_; }
  const PropertyTable* Base() const { return base_; }

 private:
  std::string class_name_;
  const PropertyTable* base_;
  std::vector<PropertyDef> props_;
};

// Every toolkit object that takes a control description.
class DesktopObject {
 public:
  virtual ~DesktopObject() = default;
  virtual const PropertyTable& Properties() const = 0;
};

namespace detail {
template <class T> struct PropTypeOf;
template <> struct PropTypeOf<bool> { static constexpr PropType value = PropType::Boolean; };
template <> struct PropTypeOf<std::int64_t> { static constexpr PropType value = PropType::Integer; };
template <> struct PropTypeOf<std::uint8_t> { static constexpr PropType value = PropType::Byte; };
template <> struct PropTypeOf<float> { static constexpr PropType value = PropType::Single; };
template <> struct PropTypeOf<double> { static constexpr PropType value = PropType::Double; };
template <> struct PropTypeOf<Color> { static constexpr PropType value = PropType::Color; };
template <> struct PropTypeOf<std::string> { static constexpr PropType value = PropType::String; };
}  // namespace detail

// A property stored in a data member of C.
template <class C, class T>
PropertyDef Prop(std::string name, T C::*member) {
  return PropertyDef{std::move(name), detail::PropTypeOf<T>::value,
                     [member](DesktopObject& object, const PropValue& value) {
                       dynamic_cast<C&>(object).*member = std::get<T>(value);
                     }};
}

// A property set through a member function of C.
template <class C, class T>
PropertyDef Prop(std::string name, void (C::*setter)(T)) {
  using V = std::remove_cvref_t<T>;
  return PropertyDef{std::move(name), detail::PropTypeOf<V>::value,
                     [setter](DesktopObject& object, const PropValue& value) {
                       (dynamic_cast<C&>(object).*setter)(std::get<V>(value));
                     }};
}

// A class's own rows followed by the six font properties that labels,
// buttons and text controls declare alike.
template <class C>
std::vector<PropertyDef> WithFontProperties(std::vector<PropertyDef> rows) {
  rows.push_back(Prop<C>("FontName", &C::SetFontName));
  rows.push_back(Prop<C>("FontSize", &C::SetFontSize));
  rows.push_back(Prop<C>("FontUnit", &C::FontUnit));
  rows.push_back(Prop<C>("Bold", &C::SetBold));
  rows.push_back(Prop<C>("Italic", &C::SetItalic));
  rows.push_back(Prop<C>("Underline", &C::SetUnderline));
  return rows;
}

}  // namespace toolkit
