/*
 * Holds one player's hearts, hand and pick flag. The match start and a lost round both go through
 * SetHp, so listeners of onHeartChanged hear of each. The hand and the flag change independently,
 * and the caller has to keep them in step.
 */
#pragma once

#include <string>
#include <vector>

#include "game/battle/match/match_events.h"

namespace brontel {

// One side of one match: its hearts and its hand.
class Player {
 public:
  using HeartChangedEventArgs = brontel::HeartChangedEventArgs;

  Player(int id, std::string name, int iconId) : playerId(id), name(std::move(name)), iconId(iconId) {}

  static constexpr int GetInitialHp() { return 4; }
  int GetId() const { return playerId; }
  const std::string& GetName() const { return name; }
  int GetIconId() const { return iconId; }

  int GetHp() const { return totalHp; }
  void SetHp(int hearts);
  void CheckMatchStart() { SetHp(GetInitialHp()); }
  void CheckBattleRoundEnd(BattleRoundEndEventArgs args);

  // Keeps only the address, so the card must outlive its stay in the hand.
  void AddCardToHand(const CardConfig& card) { hand.push_back(&card); }
  // A negative index gives the last card.
  const CardConfig& GetCardFromHand(int index) const;
  int HandSize() const { return static_cast<int>(hand.size()); }
  bool IsEmptyHand() const { return hand.empty(); }
  void ClearHand() { hand.clear(); }

  bool IsCardSelected() const { return isCardSelected; }
  // Stays set until NewSelectCardRound, which has to run before the next pick.
  void SelectCard() { isCardSelected = true; }
  void NewSelectCardRound() { isCardSelected = false; }

  Event<HeartChangedEventArgs> onHeartChanged;

 private:
  int playerId;
  std::string name;
  int iconId;
  std::vector<const CardConfig*> hand;
  bool isCardSelected = false;
  // Zero, with no event raised, until the first SetHp.
  int totalHp = 0;
};

}  // namespace brontel
