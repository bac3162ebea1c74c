#pragma once

#include <array>
#include <string>

#include "content/base/base_data.h"
#include "core/prelude.h"
#include "game/model/config/troop_class.h"

namespace brontel {

// One card of a troop class.
struct CardConfig : BaseData {
  // Recorded matches hold these numbers.
  enum class CardType { PLUS, AGGRESSIVEPLUS, MULTIPLY, UPGRADE, MERGE };
  NESTED_ENUM_NAMES(CardType, PLUS, AGGRESSIVEPLUS, MULTIPLY, UPGRADE, MERGE)

  // The cards whose weight in the opponent's pool follows the hearts.
  static constexpr std::array powerfulCardTypeList = {CardType::MULTIPLY, CardType::UPGRADE};

  // How many troops of a level a MERGE makes into one of the next.
  static constexpr int MergeSize(int troopLevel) { return troopLevel == 1 ? 3 : 2; }

  std::string cardName;
  // Its weight in a deal, at first.
  float ratio = 0;
  // How often it can be picked in a match.
  int quantity = 0;
  CardType type = CardType::PLUS;
  // How many troops a PLUS or an AGGRESSIVEPLUS adds.
  int coefficient = 0;
  TroopClass troopClass = TroopClass::KNIGHT;
  int troopLevel = 0;
  Template template_;

  FIELDS(CardConfig, (BaseData), cardName, ratio, quantity, type, coefficient, troopClass, troopLevel, template_)
};

}  // namespace brontel
