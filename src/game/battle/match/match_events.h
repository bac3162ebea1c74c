#pragma once

#include <memory>
#include <vector>

#include "core/prelude.h"
#include "game/battle/sides.h"

// What the events of a match carry.
namespace brontel {

class Player;
struct CardConfig;

struct MatchStartEventArgs {
  std::vector<std::shared_ptr<Player>> players;
};

struct CardRoundStartEventArgs {
  int round = 0;  // 1 to 3
};

struct BattleRoundStartEventArgs {
  int round = 0;  // 1 to 7
};

struct BattleRoundEndEventArgs {
  int lastLoserId = kNoSide;
  int numOfTroopLeft = 0;  // Of the winner.
};

struct MatchEndEventArgs {
  bool isWin = false;  // For the user.
};

struct HeartChangedEventArgs {
  int heart = 0;  // How many are left.
  int playerId = 0;
};

struct CardDealedEventArgs {
  int playerId = 0;
  int cardIndex = 0;
  const CardConfig* cardSO = nullptr;
  // The side that a comeback deal is for; no side in a normal one.
  int lastLoserId = kNoSide;
  // A deal may have fewer than three cards.
  bool isLastCard = false;
};

struct CardSelectedEventArgs {
  int playerId = 0;
  int lastLoserId = kNoSide;
  const CardConfig* cardSO = nullptr;
  int cardIndex = 0;
};

struct FinishedCardSelectedEventArgs {
  int playerId = 0;
  int cardIndex = 0;
  bool isBonusCard = false;
};

struct CardUsedEventArgs {
  const CardConfig* cardSO = nullptr;
  int playerId = 0;
};

struct TroopRemovedEventArgs {
  Vec2 position;  // In the world.
};

}  // namespace brontel
