#pragma once

#include <string>

#include "engine/data/codec.h"

namespace korvel {

// Two bounds, both included, in no enforced order. Authored as [min, max], as one number for both, or by name.
struct Range {
  static Range By(float min, float max) { return {min, max}; }

  float Length() const { return max - min; }
  float Random() const;
  // A rounded Random(), so each end is half as likely as an inner value. Equal bounds take no draw.
  int RandomInt() const;
  bool InRange(float value) const { return min <= value && value <= max; }
  // Puts the bounds in order.
  void Validate();
  // The length of the overlap.
  float IntersectValue(const Range& range) const;
  // Both are clamped to the range.
  float Lerp(float t) const;
  float InverLerp(float value) const;
  std::string ToString() const;
  bool operator==(const Range&) const = default;

  float min = 0;
  float max = 0;

  FIELDS(Range, (), min, max)
};

}  // namespace korvel

template <>
struct engine::Codec<korvel::Range> {
  static void Read(const DataTree& tree, korvel::Range& range, const ReadContext& context);
  static DataTree Write(const korvel::Range& range);
};
