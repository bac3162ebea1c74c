/*
 * Places a marker from the object pool at each removed troop's position and plays its short life
 * there. The marker grows, then fades, while it moves by moveAmount, and it deactivates its own
 * node at the end.
 */
#include "game/screens/match/hud/ui_bonus_survivor.h"

#include "core/pool_system.h"
#include "engine/tween/tweens.h"
#include "game/battle/match/match_manager.h"

namespace brontel {

// With a duration of 1, it grows from 0 to 0.5, fades from 0.5 to 1 and rises through both. Alpha
// and scale are reset first, because a reused marker would still be faded out.
void UIBonusSurvivor::Show() const {
  canvasGroup->alpha = 1;
  rectransform->SetUniformScale(0);
  Tween::Sequence(this)
      .Append(tween::Scale(*rectransform, targetScale, duration / 2).SetEase(Ease::OutBack))
      .Append(tween::Field(*canvasGroup, canvasGroup->alpha, 0, duration / 2))
      .Insert(0, tween::AnchoredMoveY(*rectransform, rectransform->AnchoredPosition().y + moveAmount, duration)
                     .SetEase(Ease::InOutSine))
      .OnComplete([this] { GetNode().SetActive(false); });
}

void UISpawnBonusSurvivors::OnEnabled() {
  MatchManager::Ins()->OnTroopRemoved.Add(this, [this](const auto& troop) { SpawnUIBonusSurvivor(troop.position); });
}

void UISpawnBonusSurvivors::OnDisabled() {
  if (const auto match = MatchManager::Ins()) match->OnTroopRemoved.RemoveAllOf(this);
}

void UISpawnBonusSurvivors::SpawnUIBonusSurvivor(Vec2 position) const {
  const auto marker = PoolSystem::RequireObject<UIBonusSurvivor>(template_);
  // The position must be set before Show, which measures the rise from where the marker then
  // stands.
  marker->GetNode().SetPosition(position);
  marker->Show();
}

}  // namespace brontel
