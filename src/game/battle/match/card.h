#pragma once

#include "core/prelude.h"

namespace brontel {

// On the view of a dealt card: tells its animations what happens to it.
class Card : public Component {
 public:
  void SelectCard() { OnCardSelected(); }
  void ShowCard() { OnCardShowed(); }
  void RemoveCard() { OnCardRemoved(); }

  Event<> OnCardSelected;
  Event<> OnCardShowed;
  Event<> OnCardRemoved;

  FIELDS(Card, (Component))
};

}  // namespace brontel
