/*
 * Keeps the counts, points, claims and owed prizes of a running wheel. Changes made by play mark
 * the UserGatcha record as dirty, since the wheel is saved as part of it, while Refill and
 * SetPointClaimeds leave that to their callers.
 */
#include "economy/gatcha/spin.h"

#include "core/collections/list_ext.h"
#include "economy/common/counts.h"
#include "economy/gatcha/user_gatcha.h"

namespace korvel {
namespace {

void MarkChanged() { UserGatcha::Ins().dirty = true; }

}  // namespace

void Spin::SetFreeSpin(bool value) {
  freeSpin = value;
  MarkChanged();
}

void Spin::SetSpinRemain(int value) {
  spinRemain = value;
  MarkChanged();
}

void Spin::SetSpinWithAdsSpinRemain(int value) {
  spinWithAdsRemain = value;
  MarkChanged();
}

void Spin::Refill() {
  freeSpin = Detail()->freePerDay;
  spinRemain = Detail()->limitSpinAmount;
  spinWithAdsRemain = Detail()->limitSpinWithAdsAmount;
}

// A limit of 0 means no limit, so the remaining count matters only when a limit is set.
bool Spin::SpinAvailable() const { return freeSpin || Detail()->limitSpinAmount == 0 || spinRemain > 0; }

void Spin::UpdateSpinRemain(int amount) {
  if (!SpinAvailable()) return;
  AddToCount(spinRemain, -std::int64_t{amount});
  MarkChanged();
}

bool Spin::SpinWithAdsAvailable() const {
  if (!Detail()->adsEnabled || NextSpinWithAdsSeconds() > 0) return false;
  return Detail()->limitSpinWithAdsAmount == 0 || spinWithAdsRemain > 0;
}

void Spin::UpdateSpinWithAdsRemain(int amount) {
  if (!SpinWithAdsAvailable()) return;
  // Set only after the check above, which would fail once this time lies ahead. An interval of 0
  // starts no cool-down.
  if (Detail()->spinWithAdsInterval > 0) nextSpinWithAdsTime = LocalNow().AddSeconds(Detail()->spinWithAdsInterval);
  AddToCount(spinWithAdsRemain, -std::int64_t{amount});
  MarkChanged();
}

void Spin::AddPoint(int value) {
  const int before = point;
  // Stops at 0: adding -5 to 3 points leaves 0, and the event below then carries 3 and 0.
  AddToCount(point, value);
  UserGatcha::Ins().DirtyAndNotify({kScope});
  onPointUpdated(before, point);
}

bool Spin::CanClaim(int rewardPoint) const { return !ListExt::Contains(claimedPoints, rewardPoint); }

void Spin::DoClaim(int rewardPoint) {
  if (!CanClaim(rewardPoint)) return;
  // Entered before the event, so that listeners already find the reward claimed, and a second call
  // for the same points stops at the check above.
  claimedPoints.push_back(rewardPoint);
  MarkChanged();
  UserGatcha::Ins().onPointRewardClaimed(*this, rewardPoint);
  UserGatcha::Ins().Save();
}

void Spin::OwePrize(int prizeId) {
  owedPrizes.push_back(prizeId);
  MarkChanged();
}

int Spin::TakeOwedPrize() {
  if (owedPrizes.empty()) return kNoId;
  const int prizeId = owedPrizes.front();
  // Taken from the front while OwePrize adds at the back. UserGatcha::UpdateLogin relies on this
  // order: it takes as many as the last run left, and those owed since stay behind them.
  owedPrizes.erase(owedPrizes.begin());
  MarkChanged();
  return prizeId;
}

void Spin::SetPointClaimeds(int points, std::vector<int> claimed) {
  point = points;
  claimedPoints = std::move(claimed);
}

}  // namespace korvel
