/*
 * Defines the data of two games of chance, wheels and sets of boxes, and the singleton catalogue
 * that finds either by id. Their prizes share one base type, which pairs a reward with its weight
 * and probability. The records hold settings only and perform no draw themselves.
 */
#pragma once

#include "content/definitions/price_config.h"
#include "content/rewards/reward_detail.h"
#include "core/singleton_asset.h"

namespace korvel {

enum class GatchaDrawMethod { Table, Reward };
ENUM_NAMES(GatchaDrawMethod, Table, Reward)

// A prize of a wheel or of a set of boxes.
struct BaseGatchaItemDetail : BaseData {
  using BaseData::BaseData;

  Sprite icon;
  int weight = 1000;
  float probability = 1;
  std::shared_ptr<RewardDetail> reward = EmptyReward();
  bool isBigReward = false;

  FIELDS(BaseGatchaItemDetail, (BaseData), icon, weight, probability, reward, isBigReward)
};

// Adds no fields, but as a type of its own it keeps the prizes of wheels and boxes from being
// mixed in one list.
struct SpinItemConfig : BaseGatchaItemDetail {
  using BaseGatchaItemDetail::BaseGatchaItemDetail;

  FIELDS(SpinItemConfig, (BaseGatchaItemDetail))
};

struct LuckyBoxConfig : BaseGatchaItemDetail {
  using BaseGatchaItemDetail::BaseGatchaItemDetail;

  FIELDS(LuckyBoxConfig, (BaseGatchaItemDetail))
};

// A wheel. Its limits count per day, and 0 is no limit.
struct SpinDetail : BaseData {
  using BaseData::BaseData;

  // Searches this wheel alone and gives null when it has no such prize.
  std::shared_ptr<SpinItemConfig> FindSpinItem(int itemId) const { return FirstWithId(spinItems, itemId); }

  bool freePerDay = true;
  int multiSpin = 5;
  float multiSpinDiscount = 0.8f;
  PriceConfig cost;
  int limitSpinAmount = 0;
  SharedList<SpinItemConfig> spinItems;
  bool adsEnabled = false;
  int limitSpinWithAdsAmount = 0;
  int spinWithAdsInterval = 0;  // Seconds.
  bool pointEnabled = false;    // Each spin gives a point.
  Sprite pointIcon;
  SharedList<PointReward> pointRewards;
  GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;

  FIELDS(SpinDetail, (BaseData), freePerDay, multiSpin, multiSpinDiscount, cost, limitSpinAmount, spinItems, adsEnabled,
         limitSpinWithAdsAmount, spinWithAdsInterval, pointEnabled, pointIcon, pointRewards, drawMethod)
};

struct LuckyBoxesDetail : BaseData {
  // Applies when a set is created by name. A set made by the default constructor starts with no
  // boxes, so go by the size of the list, not by this number.
  static constexpr int kBoxCount = 9;

  LuckyBoxesDetail() = default;
  // Fills a new set with prizes named "Box 1" to "Box 9". The set and each box draw a random id,
  // ten in all.
  explicit LuckyBoxesDetail(std::string name) : BaseData(std::move(name)) {
    for (int box = 1; box <= kBoxCount; ++box)
      boxes.push_back(std::make_shared<LuckyBoxConfig>(fmt::format("Box {}", box)));
  }

  PriceConfig cost;
  SharedList<LuckyBoxConfig> boxes;
  GatchaDrawMethod drawMethod = GatchaDrawMethod::Table;

  FIELDS(LuckyBoxesDetail, (BaseData), cost, boxes, drawMethod)
};

class GatchaAsset : public SingletonAsset<GatchaAsset> {
 public:
  // Wheels and box sets are separate lists, so an id means something only together with its kind.
  std::shared_ptr<SpinDetail> FindSpin(int spinId) const { return FirstWithId(spins, spinId); }
  std::shared_ptr<LuckyBoxesDetail> FindNineBoxes(int setId) const { return FirstWithId(luckyBoxes, setId); }

  int spinDuration = 4;  // Days.
  SharedList<SpinDetail> spins;
  int luckyBoxDuration = 4;
  SharedList<LuckyBoxesDetail> luckyBoxes;

  FIELDS(GatchaAsset, (), spinDuration, spins, luckyBoxDuration, luckyBoxes)
};

}  // namespace korvel
