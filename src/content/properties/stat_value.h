#pragma once

#include <bit>
#include <cstdint>
#include <string>

#include "engine/data/codec.h"

namespace korvel {

enum class StatValueType { Int, Float };
ENUM_NAMES(StatValueType, Int, Float)

// The value of a stat: an int or a float. The kinds never mix: 1 is not 1.0f, and adding one to the other throws
// InvalidCastError, as does a cast to the kind that it is not.
class StatValue {
 public:
  StatValue() = default;
  StatValue(int value) : m_IntValue(value) {}
  StatValue(float value) : m_Type(StatValueType::Float), m_IntValue(std::bit_cast<std::int32_t>(value)) {}

  explicit operator int() const;
  explicit operator float() const;

  StatValueType Type() const { return m_Type; }
  // These three take either kind. AsInt truncates and saturates.
  int AsInt() const;
  float AsFloat() const;
  double AsDouble() const;

  bool operator==(const StatValue& other) const;
  bool Equals(const StatValue& other) const { return *this == other; }
  // Both saturate.
  StatValue operator+(StatValue other) const { return Sum(other, 1); }
  StatValue operator-(StatValue other) const { return Sum(other, -1); }

  int Hash() const { return m_IntValue; }
  std::string ToString() const;

  // The stored form: "m_Type" and "m_IntValue", which holds a float's bits.
  engine::DataTree ToDictionary() const;
  void FillFromDictionary(const engine::DataTree& dictionary);

 private:
  float FloatValue() const { return std::bit_cast<float>(m_IntValue); }
  StatValue Sum(StatValue other, int sign) const;
  [[noreturn]] void ThrowCast(std::string_view wanted) const;

  StatValueType m_Type = StatValueType::Int;
  std::int32_t m_IntValue = 0;
};

}  // namespace korvel

// Authored as a plain number: 3 is an Int and 3.0 a Float.
template <>
struct engine::Codec<korvel::StatValue> {
  static void Read(const DataTree& tree, korvel::StatValue& value, const ReadContext&);
  static DataTree Write(const korvel::StatValue& value) { return value.ToDictionary(); }
};
