/*
 * Pops the options panel in over a card and hands its two buttons on to CollectionManager. The
 * troop card inside must be filled before Upgrade is clicked, because the click reads the troop
 * and level from it.
 */
#include "game/screens/collection/ui_card_options.h"

#include "engine/tween/tweens.h"
#include "game/model/sound/sound_manager.h"

namespace brontel {

namespace {

constexpr float kPopStepSeconds = 0.1f;
constexpr float kPopScale = 1.1f;

}  // namespace

void UICardOptions::OnAttached() {
  upgradeButton->onClick.Add(this, &UICardOptions::ShowUpgradeTroopUI);
  equipButton->onClick.Add(this, [] { CollectionManager::Ins()->SelectEquipTroop(); });
}

Task<> UICardOptions::Show() {
  SoundManager::Ins()->PlayTouchSound();
  GetNode().SetActive(true);
  // A pop that still runs would fight the new one over the scale.
  tween::Kill(optionsLayoutRect);
  optionsLayoutRect->SetUniformScale(0);
  // Grows to 1.1 and settles at 1, 0.2 seconds in all.
  Tween::Sequence(optionsLayoutRect)
      .Append(tween::Scale(*optionsLayoutRect, kPopScale, kPopStepSeconds))
      .Append(tween::Scale(*optionsLayoutRect, 1, kPopStepSeconds));
  // By then it is laid out around the buttons that it has.
  co_await NextFrame();
}

void UICardOptions::ResetLayoutRect() {
  GetNode().SetAnchors({0, 0}, {1, 1});
  GetNode().SetOffsets({}, {});
}

void UICardOptions::ShowUpgradeTroopUI() {
  Hide();
  CollectionManager::Ins()->TriggerShowUpgradeTroop(*uiTroopCard->GetTroopConfig(), uiTroopCard->GetTroopLevel());
}

}  // namespace brontel
