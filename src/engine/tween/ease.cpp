/*
 * Turns linear progress into eased progress. Only the In form of each shape has a formula; Eased
 * derives Out and InOut by mirroring it, and finds the form by arithmetic on the enum's order.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

float BounceOut(float t) {
  // A parabola with its lowest point at top / 2.75. Neighbouring arcs meet at 1: at t = 1 / 2.75
  // the first gives 1, and the second 0.25 + 0.75.
  const auto arc = [t](float top, float height) { return 7.5625f * (t - top / 2.75f) * (t - top / 2.75f) + height; };
  if (t < 1 / 2.75f) return arc(0, 0);
  if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
  if (t < 2.5f / 2.75f) return arc(2.25f, 0.9375f);
  return arc(2.625f, 0.984375f);
}

float EaseIn(Ease shape, float t) {
  constexpr float kOvershoot = 1.70158f;
  switch (shape) {
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::InQuad:
      return t * t;
    case Ease::InCubic:
      return t * t * t;
    case Ease::InQuart:
      return t * t * t * t;
    case Ease::InQuint:
      return t * t * t * t * t;
    case Ease::InExpo:
      return std::exp2(10 * (t - 1));
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::InElastic:
      return -std::exp2(10 * (t - 1)) * std::sin((t * 10 - 10.75f) * 2 * kPi / 3);
    case Ease::InBack:
      // Dips below 0 first: at t = 0.5 it is about -0.088.
      return t * t * ((kOvershoot + 1) * t - kOvershoot);
    default:
      // InBounce, but also any shape without a case of its own.
      return 1 - BounceOut(1 - t);
  }
}

}  // namespace

float Eased(Ease ease, float t) {
  // Some formulas miss the ends, such as InExpo with 2^-10 at 0, so both are fixed here.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  if (ease == Ease::Linear) return t;
  // OutCubic is 8, which gives variant 1 and shape 7, InCubic. Linear has to be gone by now, as it
  // does not fit the groups of three.
  const int variant = (static_cast<int>(ease) - 1) % 3;
  const auto shape = static_cast<Ease>(static_cast<int>(ease) - variant);
  if (variant == 0) return EaseIn(shape, t);
  if (variant == 1) return 1 - EaseIn(shape, 1 - t);
  // With InCubic, 0.25 gives 0.125 / 2 = 0.0625, and 0.75 mirrors it to 0.9375.
  return t < 0.5f ? EaseIn(shape, 2 * t) / 2 : 1 - EaseIn(shape, 2 - 2 * t) / 2;
}

}  // namespace engine
