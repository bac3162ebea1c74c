#pragma once

#include <boost/mp11/algorithm.hpp>
#include <type_traits>

namespace korvel::TypeExt {

// Integers, reals and enumerations; not bool or characters.
template <class T>
constexpr bool IsNumericType() {
  using Others = boost::mp11::mp_list<bool, char, wchar_t, char8_t, char16_t, char32_t>;
  return std::is_enum_v<T> ||
         (std::is_arithmetic_v<T> && !boost::mp11::mp_contains<Others, std::remove_cv_t<T>>::value);
}

}  // namespace korvel::TypeExt
