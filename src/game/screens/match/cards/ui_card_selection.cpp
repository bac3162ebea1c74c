/*
 * Switches the card popup on for a deal and off after a pick. ShowPopup puts the bonus strip and
 * the advert slot back to hidden before it starts what this deal needs, and HidePopup waits for
 * the extras that are still leaving before it switches the node off.
 */
#include "game/screens/match/cards/ui_card_selection.h"

#include "engine/tween/tweens.h"
#include "game/battle/match/gameplay_manager.h"
#include "game/model/config/game_config.h"
#include "game/screens/vip/native_ads_slot.h"

namespace brontel {
namespace {

constexpr float kTutorialDelay = 1;
constexpr float kLeaveSeconds = 0.5f;

}  // namespace

void UICardSelection::ShowPopup() {
  playerBonusText->SetEnabled(false);
  bonusBackgroundRect->SetScale({1, 0});
  GetNode().SetActive(true);
  nativeAds->SetActive(false);

  // Each card of a deal starts the hint's delay afresh, so the earlier wait must not run on beside
  // the new one.
  StopAllRoutines();
  if (GameplayManager::Ins()->IsFirstCardRoundInGame()) ShowTutorial();
  if (GameConfig::Ins()->ActiveAdsCardSelectionPopup) RevealNativeAdsSlot(*this, nativeAds);
}

Routine UICardSelection::ShowTutorial() {
  co_await Seconds(kTutorialDelay);
  uiTutorial->ShowTutorial();
  isTutorial = true;
}

Task<> UICardSelection::HidePopup() {
  if (std::exchange(isTutorial, false)) {
    uiTutorial->HideTutorial();
    co_await RealSeconds(kLeaveSeconds);
  }
  // A height above 0 means that the bonus strip is open or still closing, and closing takes just
  // this long.
  if (bonusBackgroundRect->Scale().y > 0) co_await RealSeconds(kLeaveSeconds);
  tween::Kill(bonusBackgroundRect);
  GetNode().SetActive(false);
}

void UICardSelection::SetActiveBonusText(bool isActive) {
  playerBonusText->SetEnabled(isActive);
  tween::Kill(bonusBackgroundRect);
  tween::ScaleY(*bonusBackgroundRect, isActive ? 1 : 0, kLeaveSeconds).SetEase(isActive ? Ease::OutBack : Ease::InBack);
}

std::vector<Ref<Card>> UICardSelection::GetDisplayedCards() const {
  std::vector<Ref<Card>> cards;
  for (const Ref<UICardIngame>& slot : uiCardIngames) cards.push_back(slot->GetCard());
  return cards;
}

}  // namespace brontel
