#pragma once

#include <vector>

#include "game/model/lobby/ranking_manager.h"
#include "game/screens/ranking/ui_highscore.h"

namespace brontel {

// The podium, which fills as the ranking's first rows are shown.
class UIHighscoreManager : public Component {
 public:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  void UpdateData(RankingManager::UpdateTopUserProfileEventArgs top) const;

  // From the first rank down.
  std::vector<Ref<UIHighscore>> highscores;

  FIELDS(UIHighscoreManager, (Component), highscores)
};

}  // namespace brontel
