#pragma once

#include <string>
#include <vector>

#include "core/singleton_component.h"
#include "engine/draw/canvas_group.h"
#include "engine/draw/label.h"
#include "game/battle/match/match_view.h"

namespace brontel {

class UICardIngame;
class UICardSelection;
class UIInMatch;

// Plays each step of a match out on the screens, and lets the match go on when that is done.
class GameplayUIManager : public SingletonComponent<GameplayUIManager>, public MatchView {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

  void SetUIInMatch(Ref<UIInMatch> view);

  void SetUpAction(MatchStartEventArgs) override;
  void DisplayCardAction(CardDealedEventArgs card) override;
  void SelectCardAction(CardSelectedEventArgs pick) override;
  void DeactivateCardButtons() override;
  void PrepareBattleRoundAction(BattleRoundStartEventArgs round) override;
  void UpdatePlayerHeart(HeartChangedEventArgs change) override;
  void StartEndRoundTransition(HeartChangedEventArgs change) override;
  void UpdatePlayerName(std::string name, int playerIndex) override;
  void UpdatePlayerIcon(int iconId, int playerIndex) override;

  // While the component is enabled, the match goes on by these five.
  Event<FinishedCardSelectedEventArgs> OnFinishedCardSelected;
  // "FIGHT!" comes in.
  Event<BattleRoundStartEventArgs> OnBattleRoundStart;
  // It has left.
  Event<> OnBattleRoundAbilities;
  Event<> OnBattleRoundEnd;
  Event<HeartChangedEventArgs> OnMatchEnd;

  // The lost heart may be shown.
  Event<HeartChangedEventArgs> OnEndRoundTransition;

 private:
  void CreateCardSelection();
  Task<> Setup();
  Task<> DisplayCard(CardDealedEventArgs card);
  void ShowOpponentBonus();
  Task<> SelectCard(CardSelectedEventArgs pick);
  Task<> PrepareBattleRound(BattleRoundStartEventArgs round);
  Task<> PassBanner();
  Routine AnnounceLostHeart(HeartChangedEventArgs change);
  void RoundEndTransition();
  void TriggerStartCardRound();

  Ref<Label> battleText;
  Ref<Node> battleLayoutRect;
  Ref<CanvasGroup> canvasGroup;
  // Shown while the opponent picks a comeback card.
  Ref<Node> opponentUI;

  Ref<UICardSelection> uiCardSelection;
  std::vector<Ref<UICardIngame>> uiDisplayedCards;
  Ref<UIInMatch> uiInMatch;
  int dealtCount = 0;

  FIELDS(GameplayUIManager, (SingletonComponent), battleText, battleLayoutRect, canvasGroup, opponentUI)
};

}  // namespace brontel
