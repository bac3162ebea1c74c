/*
 * Lays out the user's document and its conversion to and from a field tree. Maps of numbers and
 * texts go through ConvertedMap with ids as text keys, while nested records sit in a RecordMap by
 * id or behind a shared pointer. An optional or a null pointer lets a part be absent, which
 * differs from being empty.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "playerdata/document/remote_records.h"
#include "playerdata/remote/base_firestore_data.h"

namespace korvel::remotedata {

// The user's document: one field for each kind of player state. Stored documents rely on the fields' names.
class FirestoreUserData : public BaseFirestoreData {
 public:
  static constexpr const char* kCollection = "Users";

  DataTree WriteFields() const override;
  void ReadFields(const DataTree& fields) override;

  // For debugging.
  std::string ToString() const;
  // A map of 1 to 5 and 2 to 7 gives [1,5][2,7], and an empty map gives an empty text.
  template <class Value>
  static std::string ToString(const OrderedMap<int, Value>& map) {
    std::string text;
    for (const auto& [key, value] : map) text += fmt::format("[{},{}]", key, value);
    return text;
  }

  std::string ProfileId;
  int LoginDay = 0;
  OptionalIds TutorialPlayeds{std::in_place};
  std::optional<ConvertedMap<double>> Currencies{std::in_place};
  std::optional<ConvertedMap<double>> Stats{std::in_place};
  std::optional<ConvertedMap<std::string>> Attributes{std::in_place};
  // The record maps start absent, whereas the members built with std::in_place start present and
  // empty.
  std::optional<RecordMap<RemoteProgressGroup>> Progresses;
  std::optional<RecordMap<RemoteQuestGroup>> QuestGroups;
  std::optional<RecordMap<RemoteStore>> Stores;
  std::optional<RecordMap<RemoteShop>> Shops;
  std::optional<RecordMap<RemoteItem>> Items;
  std::optional<RecordMap<RemoteChestKey>> ChestKeys;
  std::shared_ptr<RemoteOnlineReward> OnlineReward;
  std::shared_ptr<RemoteArena> Arena;
  int TotalPurchase = 0;
  std::optional<std::string> InviteLink;
  int InviteCount = 0;
  OptionalIds InviteRewardIds{std::in_place};

  FIELDS(FirestoreUserData, (), ProfileId, LoginDay, TutorialPlayeds, Currencies, Stats, Attributes, Progresses,
         QuestGroups, Stores, Shops, Items, ChestKeys, OnlineReward, Arena, TotalPurchase, InviteLink, InviteCount,
         InviteRewardIds)
};

}  // namespace korvel::remotedata
