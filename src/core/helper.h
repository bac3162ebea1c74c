#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/geometry.h"

namespace korvel::Helper {

// "02:03", "01:02:03" or "1d 02:03:04".
std::string ToHourFormat(double seconds);

// The rotation, in degrees, that makes an object's up axis point from `end` towards `start`.
float Rotate2D(engine::Vec2 start, engine::Vec2 end);

// 64 upper-case hexadecimal digits.
std::string GenerateSHA256(std::string_view name);

// The words of the xorshift generator. The first draw seeds them, whatever they held.
struct XorshiftWords {
  int32_t Randx = 0;
  int32_t Randy = 0;
  int32_t Randz = 0;
  int32_t Randw = 0;
};
XorshiftWords& RandomWords();
int32_t GetARandomNumber();

}  // namespace korvel::Helper
