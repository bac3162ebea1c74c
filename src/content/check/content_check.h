#pragma once

#include <map>

#include "content/check/place.h"

namespace korvel {

class PriceConfig;
class RewardDetail;
struct ChestContent;
struct PeriodConfig;
struct PointReward;

// Holds the authored assets to what the code silently relies on. A folder with catalogues of its own adds a rule
// from its Register...Classes:
//
//   ContentCheck::AddRule([](ContentCheck& check) {
//     check.At("ChestAsset")["chests"].Expect(!ChestAsset::Ins()->chests.empty(), "there are no chests");
//   });
class ContentCheck {
 public:
  using Rule = void (*)(ContentCheck&);

  // Like the class table, the rules hold for every world. Adding one again changes nothing.
  static void AddRule(Rule rule);
  // Every fault of the current world's assets, as "file:line: what is wrong".
  static std::vector<std::string> Run();

  // The top of assets/GameAssets/<asset>.yaml.
  Place At(std::string_view asset);

  // Saves, deadlines and observer scopes of different catalogues share one space of ids.
  void UniqueId(const Place& entry, int id);

  // Each of these reports what the value at `place` names wrongly.
  static void IntStat(const Place& place, int statId);
  static void OptionalIntStat(const Place& place, int statId);
  static void Currency(const Place& place, int currencyId);
  static void Item(const Place& place, int itemId);
  static void RandomTable(const Place& place, int tableId);
  static void Chest(const Place& place, int chestId);
  static void Price(const Place& place, const PriceConfig& price);
  static void Period(const Place& place, const PeriodConfig& period);
  static void Contents(const Place& place, const ChestContent& content);
  // The first must give something.
  static void Reward(const Place& place, const RewardDetail& bundle);
  static void OptionalReward(const Place& place, const RewardDetail& bundle);
  static void PointRewards(const Place& place, const SharedList<PointReward>& rewards);

 private:
  bool FilesAreReadable();

  std::vector<std::string> faults;
  std::map<int, std::string> idOwners;
};

}  // namespace korvel
