#pragma once

#include <array>

namespace brontel {

// A side's number is also its player's id. The user is blue and stands in the lower half of the field.
inline constexpr int kUserSide = 0;
inline constexpr int kOpponentSide = 1;
inline constexpr int kNoSide = -1;
inline constexpr std::array kSides = {kUserSide, kOpponentSide};

constexpr int OtherSide(int side) { return 1 - side; }
// Along y.
constexpr float ForwardOf(int side) { return side == kUserSide ? 1 : -1; }

}  // namespace brontel
