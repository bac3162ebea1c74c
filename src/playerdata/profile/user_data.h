#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "content/properties/stat_data.h"
#include "playerdata/document/firestore_user_data.h"
#include "playerdata/profile/attribute_data.h"
#include "playerdata/profile/feature.h"
#include "playerdata/records/local_data.h"
#include "playerdata/remote/remotable_user_data.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel {

struct UserPropertyDefinition;

// The player's profile: identity, switches, login days, features, and the stats, attributes and timers of the schema.
// A change of a stat or an attribute notifies the scopes of its id, in decimal, and of its name.
class UserData : public remotedata::RemotableUserData<remotedata::FirestoreUserData> {
 public:
  static constexpr const char* kProfileScope = "Profile";

  static UserData& Ins() { return LocalData::Get<UserData>(); }

  static bool MusicOn() { return Ins().musicOn; }
  static bool SfxOn() { return Ins().sfxOn; }
  static bool HapticOn() { return Ins().hapticOn; }
  // The signed-in account is not an anonymous one.
  static bool Linked() { return Ins().linked; }
  static void SetMusicOn(bool value) { Edit().musicOn = value; }
  static void SetSfxOn(bool value) { Edit().sfxOn = value; }
  static void SetHapticOn(bool value) { Edit().hapticOn = value; }
  static void SetLinked(bool value) { Edit().linked = value; }

  static std::string UserId();
  static std::string UserName();
  static std::string Language();
  static std::string ProfileId() { return Ins().profileId; }
  static std::string FakeId();
  static void SetUserId(std::string value);
  static void SetUserName(std::string value);
  static void SetLanguage(std::string value);
  static void SetProfileId(std::string value);

  static int LoginDay() { return Ins().loginDay; }
  // Stays true once any login has begun a day.
  static bool FirstLoginDay() { return Ins().firstLoginDay; }
  // Whole days that the player had stayed away at the last new day.
  static int OfflineDay() { return Ins().offDay; }
  static DateTime NextDay() { return Ins().nextDay.LocalTime(); }
  static float SecondsForNextDay() { return static_cast<float>(Ins().nextDay.DiffSeconds()); }

  // An unknown stat reads 0; setting or adding to it gives false.
  static StatValue Stat(int id);
  static StatValue Stat(std::string_view name);
  static bool HaveStat(int id);
  static bool HaveStat(std::string_view name);
  static std::string GetStatName(int id);
  // An ordinary stat takes the value's type too. A write that gives false has lost its value.
  [[nodiscard]] static bool SetStat(int id, StatValue value);
  [[nodiscard]] static bool SetStat(std::string_view name, StatValue value);
  [[nodiscard]] static bool AddStat(int id, StatValue value);
  [[nodiscard]] static bool AddStat(std::string_view name, StatValue value);
  // For a stat that the content check holds the catalogue to: should it be missing all the same, the lost value is
  // logged as an error.
  static void SetCheckedStat(int id, StatValue value);
  static void AddCheckedStat(int id, StatValue value);

  // An unknown attribute reads as an empty text, and cannot be set.
  static AttributeValue Attr(int id);
  static AttributeValue Attr(std::string_view name);
  static void SetAttr(int id, std::string text);
  static void SetAttr(int id, Sprite sprite);
  static void SetAttr(std::string_view name, std::string text);
  static void SetAttr(std::string_view name, Sprite sprite);

  // Null for an unknown timer.
  static SynchronizableTime* Time(int id);

  // Counts a new day if its deadline has passed, raises onLogin, and moves the deadline. True for a new day.
  Task<bool> UpdateLogin();

  std::span<Feature> Features() { return features; }
  Feature* FindFeature(int id);

  void OnInit() override;
  void OnLoad() override;
  void OnRemoteDataSync(remotedata::FirestoreUserData& document) override;
  void OnRemoteDataCreated(remotedata::FirestoreUserData& document) override;

  // Real seconds that the app has run in all. A change does not make the record dirty.
  double lifeTime = 0;

  Event<bool> onLogin;  // True on a new day.
  Event<const StatData&> onStatUpdated;
  Event<const SafeStatData&> onSafeStatUpdated;
  Event<const AttributeData&> onAttributeUpdated;

 private:
  static constexpr int kNextDayId = 1;

  template <class Entry>
  using NameMap = std::map<std::string, Entry*, std::less<>>;

  // The record, marked dirty.
  static UserData& Edit();

  void ReconcileFeatures();
  void CountNewDay(DateTime dueSince);

  void AddMissingProperties();
  void BuildNameMaps();
  std::optional<int> FindStatId(std::string_view name) const;
  void SetValue(StatData& stat, StatValue value);
  void SetValue(SafeStatData& stat, StatValue value);
  template <class Value>
  void SetValue(AttributeData* attribute, Value value);
  template <class Entry>
  void Announce(const Entry& entry, const Event<const Entry&>& event);

  void OnLogin(bool newDay);
  void OnStatUpdated(const StatData& stat);
  void OnSafeStatUpdated(const SafeStatData& stat);
  void OnAttributeUpdated(const AttributeData& attribute);
  void DrawProfileId(remotedata::FirestoreUserData& document);
  void MergeStats(remotedata::FirestoreUserData& document);
  void MergeAttributes(remotedata::FirestoreUserData& document);
  OrderedMap<std::string, double> SyncedStats() const;
  OrderedMap<std::string, std::string> SyncedAttributes() const;

  std::string profileId;
  bool musicOn = false;
  bool sfxOn = false;
  bool hapticOn = false;
  bool linked = false;
  int loginDay = 0;
  SynchronizableTime nextDay{kNextDayId};
  // The date that has been counted while the deadline has yet to move on.
  std::optional<DateTime> dayOwingPush;
  bool firstLoginDay = false;
  int offDay = 0;
  OrderedMap<int, StatData> stats;
  OrderedMap<int, SafeStatData> safeStats;
  OrderedMap<int, AttributeData> attrs;
  OrderedMap<int, SynchronizableTime> times;
  std::vector<Feature> features;

  std::shared_ptr<UserPropertyDefinition> propertyDefs;
  NameMap<StatData> nameStatMap;
  NameMap<SafeStatData> nameSafeStatMap;
  NameMap<AttributeData> nameAttrMap;

  FIELDS(UserData, (RemotableUserData), profileId, musicOn, sfxOn, hapticOn, linked, loginDay, lifeTime, nextDay,
         dayOwingPush, stats, safeStats, attrs, times, features, firstLoginDay, offDay)
};

}  // namespace korvel
