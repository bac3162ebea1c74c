#pragma once

#include "content/catalogues/gatcha_asset.h"

namespace korvel {

// A running wheel event. The wheel's screen does the drawing, paying and granting.
class Spin {
 public:
  static constexpr char kScope[] = "Spin";

  Spin() = default;
  explicit Spin(const SpinDetail& detail) : id(detail.id) {}

  int Id() const { return id; }
  std::shared_ptr<SpinDetail> Detail() const { return GatchaAsset::Ins()->FindSpin(id); }

  // What is left of today's spins.
  bool FreeSpin() const { return freeSpin; }
  void SetFreeSpin(bool value);
  int SpinRemain() const { return spinRemain; }
  void SetSpinRemain(int value);
  int SpinWithAdsSpinRemain() const { return spinWithAdsRemain; }
  void SetSpinWithAdsSpinRemain(int value);
  void Refill();

  bool SpinAvailable() const;
  void UpdateSpinRemain(int amount);
  bool SpinWithAdsAvailable() const;
  // Also starts the cool-down.
  void UpdateSpinWithAdsRemain(int amount);
  double NextSpinWithAdsSeconds() const { return TotalSeconds(nextSpinWithAdsTime - LocalNow()); }
  void ResetSpinWithAdsTime() { nextSpinWithAdsTime = LocalNow(); }

  int Point() const { return point; }
  void AddPoint(int value);
  // A point reward is known by its points. CanClaim says only that it has not been claimed, and whoever calls
  // DoClaim grants it.
  const std::vector<int>& ClaimedPoints() const { return claimedPoints; }
  bool CanClaim(int rewardPoint) const;
  void DoClaim(int rewardPoint);
  void SetPointClaimeds(int points, std::vector<int> claimed);

  // Prizes paid for whose turn has not ended yet, the next first, by their ids among the wheel's prizes. They are
  // saved with the payment, so that a crash during a turn neither loses its prize nor draws it again.
  const std::vector<int>& OwedPrizes() const { return owedPrizes; }
  void OwePrize(int prizeId);
  // The next owed prize, no longer owed, or kNoId.
  int TakeOwedPrize();

  // With the points before and after.
  Event<int, int> onPointUpdated;

 private:
  int id = 0;
  bool freeSpin = false;
  int point = 0;
  std::vector<int> claimedPoints;
  int spinRemain = 0;
  int spinWithAdsRemain = 0;
  DateTime nextSpinWithAdsTime;
  std::vector<int> owedPrizes;

  FIELDS(Spin, (), id, freeSpin, point, claimedPoints, spinRemain, spinWithAdsRemain, nextSpinWithAdsTime, owedPrizes)
};

}  // namespace korvel
