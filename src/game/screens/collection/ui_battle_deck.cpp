/*
 * Animates the deck's row and an arrow between the start and end events of equip mode. Both
 * animations loop forever, so EndEquipTroopCard has to kill them and put the nodes back.
 */
#include "game/screens/collection/ui_battle_deck.h"

#include "engine/tween/tweens.h"
#include "game/model/collection/collection_manager.h"

namespace brontel {

void UIBattleDeck::OnAttached() {
  upArrow->SetActive(false);
  // Taken before any animation moves the arrow, as the place to return to.
  originPosition = upArrow->AnchoredPosition();
}

void UIBattleDeck::OnEnabled() {
  CollectionManager::Ins()->OnStartEquipTroopCard.Add(this, &UIBattleDeck::StartEquipTroopCard);
  CollectionManager::Ins()->OnEndEquipTroopCard.Add(this, &UIBattleDeck::EndEquipTroopCard);
}

void UIBattleDeck::OnDisabled() {
  if (const auto collection = CollectionManager::Ins()) {
    collection->OnStartEquipTroopCard.RemoveAllOf(this);
    collection->OnEndEquipTroopCard.RemoveAllOf(this);
  }
}

void UIBattleDeck::StartEquipTroopCard() {
  // Clears a wiggle that still runs, so that repeated starts do not stack.
  EndEquipTroopCard();
  const Tween wiggle = Tween::Sequence(cardLayoutRect);
  // One loop swings to one side, back, to the other side and back, so it lasts four times the
  // duration.
  for (const float angle : {rotateAngle, -rotateAngle}) {
    wiggle.Append(tween::Rotate(*cardLayoutRect, angle, duration).SetEase(Ease::OutSine));
    wiggle.Append(tween::Rotate(*cardLayoutRect, 0, duration).SetEase(Ease::InSine));
  }
  wiggle.SetLoops(kLoopForever);
  upArrow->SetActive(true);
  tween::AnchoredMoveY(*upArrow, originPosition.y + moveAmount, duration)
      .SetEase(Ease::InOutSine)
      .SetLoops(kLoopForever, LoopType::Yoyo);
}

void UIBattleDeck::EndEquipTroopCard() {
  // Killed before the reset, or a running tween would overwrite it.
  tween::Kill(cardLayoutRect);
  tween::Kill(upArrow);
  cardLayoutRect->SetRotation(0);
  upArrow->SetAnchoredPosition(originPosition);
  upArrow->SetActive(false);
}

}  // namespace brontel
