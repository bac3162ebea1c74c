#pragma once

namespace brontel::Utils {

// The share of health and attack that a side loses for the sake of a user who is new or keeps losing. The user's own
// is never above 0.
float GetEngagementRatio(int sideId);

}  // namespace brontel::Utils
