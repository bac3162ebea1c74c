#include "engine/skeleton/skeleton.h"
#include "engine/tween/tweens.h"
#include "game/battle/field/battle_math.h"
#include "game/battle/troops/troop.h"
#include "game/battle/troops/troop_animation.h"
#include "game/battle/troops/troop_animation_controller.h"

namespace brontel {
namespace {

constexpr float kFlipSeconds = 0.02f;
constexpr float kGrowSeconds = 1;
constexpr float kGlideSeconds = 1;
constexpr float kShadowAlpha = 0.5333f;

// Lower on the screen is in front; within a row, further left is.
int SortingOrderAt(Vec2 pivot) { return 25000 - static_cast<int>((pivot.y + 70) * 140 + std::abs(pivot.x + 15) * 40); }

}  // namespace

void Troop::FlipX() {
  tween::Kill(&GetNode());
  EndGlide();
  scaleX = -scaleX;
  // Both axes: what was killed may have been the end of its popping into view.
  tween::Scale(GetNode(), {scaleX, scaleY}, kFlipSeconds).SetEase(Ease::InOutSine);
}

void Troop::StandWithScale(Vec2 scale) {
  tween::Kill(&GetNode());
  EndGlide();
  scaleX = std::copysign(scaleX, scale.x);
  GetNode().SetScale(scale);
}

void Troop::HideCollider() { tween::Scale(GetNode(), 0, kGrowSeconds).SetEase(Ease::InOutSine); }

void Troop::ShowCollider() { tween::Scale(GetNode(), {scaleX, scaleY}, kGrowSeconds); }

void Troop::ShowShadow() { shadowSpriteRenderer->color.a = kShadowAlpha; }

void Troop::HideShadow() { shadowSpriteRenderer->color.a = 0; }

void Troop::ShowTagAlongs() const {
  for (const Ref<Node>& carried : tagAlongs) carried->SetActive(true);
}

void Troop::SetVisible(bool visible) {
  skeletonAnimation->SetEnabled(visible);
  shadowSpriteRenderer->SetEnabled(visible);
}

void Troop::GlideTo(Vec2 slot) {
  revivedAnimation = false;
  position = slot;
  SetVisible(true);
  ShowShadow();
  PreHandleSortingOrder(slot, false);
  Utils::PlayRestPose(*this);
  // The glide overrides every push, so contacts would only cost time: a great deal, where a full row stacks troops.
  isGliding = true;
  circleCollider2D->SetEnabled(false);
  tween::Move(GetNode(), slot, kGlideSeconds).SetEase(Ease::OutSine).OnComplete([this] {
    EndGlide();
    ShowCollider();
    HandleSortingOrder(animationController->PivotPosition(), true);
  });
}

void Troop::EndGlide() {
  if (std::exchange(isGliding, false)) circleCollider2D->SetEnabled(!isDead);
}

void Troop::PreHandleSortingOrder(Vec2 place, bool forceUpdate) {
  HandleSortingOrder(place + sortingOrderPivotOffset, forceUpdate);
}

void Troop::HandleSortingOrder(Vec2 pivot, bool forceUpdate) {
  const int order = SortingOrderAt(pivot);
  if (!forceUpdate && (order == lastOrder || isDead)) return;
  skeletonAnimation->sortingOrder = lastOrder = order;
  if (tagAlongMeshRenderers.empty()) return;
  tagAlongMeshRenderers.at(0)->sortingOrder = order - Utils::DecorChance().Int(1, 4);
  tagAlongMeshRenderers.at(1)->sortingOrder = order + Utils::DecorChance().Int(1, 4);
}

}  // namespace brontel
