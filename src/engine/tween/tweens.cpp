/*
 * Builds the ready-made tweens on nodes and looks up the running ones by target. Both and OneAxis
 * pass a Property to To for plain changes from one value to another; FromStart serves swings,
 * paths and jumps, which work out each value from the start value. Either way the start is read
 * when the delay ends, not when the tween is made, so tweens can be chained. The closures hold the
 * node by reference, and the node is also the target, whose end stops the tween.
 */
#include "engine/tween/tweens.h"

#include "engine/tween/tween_runner.h"
#include "engine/world.h"

namespace engine::tween {
namespace {

// Plain function pointers, so that a Property can be a constant and is cheap to copy into
// closures.
struct Property {
  Vec2 (*get)(const Node&);
  void (*set)(Node&, Vec2);
};

template <auto kGet, auto kSet>
constexpr Property kProperty{[](const Node& node) { return (node.*kGet)(); },
                             [](Node& node, Vec2 value) { (node.*kSet)(value); }};

constexpr Property kPosition = kProperty<&Node::Position, &Node::SetPosition>;
constexpr Property kLocal = kProperty<&Node::LocalPosition, &Node::SetLocalPosition>;
constexpr Property kAnchored = kProperty<&Node::AnchoredPosition, &Node::SetAnchoredPosition>;
constexpr Property kScale = kProperty<&Node::Scale, &Node::SetScale>;
constexpr Property kSizeDelta = kProperty<&Node::SizeDelta, &Node::SetSizeDelta>;
// Rounds only what is written. The start is read once, so the rounding does not build up from step
// to step.
constexpr Property kSnappedLocal{kLocal.get, [](Node& node, Vec2 value) { node.SetLocalPosition(glm::round(value)); }};
// The angle travels in x, with y left at 0, so that the Vec2 helpers serve for it too.
constexpr Property kRotation{[](const Node& node) { return Vec2(node.Rotation(), 0); },
                             [](Node& node, Vec2 value) { node.SetRotation(value.x); }};
constexpr int kX = 0;
constexpr int kY = 1;

Tween Both(Node& node, Property property, Vec2 end, float seconds) {
  return To(
      &node, [&node, property] { return property.get(node); },
      [&node, property](Vec2 value) { property.set(node, value); }, end, seconds);
}

Tween OneAxis(Node& node, Property property, int axis, float end, float seconds) {
  // Reads the whole value again at each write and changes one axis, so that a MoveX and a MoveY
  // can run on one node together.
  const auto set = [&node, property, axis](float value) {
    Vec2 whole = property.get(node);
    whole[axis] = value;
    property.set(node, whole);
  };
  return To(&node, [&node, property, axis] { return property.get(node)[axis]; }, set, end, seconds);
}

// Writes `at(start, t)`, with the start value read when the delay ends.
template <class At>
Tween FromStart(Node& node, Property property, float seconds, At at) {
  // Shared by the two closures below: the first fills it when the tween begins, the second reads
  // it at each step.
  auto start = std::make_shared<Vec2>();
  return Tween(
      &node, seconds, [&node, property, start] { *start = property.get(node); },
      [&node, property, start, at](float t) mutable { property.set(node, at(*start, t)); });
}

// Passes through ever smaller offsets, `peak(i)` being the direction and size of the i-th, and ends on none.
template <class Peak>
Tween Swing(Node& node, Property property, float seconds, int vibrato, Peak peak) {
  // The number of pieces between offsets: a vibrato of 10 over 0.5 seconds gives 5. At least 2 are
  // needed for a single peak to fit between the two resting ends.
  const int count = std::max(static_cast<int>(static_cast<float>(vibrato) * seconds), 2);
  std::vector<Vec2> offsets(count + 1);
  // Leaves the first and last offsets at zero, so the swing begins and ends on the start value.
  // With 5 pieces, offsets 1 to 4 have 1, 0.8, 0.6 and 0.4 of their peak.
  for (int i = 0; i + 1 < count; ++i)
    offsets[i + 1] = peak(i) * (1 - static_cast<float>(i) / static_cast<float>(count));
  return FromStart(node, property, seconds,
                   [offsets, count](Vec2 start, float t) {
                     // With 5 pieces, a t of 0.5 gives 2.5, halfway from offset 2 to offset 3. At
                     // 1 the index is held at 4, so the fraction is 1 and the last offset, zero,
                     // is reached. Each piece is eased by itself, which is why the tween as a
                     // whole stays linear.
                     const float position = Clamp01(t) * static_cast<float>(count);
                     const int i = std::min(static_cast<int>(position), count - 1);
                     return start +
                            Lerp(offsets[i], offsets[i + 1], Eased(Ease::InOutSine, position - static_cast<float>(i)));
                   })
      .SetEase(Ease::Linear);
}

Tween Punch(Node& node, Property property, Vec2 punch, float seconds, int vibrato, float elasticity) {
  // Captures by reference, which holds because Swing calls the peak only while it fills the
  // offsets, before it returns. An elasticity of 0.5 makes the odd swings go back half as far.
  return Swing(node, property, seconds, vibrato,
               [&](int i) { return i % 2 == 0 ? punch : -punch * Clamp01(elasticity); });
}

Tween Shake(Node& node, Property property, Vec2 strength, float seconds, int vibrato) {
  // Chance of its own: how things shake must not change the game.
  static const WorldLocal<RandomSource> chance;
  float angle = chance->Float(0, 360);
  // The angle runs on from swing to swing by 120 to 240, so each one points well away from the one
  // before.
  return Swing(node, property, seconds, vibrato,
               [&](int) { return Rotated({1, 0}, angle += chance->Float(120, 240)) * strength; });
}

// The path cut into short straight pieces, each with its distance from the start.
class Route {
 public:
  // Needs at least one point, as it begins with the first. Four points give 48 pieces; more pieces
  // would make both the curve and the pace more even.
  explicit Route(const std::vector<Vec2>& points) {
    const std::size_t pieces = points.size() * 12;
    stops.push_back({points.front(), 0});
    for (std::size_t i = 1; i <= pieces; ++i) {
      const Vec2 point = SplinePoint(points, static_cast<float>(i) / static_cast<float>(pieces));
      stops.push_back({point, stops.back().distance + glm::distance(point, stops.back().point)});
    }
  }

  Vec2 At(float t) const {
    const float distance = Clamp01(t) * stops.back().distance;
    // Finds the first stop strictly farther on, so the division below is never by zero, even where
    // points coincide. With stops at 0, 3 and 5, a t of 0.5 gives 2.5, which lies 2.5 / 3 of the
    // way along the first piece. There is none farther at the very end, or when the whole route
    // has no length.
    const auto next = std::ranges::upper_bound(stops, distance, {}, &Stop::distance);
    if (next == stops.end()) return stops.back().point;
    const Stop& last = *std::prev(next);
    return Lerp(last.point, next->point, (distance - last.distance) / (next->distance - last.distance));
  }

 private:
  struct Stop {
    Vec2 point;
    float distance;
  };
  std::vector<Stop> stops;
};

}  // namespace

Tween After(const Object* owner, float seconds, Tween::Callback callback) {
  return Tween(owner, seconds, nullptr, nullptr).OnComplete(std::move(callback));
}

Tween Move(Node& node, Vec2 position, float seconds) { return Both(node, kPosition, position, seconds); }
Tween MoveX(Node& node, float x, float seconds) { return OneAxis(node, kPosition, kX, x, seconds); }
Tween MoveY(Node& node, float y, float seconds) { return OneAxis(node, kPosition, kY, y, seconds); }
Tween LocalMove(Node& node, Vec2 position, float seconds, bool snap) {
  return Both(node, snap ? kSnappedLocal : kLocal, position, seconds);
}
Tween AnchoredMove(Node& node, Vec2 position, float seconds) { return Both(node, kAnchored, position, seconds); }
Tween AnchoredMoveY(Node& node, float y, float seconds) { return OneAxis(node, kAnchored, kY, y, seconds); }
Tween Scale(Node& node, Vec2 scale, float seconds) { return Both(node, kScale, scale, seconds); }
Tween Scale(Node& node, float scale, float seconds) { return Scale(node, Vec2(scale), seconds); }
Tween ScaleX(Node& node, float scale, float seconds) { return OneAxis(node, kScale, kX, scale, seconds); }
Tween ScaleY(Node& node, float scale, float seconds) { return OneAxis(node, kScale, kY, scale, seconds); }
Tween Rotate(Node& node, float degrees, float seconds) { return Both(node, kRotation, {degrees, 0}, seconds); }
Tween SizeDelta(Node& node, Vec2 size, float seconds) { return Both(node, kSizeDelta, size, seconds); }

Tween Path(Node& node, std::vector<Vec2> points, float seconds) {
  return FromStart(node, kPosition, seconds,
                   [points = std::move(points), route = std::optional<Route>()](Vec2 start, float t) mutable {
                     // Built at the first step, since the start is not known before, and kept for
                     // the later ones. Putting the start in front, unless it is there already,
                     // also makes sure that Route gets a point.
                     if (!route) {
                       if (points.empty() || points.front() != start) points.insert(points.begin(), start);
                       route.emplace(points);
                     }
                     return route->At(t);
                   });
}

Tween Jump(Node& node, Vec2 position, float height, int jumps, float seconds) {
  return FromStart(node, kPosition, seconds,
                   [=](Vec2 start, float t) {
                     // Each jump is a parabola that peaks at phase 0.5, where 4 * 0.5 * 0.5 is 1
                     // and the full height is added. With two jumps that is at t 0.25 and 0.75. At
                     // t 1 the phase is 0, so the node lands on the position itself.
                     const float phase = glm::fract(t * static_cast<float>(std::max(jumps, 1)));
                     return Lerp(start, position, t) + Vec2(0, 4 * height * phase * (1 - phase));
                   })
      .SetEase(Ease::Linear);
}

Tween PunchScale(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kScale, punch, seconds, vibrato, elasticity);
}
Tween PunchPosition(Node& node, Vec2 punch, float seconds, int vibrato, float elasticity) {
  return Punch(node, kAnchored, punch, seconds, vibrato, elasticity);
}
Tween ShakePosition(Node& node, Vec2 strength, float seconds, int vibrato) {
  return Shake(node, kAnchored, strength, seconds, vibrato);
}

void Kill(const Object* target) {
  // Only marks them, without running onComplete; the runner drops them in its next Advance.
  for (const auto& tween : World::Current().GetTweens().Of(target)) tween->killed = true;
}

void Complete(const Object* target) {
  // Runs the callbacks still due, onComplete among them, before this returns. A tween that loops
  // for ever has no end to reach and goes on.
  for (const auto& tween : World::Current().GetTweens().Of(target)) tween->Seek(tween->Length());
}

bool IsTweening(const Object* target) {
  // Paused tweens do not count here, though Kill and Complete reach them.
  return std::ranges::any_of(World::Current().GetTweens().Of(target),
                             [](const auto& tween) { return !tween->completed && !tween->paused; });
}

}  // namespace engine::tween
