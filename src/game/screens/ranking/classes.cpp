/*
 * Registers the seven ranking classes under their own names, and for UIRankings the method Reload
 * as an operation too. The names are plain strings, so a class renamed in C++ stays registered
 * under its old name until its string is changed.
 */
#include "game/screens/ranking/classes.h"

#include "game/screens/ranking/ui_highscore_manager.h"
#include "game/screens/ranking/ui_rank_up_popup.h"
#include "game/screens/ranking/ui_ranking_record.h"
#include "game/screens/ranking/ui_rankings.h"

namespace brontel {

void RegisterRankingClasses() {
  RegisterClass<UIHighscore>("UIHighscore");
  RegisterClass<UIHighscoreManager>("UIHighscoreManager");
  RegisterClass<UIRankingCard>("UIRankingCard");
  RegisterClass<UIRankingRecord>("UIRankingRecord");
  RegisterClass<UIRankings>("UIRankings").Operation("Reload", &UIRankings::Reload);
  RegisterClass<UIRankUpPopup>("UIRankUpPopup");
  RegisterClass<UIUserRankingCardContainer>("UIUserRankingCardContainer");
}

}  // namespace brontel
