/*
 * Implements a tagged 32-bit value: `m_Type` decides whether `m_IntValue` is read as an int or as
 * the bits of a float. The explicit casts are strict, while the As readers convert between the
 * kinds. Sum() relies on the strict casts to reject mixed operands. The stored form keeps the raw
 * bits, and the codec takes plain numbers as well.
 */
#include "content/properties/stat_value.h"

#include "core/math_ext.h"
#include "core/prelude.h"
#include "core/text/composite_format.h"

namespace korvel {

StatValue::operator int() const {
  if (m_Type != StatValueType::Int) ThrowCast("an integer");
  return m_IntValue;
}

StatValue::operator float() const {
  if (m_Type != StatValueType::Float) ThrowCast("a float");
  return FloatValue();
}

int StatValue::AsInt() const {
  if (m_Type == StatValueType::Int) return m_IntValue;
  if (m_Type != StatValueType::Float) ThrowCast("a integer");
  return MathExt::Saturate<int>(FloatValue());
}

float StatValue::AsFloat() const {
  return m_Type == StatValueType::Int ? static_cast<float>(m_IntValue) : static_cast<float>(*this);
}

double StatValue::AsDouble() const {
  if (m_Type == StatValueType::Int) return m_IntValue;
  if (m_Type != StatValueType::Float) ThrowCast("a double");
  return FloatValue();
}

bool StatValue::operator==(const StatValue& other) const {
  if (m_Type != other.m_Type) return false;
  // Floats are compared as numbers, not as bits, so 0.0f equals -0.0f and a NaN equals nothing.
  return m_Type == StatValueType::Float ? FloatValue() == other.FloatValue() : m_IntValue == other.m_IntValue;
}

StatValue StatValue::Sum(StatValue other, int sign) const {
  if (m_Type == StatValueType::Float) {
    return MathExt::Saturate<float>(FloatValue() + sign * static_cast<double>(static_cast<float>(other)));
  }
  // The sum is made in double, so it can pass the int range before it is clamped: 2147483647 + 1
  // stays 2147483647.
  return MathExt::Saturate<int>(static_cast<int>(*this) + sign * static_cast<double>(static_cast<int>(other)));
}

std::string StatValue::ToString() const {
  if (m_Type == StatValueType::Int) return ToText(m_IntValue);
  return m_Type == StatValueType::Float ? ToText(FloatValue()) : "";
}

DataTree StatValue::ToDictionary() const {
  return DataTree::MakeMap({{"m_Type", ToTree(m_Type)}, {"m_IntValue", m_IntValue}});
}

// Resets to Int 0 first, so a field that ReadInto leaves alone does not keep its old value.
void StatValue::FillFromDictionary(const DataTree& dictionary) {
  *this = 0;
  ReadInto(dictionary["m_Type"], m_Type);
  ReadInto(dictionary["m_IntValue"], m_IntValue);
}

void StatValue::ThrowCast(std::string_view wanted) const {
  throw InvalidCastError(fmt::format("Cannot cast this StatValue instance into {}, because it contains a {} value.",
                                     wanted, EnumName(m_Type)));
}

}  // namespace korvel

void engine::Codec<korvel::StatValue>::Read(const DataTree& tree, korvel::StatValue& value, const ReadContext&) {
  if (tree.IsMap()) {
    value.FillFromDictionary(tree);
  } else if (tree.IsInt()) {
    value = tree.AsInt();
  } else if (!tree.IsNull()) {
    // A null never gets here and leaves `value` as it was; whatever is neither map, int nor null
    // is read as a float.
    value = tree.AsFloat();
  }
}
