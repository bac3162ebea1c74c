#include "game/screens/match/cards/ui_card_ingame.h"

#include "core/pool_system.h"
#include "engine/input/pointer.h"
#include "game/model/sound/sound_manager.h"
#include "game/screens/match/cards/ui_card_face.h"

namespace brontel {

void UICardIngame::SetCard(const CardConfig& config) {
  if (card) {
    card->GetNode().SetActive(true);
    PoolSystem::ReturnObject(*card);
  }
  card = PoolSystem::RequireObject<Card>(config.template_);
  Node& view = card->GetNode();
  // The pool keeps what the view looked like in the world, which a scaled slot would pass on to the next deal.
  view.SetParent(&GetNode(), Keep::Local);
  view.SetLocalPosition({});
  view.SetUniformScale(1);
  view.Get<UICardFace>()->SetCard(config);
}

void UICardIngame::ShowCard() const {
  Pointer::ClearSelection();
  card->ShowCard();
  SoundManager::Ins()->PlaySound(SoundManager::Ins()->CardDrawSound);
}

void UICardIngame::SelectCard() const {
  if (card) card->SelectCard();
  SoundManager::Ins()->PlayCardSelectSound();
  SetButtonInteractable(false);
}

void UICardIngame::RemoveCard() const {
  if (card) card->RemoveCard();
  SoundManager::Ins()->PlaySound(SoundManager::Ins()->CardDisappearSound);
  SetButtonInteractable(false);
}

}  // namespace brontel
