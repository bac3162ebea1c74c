#pragma once

#include "game/battle/troops/troop_animation.h"

namespace engine {
class Skeleton;
}

namespace brontel {

// On a troop's visual child. It times what happens during the troop's clips, by the configuration and not by the
// bones. That timing goes on when the troop's own routines are stopped, and even when its node is hidden.
class TroopAnimationController : public Component {
 public:
  static constexpr float kFlashSeconds = 0.3f;

  void OnAttached() override;
  void OnLateFrame() override;

  void HandleAnimation(const TroopsConfig::TroopAnimationConfig& config, float duration, Utils::Half half);
  // What was still to happen during the current clip does not.
  void StopTiming();
  void Flash(float seconds = kFlashSeconds);
  // Where the troop counts as standing, for the order of drawing.
  Vec2 PivotPosition() const { return pivot->Position(); }

  Event<> onTeleportOut;
  Event<> onTeleportIn;

 private:
  Task<> AttackRoutine(float duration, float firstShare, float secondShare);
  Task<> DeathRoutine(float duration, float splitShare);
  Task<> TeleportRoutine(float duration, Utils::Half half);
  Task<> SpecialMoveRoutine(float duration, float eventShare, Utils::Half half);
  Task<> LevelUpRoutine(float duration);
  Task<> Deactivate();

  void OnClipEvent(const std::string& name);
  void StartAttack() const;
  void DoAttack();
  void DoSplit();
  void DoExplode();
  void DoSpawn();
  void TeleportOut();
  void TeleportIn();
  void DisappearToGround() const;
  void AppearFromGround();
  void ResetBusyAnimation();
  void ShowDeathEffect() const;

  Ref<Skeleton> meshRenderer;
  Ref<Skeleton> hitSparks;
  Ref<Node> pivot;
  Ref<Troop> troop;
  Task<> animRoutine;
  bool splitOnDeath = false;

  FIELDS(TroopAnimationController, (Component), meshRenderer, hitSparks, pivot)
};

}  // namespace brontel
