/*
 * Declares the arrow, which watches a currency as an observer and its card through an event, and
 * sends both to the same update.
 */
#pragma once

#include "content/typed_ids.h"
#include "core/observer.h"
#include "game/screens/collection/ui_troop_card.h"

namespace brontel {

// Bobs on a card while the user can pay for its next level.
class UIUpgradeableArrow : public Component, public IObserver {
 public:
  // Taken before the first bob. Read later, it could catch the node in mid-movement, and Hide
  // would restore the wrong place.
  void OnAttached() override { originalPosition = GetNode().AnchoredPosition(); }
  void OnEnabled() override;
  void OnDisabled() override;
  void OnNotify(IObservable&, const Scopes&) override { UpdateUI(); }

 private:
  void ChangeTroopLevelAction() { UpdateUI(); }
  void UpdateUI();
  void Show();
  void Hide();

  CurrencyId currencyId;
  Ref<Image> image;
  Ref<UITroopCard> uiTroopCard;
  float moveAmount = 0;
  float duration = 1;

  Vec2 originalPosition;
  // Tells Show that the bob is running already.
  bool isShowing = false;

  FIELDS(UIUpgradeableArrow, (Component), currencyId, image, uiTroopCard, moveAmount, duration)
};

}  // namespace brontel
