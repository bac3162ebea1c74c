/*
 * Holds the plain records that make up the nested parts of the user's document. Quest groups,
 * shops, stores and the online reward keep their entries in a RecordMap keyed by id, and each of
 * those entries repeats its id as a member. Times are LocalTimestamp, so they are local in memory
 * and a moment in the document. Optional lists and maps start absent unless they are built with
 * std::in_place, so check them before use.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "playerdata/document/local_timestamp.h"
#include "playerdata/document/map_converters.h"
#include "playerdata/document/record_map.h"

// The records inside the user's document. Stored documents rely on the fields' names.
namespace korvel::remotedata {

using OptionalIds = std::optional<std::vector<int>>;

struct RemoteArena {
  int Season = 0;
  int LeagueClaim = -1;  // -1: no league reward is waiting.
  bool Premium = false;
  int Level = 0;
  int Exp = 0;
  LocalTimestamp NextRefreshTime;
  OptionalIds Claims;
  OptionalIds PremiumClaims;

  FIELDS(RemoteArena, (), Season, LeagueClaim, Premium, Level, Exp, NextRefreshTime, Claims, PremiumClaims)
};

struct RemoteShopItem {
  int Id = 0;
  int Quantity = 0;  // -1: unlimited.
  int ContentId = 0;

  FIELDS(RemoteShopItem, (), Id, Quantity, ContentId)
};

struct RemoteShop {
  int Id = 0;
  LocalTimestamp NextRefreshTime;
  std::optional<RecordMap<RemoteShopItem>> ShopItems;
  // Starts at -1, as in RemoteStore, while quest groups and the online reward start at 0.
  int LayerId = -1;

  FIELDS(RemoteShop, (), Id, NextRefreshTime, ShopItems, LayerId)
};

struct RewardOnlineRewardData {
  int Id = 0;
  int RewardId = 0;
  bool Claimed = false;

  FIELDS(RewardOnlineRewardData, (), Id, RewardId, Claimed)
};

struct RemoteOnlineReward {
  int LayerId = 0;
  // Today's local midnight, taken when the record is built, so a fresh record's refresh time has
  // already come.
  LocalTimestamp NextRefreshTime = LocalNow().Date();
  std::optional<RecordMap<RewardOnlineRewardData>> Datas;
  int DurationTime = 0;  // Seconds online today.

  FIELDS(RemoteOnlineReward, (), LayerId, NextRefreshTime, Datas, DurationTime)
};

struct RemoteProgressGroup {
  int Id = 0;
  bool PremiumUnlocked = false;
  // The plain and the premium side each keep their own pair of lists.
  OptionalIds CanClaims;
  OptionalIds Claimeds;
  OptionalIds PremiumCanClaims;
  OptionalIds PremiumClaimeds;

  FIELDS(RemoteProgressGroup, (), Id, PremiumUnlocked, CanClaims, Claimeds, PremiumCanClaims, PremiumClaimeds)
};

struct RemoteQuest {
  int Id = 0;
  bool Claimed = false;
  std::int64_t Progress = 0;

  FIELDS(RemoteQuest, (), Id, Claimed, Progress)
};

struct RemoteQuestGroup {
  int Id = 0;
  bool Completed = false;
  int Point = 0;
  int LayerId = 0;
  LocalTimestamp NextRefreshTime;
  OptionalIds PointClaimeds;
  // Starts as an empty list in a new record, unlike PointClaimeds, which starts absent.
  OptionalIds RemovedQuests{std::in_place};
  std::optional<RecordMap<RemoteQuest>> Quests;
  bool Removed = false;

  FIELDS(RemoteQuestGroup, (), Id, Completed, Point, LayerId, NextRefreshTime, PointClaimeds, RemovedQuests, Quests,
         Removed)
};

struct RemoteItem {
  int Id = 0;
  int DetailId = 0;
  std::int64_t Amount = 0;
  bool Locked = false;
  // Reading goes through the lenient converter, so a stored "4" serves as 4, but 4.5 throws
  // DataError.
  std::optional<ConvertedMap<int>> Stats{std::in_place};

  FIELDS(RemoteItem, (), Id, DetailId, Amount, Locked, Stats)
};

struct RemoteChestKey {
  int ChestId = 0;
  int Amount = 0;

  FIELDS(RemoteChestKey, (), ChestId, Amount)
};

struct RemoteInStorePackage {
  int Id = 0;
  bool Active = false;
  int Quantity = 0;
  int PurchaseCount = 0;
  LocalTimestamp PromotionEndTime;

  FIELDS(RemoteInStorePackage, (), Id, Active, Quantity, PurchaseCount, PromotionEndTime)
};

struct RemoteStore {
  int Id = 0;
  int LayerId = -1;
  LocalTimestamp NextRefreshTime;
  std::optional<RecordMap<RemoteInStorePackage>> Packages;

  FIELDS(RemoteStore, (), Id, LayerId, NextRefreshTime, Packages)
};

}  // namespace korvel::remotedata
