/*
 * Writes a name or an icon to the plate of the side that the index selects, looking icons up by id
 * in the game config.
 */
#include "game/screens/match/player_plates.h"

#include "game/model/config/game_config.h"

namespace brontel {

void PlayerPlates::SetPlayerName(const std::string& name, int index) const {
  (index == 0 ? playerName : opponentName)->SetText(name);
}

void PlayerPlates::SetPlayerIcon(int iconId, int index) const {
  (index == 0 ? playerIcon : opponentIcon)->sprite = GameConfig::Ins()->GetIconSprite(iconId);
}

}  // namespace brontel
