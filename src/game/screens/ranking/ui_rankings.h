#pragma once

#include "engine/draw/image.h"
#include "features/leaderboard/ui_my_leaderboard_record.h"
#include "features/leaderboard/ui_range_leaderboard_list.h"
#include "features/leaderboard/ui_top_leaderboard_list.h"
#include "game/screens/ranking/ui_user_ranking_card_container.h"
#include "ui/screens/base_view.h"

namespace brontel {

// The lobby's ranking tab. It pins the user's card to the foot of the list while the own row is out of view.
class UIRankings : public BaseView {
 public:
  // Loads the user's rank and then the list, and celebrates a climb.
  void Reload();

  // Unlike the other views, it is not reported to analytics.
  void OnShow() override { Reload(); }
  void OnFrame() override;

 private:
  Routine Load();
  Routine ReloadAfterCountUp();
  void ShowLeague() const;

  Ref<UITopLeaderboardList> uiLeaderBoard;
  Ref<UIUserRankingCardContainer> userRankingCardContainer;
  // The players on the same milestone of the trophy road.
  Ref<UIRangeLeaderboardList> leagueList;
  Ref<UIMyLeaderboardRecord> leagueOwnRow;
  // The user's icon on that row, which the score does not carry.
  Ref<Image> leagueOwnIcon;
  Ref<Label> leagueText;
  // Says that the server takes none of the user's scores, for a leaderboardKey that is not its own.
  Ref<Node> keyRefusedNotice;
  bool isShowingUserCardContainer = false;

  FIELDS(UIRankings, (BaseView), uiLeaderBoard, userRankingCardContainer, leagueList, leagueOwnRow, leagueOwnIcon,
         leagueText, keyRefusedNotice)
};

}  // namespace brontel
