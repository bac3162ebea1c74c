#pragma once

#include <array>

#include "engine/draw/label.h"
#include "game/screens/trophy_road/ui_unlock_troop_button.h"

namespace brontel {

// A mark on the trophy bar, with two slots for rewards.
class UIProgressBarIndicator : public Component {
 public:
  static constexpr int kSlots = 2;

  // Does nothing if the slot is filled.
  void CreateReward(int slot, const Template& rewardTemplate);
  // Does nothing if the slot is empty.
  void SetActiveReward(int slot, bool active) const;
  void SetReward(int slot, const ProgressConfig::SubMilestoneReward& reward, int trophy) const {
    GetReward(slot)->SetReward(reward, trophy);
  }
  Ref<UIUnlockTroopButton> GetReward(int slot) const { return rewards.at(slot); }
  void SetTrophy(int trophy) const;

 private:
  Ref<Label> trophyText;
  std::array<Ref<UIUnlockTroopButton>, kSlots> rewards;

  FIELDS(UIProgressBarIndicator, (Component), trophyText)
};

}  // namespace brontel
