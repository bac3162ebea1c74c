/*
 * Serves the profile's identity, fits its properties and features to the catalogue on loading, and
 * counts login days. A login reads the deadline, counts the day if it is due, tells the listeners,
 * and then moves the deadline. `dayOwingPush` remembers a counted day until the deadline lies in
 * the future, so that one day is not counted twice.
 */
#include "playerdata/profile/user_data.h"

#include <algorithm>
#include <chrono>

#include "content/config/global_config.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/user_property_asset.h"
#include "core/collections/list_ext.h"

namespace korvel {

UserData& UserData::Edit() {
  Ins().dirty = true;
  return Ins();
}

std::string UserData::UserId() { return Attr(UserPropertyDefinition::kUserId).AsString(); }
std::string UserData::UserName() { return Attr(UserPropertyDefinition::kName).AsString(); }
std::string UserData::Language() { return Attr(UserPropertyDefinition::kLanguage).AsString(); }
std::string UserData::FakeId() { return GlobalConfig::FakeUserId(); }

void UserData::SetUserId(std::string value) { SetAttr(UserPropertyDefinition::kUserId, std::move(value)); }
void UserData::SetUserName(std::string value) { SetAttr(UserPropertyDefinition::kName, std::move(value)); }
void UserData::SetLanguage(std::string value) { SetAttr(UserPropertyDefinition::kLanguage, std::move(value)); }

void UserData::SetProfileId(std::string value) {
  Ins().profileId = std::move(value);
  Ins().DirtyAndNotify({kProfileScope});
}

void UserData::OnInit() {
  RemotableUserData::OnInit();
  hapticOn = musicOn = sfxOn = true;
}

void UserData::OnLoad() {
  propertyDefs = UserPropertyAsset::Ins()->properties;
  AddMissingProperties();
  ReconcileFeatures();
  // The name maps hold pointers to entries, so they are built after the missing properties have
  // been added.
  BuildNameMaps();
  if (!GlobalConfig::StoreRemoteData()) return;
  onLogin.Add(this, &UserData::OnLogin);
  onStatUpdated.Add(this, &UserData::OnStatUpdated);
  onSafeStatUpdated.Add(this, &UserData::OnSafeStatUpdated);
  onAttributeUpdated.Add(this, &UserData::OnAttributeUpdated);
}

Feature* UserData::FindFeature(int id) {
  return ListExt::FindPtr(features, [id](const Feature& feature) { return feature.Id() == id; });
}

void UserData::ReconcileFeatures() {
  // Features that stay in the catalogue keep their saved lock; those added below take the
  // catalogue's.
  std::erase_if(features, [](const Feature& feature) { return !feature.Config(); });
  for (const auto& config : GameDefinitionAsset::Ins()->features) {
    if (!FindFeature(config->id)) features.emplace_back(*config);
  }
}

Task<bool> UserData::UpdateLogin() {
  const DateTime deadline = co_await nextDay.GetTime(UserId());
  const bool due = deadline <= LocalNow();
  // If the deadline failed to move after a login on the 5th, a second login that day is due but
  // not counted; one on the 6th is.
  const bool alreadyCounted = dayOwingPush && LocalNow().Date() <= *dayOwingPush;
  const bool newDay = due && !alreadyCounted;
  // Counted before the event is raised, so that listeners read the new login day and days away.
  if (newDay) CountNewDay(deadline);
  // A listener's error must not keep the deadline from moving.
  onLogin.RaiseGuarded("A login handler", newDay);
  // Runs for a day already counted too, so a move that failed is tried again.
  if (due) co_await nextDay.UpdateTimeByDay(UserId(), 1);
  if (dayOwingPush && NextDay() > LocalNow()) {
    dayOwingPush.reset();
    dirty = true;
  }
  co_return newDay;
}

void UserData::CountNewDay(DateTime dueSince) {
  const DateTime today = LocalNow().Date();
  // The server's midnight reads late by the time that its answer took.
  constexpr std::chrono::minutes kAnswerSlack{1};
  // A deadline of midnight on the 10th may read as 00:00:20. On the 13th the bare difference is 20
  // seconds short of 3 days and would floor to 2; the added minute makes it 3.
  const auto daysAway = std::chrono::floor<std::chrono::days>(today - dueSince + kAnswerSlack);
  offDay = std::max(0, static_cast<int>(daysAway.count()));
  firstLoginDay = true;
  ++loginDay;
  dayOwingPush = today;
  dirty = true;
}

}  // namespace korvel
