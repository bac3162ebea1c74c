/*
 * Builds a tree of figures from whatever the scene holds at the moment. The error and node counts
 * are there in each report; the signed-in user, the player's figures and the match are added
 * behind separate tests, so a script can ask during the boot as well as in a battle. The player's
 * figures also wait until the GameManager says it is initialised.
 */
#include "app/driver/state_report.h"

#include "game/battle/match/gameplay_manager.h"
#include "game/battle/match/player.h"
#include "game/battle/round/troops_holder.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/diamonds.h"
#include "game/model/lobby/game_manager.h"
#include "platform/cloud/auth.h"

namespace korvel {
namespace {

using namespace brontel;

void ReportPlayer(const GameManager& game, DataTree& state) {
  state.Set("userId", game.UserId());
  // An empty Id counts as no opponent, and the key is then left out.
  if (const auto opponent = game.GetOpponentProfile(); opponent && !opponent->Id.empty()) {
    state.Set("opponentId", opponent->Id);
  }
  state.Set("elo", game.UserElo());
  state.Set("diamonds", static_cast<std::int64_t>(Diamonds().Value()));
  // One total over all the cards: amounts of 5, 0 and 2 give 7.
  std::int64_t fragments = 0;
  for (const auto& fragment : CardFragment::FindAll()) fragments += fragment->Amount();
  state.Set("fragments", fragments);
  state.Set("matches", game.MatchCounter());
  // Set gives a reference to the stored list, so the pushes below fill the deck inside the state.
  DataTree& deck = state.Set("deck", DataTree::MakeList());
  for (const auto& [troop, level] : game.GetPlayerData()->battleDeck) {
    deck.Push(DataTree::MakeMap({{"troop", EnumName(troop)}, {"level", level}}));
  }
}

DataTree ReportMatch(const GameplayManager& match) {
  DataTree hearts;
  DataTree troops;
  for (const int side : kSides) {
    // Before the match has its players each side reports 0 hearts, so both lists have an entry for
    // each side from the start.
    hearts.Push(match.HasPlayers() ? match.GetPlayer(side).GetHp() : 0);
    troops.Push(TroopsHolder::Ins()->GetTroops(side).size());
  }
  return DataTree::MakeMap({{"state", EnumName(match.GetState())},
                            {"round", match.GetCurrentRound()},
                            {"hearts", hearts},
                            {"troops", troops}});
}

}  // namespace

// Searches the scene, for `Ins` would make the managers that are not there yet.
DataTree ReportState() {
  DataTree state =
      DataTree::MakeMap({{"errors", World::Current().log.ErrorCount()}, {"nodes", Scene::Current().NodeCount()}});
  // ReportPlayer sets the same key from the game once that is ready; until then the id is the
  // sign-in's.
  if (const auto user = platform::Auth::CurrentUser()) state.Set("userId", user->userId);
  if (const auto game = FindInScene<GameManager>(); game && game->GetInit()) ReportPlayer(*game, state);
  if (const auto match = FindInScene<GameplayManager>()) state.Set("match", ReportMatch(*match));
  return state;
}

}  // namespace korvel
