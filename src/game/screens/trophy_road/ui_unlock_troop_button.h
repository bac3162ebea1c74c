#pragma once

#include "engine/controls/button.h"
#include "engine/draw/canvas_group.h"
#include "engine/tween/tween.h"
#include "game/model/config/progress_config.h"
#include "game/screens/lobby/ui_troop_container.h"

namespace brontel {

// A troop that waits on the trophy road. When the user's trophies reach it, it bursts and starts the unlock.
class UIUnlockTroopButton : public Component {
 public:
  void SetReward(const ProgressConfig::SubMilestoneReward& reward, int trophiesNeeded);

  void OnEnabled() override;
  void OnDisabled() override;

 private:
  static constexpr int kNothingPending = -1;

  void UpdateUI();
  void ShowUnlockTroop();
  void UpdateLock();

  Ref<Button> button;
  Ref<CanvasGroup> canvasGroup;
  Ref<UITroopContainer> picture;

  TroopClass troopReward = TroopClass::KNIGHT;
  int trophy = kNothingPending;
  bool locked = true;
  Tween sequence;

  FIELDS(UIUnlockTroopButton, (Component), button, canvasGroup, picture)
};

}  // namespace brontel
