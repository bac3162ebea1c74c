/*
 * Fills a card's view from its config: the type chooses the tile and the wording, while the troop
 * class and the level after the pick choose the portrait.
 */
#include "game/screens/match/cards/ui_card_face.h"

#include <cctype>

#include "game/model/config/game_config.h"

namespace brontel {
namespace {

Sprite PortraitOf(TroopClass troopClass, int level) {
  std::string name = EnumName(troopClass);
  for (char& letter : name) letter = static_cast<char>(std::tolower(letter));
  return Sprite::Load(fmt::format("portraits/{}#lv{}", name, level));
}

}  // namespace

void UICardFace::SetCard(const CardConfig& card) const {
  using enum CardConfig::CardType;
  // Each card type in use needs a look, since at() throws for a missing one.
  const Look& look = looks.at(card.type);
  // A merge of level 2 troops shows the portrait and three stars of level 3; types other than
  // these two keep the level.
  const int resultLevel = card.troopLevel + (card.type == UPGRADE || card.type == MERGE ? 1 : 0);
  tile->sprite = look.tile;
  portrait->sprite = PortraitOf(card.troopClass, resultLevel);
  name->SetTerm(GameConfig::Ins()->GetTroopName(card.troopClass));
  for (int level = 1; const Ref<Node>& star : stars) star->SetActive(level++ <= resultLevel);

  sign->SetTerm(look.signTerm);
  effect->SetTerm(look.effectTerm);
  const int count = card.type == MERGE ? CardConfig::MergeSize(card.troopLevel) : card.coefficient;
  for (const Ref<Label>& label : {sign, effect}) {
    label->SetParameter("count", std::to_string(count));
    label->SetParameter("level", std::to_string(card.troopLevel));
    label->SetParameter("next", std::to_string(resultLevel));
  }
}

}  // namespace brontel
