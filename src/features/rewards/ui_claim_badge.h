#pragma once

#include "core/prelude.h"

namespace korvel {

enum class ClaimKind { Quests, Achievements, BattlePass, OnlineReward, FreeSpin, Tracks };
ENUM_NAMES(ClaimKind, Quests, Achievements, BattlePass, OnlineReward, FreeSpin, Tracks)

// Shows `badge` while anything of its kinds waits for the player. It looks a few times a second, because play time and
// achievements come due without any record announcing it.
class UIClaimBadge : public Component {
 public:
  void OnEnabled() override { Watch(); }

  Ref<Node> badge;
  std::vector<ClaimKind> kinds;

 private:
  Routine Watch();

  FIELDS(UIClaimBadge, (Component), badge, kinds)
};

}  // namespace korvel
