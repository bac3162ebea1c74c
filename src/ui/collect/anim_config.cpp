/*
 * Spawns pooled units for a collected amount, scatters them with a subclass's motion, then flies
 * each one to the target. The subclasses call the base Collect before they spawn, because it
 * resets the landing count and sets the number in play that their loops read. The end of a scatter
 * tween starts FlyToTarget, and the end of that flight runs Land, which reports the share landed
 * and may bump the target.
 */
#include "ui/collect/anim_config.h"

#include <cmath>

#include "core/pool_system.h"
#include "engine/draw/image.h"
#include "engine/tween/tweens.h"

namespace korvel {

void AnimConfig::OnFirstFrame() {
  if (cachePoint && points.empty()) GeneratePoints();
  targetScale = target->Scale();
}

void AnimConfig::Collect(std::int64_t amount) {
  if (!cachePoint || points.empty()) GeneratePoints();
  count = 0;
  // The smaller value is taken in 64 bits before narrowing: with maxUnit 10, an amount of 3 gives
  // 3 units and 5,000,000,000 gives 10.
  unitsInPlay = static_cast<int>(std::min<std::int64_t>(amount, maxUnit));
}

Node& AnimConfig::CreateUnit() {
  if (unitTemplate) return *PoolSystem::RequireObject(unitTemplate);
  if (!imageTemplate) {
    imageTemplate = Node::Create("Unit", &GetNode());
    imageTemplate->SetActive(false);
    Image& image = imageTemplate->AddComponent<Image>();
    image.mode = ImageMode::Fit;
    image.hitTest = false;
  }
  Image& image = *PoolSystem::RequireObject<Image>(*imageTemplate);
  // Set on every spawn, because the same image template serves whichever icon the current request
  // brought.
  image.sprite = icon;
  image.SetNativeSize();
  return image.GetNode();
}

Node& AnimConfig::SpawnUnit(const Range& scale) {
  Node& unit = CreateUnit();
  unit.SetParent(&GetNode(), Keep::Local);
  unit.SetLocalPosition({});
  unit.SetUniformScale(scale.Random());
  return unit;
}

void AnimConfig::FlyToTarget(Node& unit, float duration) {
  tween::Move(unit, target->Position(), duration).SetEase(Ease::InSine).OwnedBy(this).OnComplete([this, &unit] {
    Land(unit);
  });
}

void AnimConfig::Land(Node& unit) {
  ++count;
  unit.SetActive(false);
  onAnimDone(count, static_cast<float>(count) / static_cast<float>(unitsInPlay));
  if (bumpTarget && target) Bump();
}

void AnimConfig::Bump() const {
  // A landing can interrupt the previous bump halfway, so its tweens are killed and the remembered
  // scale restored before the next one starts.
  tween::Kill(target);
  target->SetScale(targetScale);
  Tween::Sequence(target)
      .Append(tween::Scale(*target, targetScale + bumpValue, bumpDuration).SetEase(bumpEase))
      .Append(tween::Scale(*target, targetScale, bumpDuration).SetEase(bumpEase));
}

void AnimDropConfig::Collect(std::int64_t amount) {
  AnimConfig::Collect(amount);
  const Vec2 origin = GetNode().Position();
  for (int i = 0; i < MaxUnit(); ++i) {
    const float duration = dropDuration.Random();
    const float sideways = Range{-expandX, expandX}.Random();
    Node& unit = SpawnUnit(scale);
    // The padding keeps units out of the middle: with the defaults, a draw of 120 ends 170 to the
    // right and one of -120 ends 170 to the left.
    tween::MoveX(unit, origin.x + sideways + paddingX * glm::sign(sideways), duration).SetEase(Ease::Linear);
    tween::MoveY(unit, origin.y - dropY, duration).SetEase(Ease::OutBounce).OwnedBy(this).OnComplete([this, &unit] {
      FlyToTarget(unit, flyDuration.Random());
    });
  }
}

void AnimExploseConfig::GeneratePoints() {
  constexpr float kFullTurn = 360;
  constexpr float kInnerArea = 0.5f;
  points.clear();
  for (int i = 0; i < maxUnit; ++i) {
    const float degrees = kFullTurn * Chance().Value();
    // The square root spreads the points evenly by area: with radius 100 they lie about 71 to 100
    // from the centre.
    points.push_back(Rotated({radius * std::sqrt(Chance().Float(kInnerArea, 1)), 0}, degrees));
  }
}

void AnimExploseConfig::Collect(std::int64_t amount) {
  AnimConfig::Collect(amount);
  for (int i = 0; i < MaxUnit(); ++i) {
    const float duration = exploseDuration.Random();
    Node& unit = SpawnUnit(scale);
    tween::Move(unit, GetNode().Position() + points.at(i), duration)
        .SetEase(exploseEase)
        .OwnedBy(this)
        .OnComplete([this, &unit] { FlyToTarget(unit, flyDuration.Random()); });
  }
}

}  // namespace korvel
