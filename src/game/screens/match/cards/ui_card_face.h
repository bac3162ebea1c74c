#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/prelude.h"
#include "engine/draw/image.h"
#include "engine/draw/label.h"
#include "game/model/config/card_config.h"

namespace brontel {

// Says on a card's view, in picture, number and words, what the card does.
class UICardFace : public Component {
 public:
  // Both terms may use the parameters count, level and next.
  struct Look {
    Sprite tile;
    std::string signTerm;
    std::string effectTerm;

    FIELDS(Look, (), tile, signTerm, effectTerm)
  };

  void SetCard(const CardConfig& card) const;

 private:
  std::map<CardConfig::CardType, Look> looks;
  Ref<Image> tile;
  Ref<Image> portrait;
  Ref<Label> name;
  Ref<Label> sign;
  Ref<Label> effect;
  // As many show as the troops' level after the pick.
  std::vector<Ref<Node>> stars;

  FIELDS(UICardFace, (Component), looks, tile, portrait, name, sign, effect, stars)
};

}  // namespace brontel
