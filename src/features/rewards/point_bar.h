#pragma once

#include "content/rewards/reward_detail.h"

namespace korvel {

// What the point bars of the quests and of the wheel share.

// Of a list that is not empty.
int HighestPoint(const SharedList<PointReward>& rewards);

// Puts a milestone's widget where its points fall across its parent.
void PlaceAtPoint(Node& widget, int point, int maxRequired);

}  // namespace korvel
