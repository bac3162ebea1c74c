/*
 * Draws from, measures and interpolates between two bounds, and converts them from and to authored
 * data.
 */
#include "core/range.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/prelude.h"
#include "core/text/string_ext.h"

namespace korvel {

float Range::Random() const { return Chance().Float(min, max); }

// lrint rounds halves to the even neighbour.
int Range::RandomInt() const { return static_cast<int>(std::lrint(min == max ? min : Random())); }

void Range::Validate() {
  if (min > max) std::swap(min, max);
}

float Range::IntersectValue(const Range& range) const {
  // (0, 5) and (3, 9) give 5 - 3 = 2. Ranges that do not meet give a negative difference, hence
  // the 0.
  return std::max(0.0f, std::min(max, range.max) - std::max(min, range.min));
}

// Qualified, because the member Lerp hides the engine's.
float Range::Lerp(float t) const { return engine::Lerp(min, max, Clamp01(t)); }

// Crossed bounds work too: from 10 to 0, the value 5 gives -5 / -10 = 0.5.
float Range::InverLerp(float value) const { return min == max ? 0 : Clamp01((value - min) / Length()); }

std::string Range::ToString() const { return StringExt::Format("({0}, {1})", min, max); }

}  // namespace korvel

void engine::Codec<korvel::Range>::Read(const DataTree& tree, korvel::Range& range, const ReadContext& context) {
  if (tree.IsMap() || tree.IsNull()) return detail::FieldsOf<korvel::Range>().Read(tree, &range, context);
  // Read as a Vec2, whose x becomes min and y becomes max.
  const auto bounds = FromTree<Vec2>(tree);
  range = {bounds.x, bounds.y};
}

engine::DataTree engine::Codec<korvel::Range>::Write(const korvel::Range& range) {
  return detail::FieldsOf<korvel::Range>().Write(&range);
}
