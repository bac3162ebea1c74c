/*
 * Passes every change of hearts through SetHp, which raises onHeartChanged even when the total
 * stays the same.
 */
#include "game/battle/match/player.h"

namespace brontel {

void Player::SetHp(int hearts) {
  totalHp = hearts;
  onHeartChanged({hearts, playerId});
}

void Player::CheckBattleRoundEnd(BattleRoundEndEventArgs args) {
  if (args.lastLoserId == playerId) SetHp(totalHp - 1);
}

// With an empty hand a negative index stays at -1, and at() throws.
const CardConfig& Player::GetCardFromHand(int index) const { return *hand.at(index < 0 ? HandSize() - 1 : index); }

}  // namespace brontel
