/*
 * Puts player data on labels. The stat, attribute and profile id labels subscribe to the user data
 * under their own scope while enabled, and read the current value in OnNotify instead of taking it
 * from the notice. The unlock label listens to nothing and changes when SetUnlockId is called.
 */
#include "ui/player/user_labels.h"

#include "content/progress/unlock_content_asset.h"
#include "core/text/string_ext.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

std::string Between(const std::string& prefix, const std::string& text, const std::string& suffix) {
  // The middle text goes in as it is, and no spaces are added, so any gap must come from the
  // prefix or suffix.
  return StringExt::ToLocalized(prefix) + text + StringExt::ToLocalized(suffix);
}

}  // namespace

void UIUserStat::UpdateText(const std::string& value) {
  if (target) target->SetText(Between(prefix, value, suffix));
}

void UIUserStat::OnNotify(IObservable&, const Scopes&) { UpdateText(UserData::Stat(stat).ToString()); }

void UIUserStat::OnEnabled() {
  // OnDisabled tests the same id, so clearing it while enabled would leave the subscription in
  // place.
  if (stat != kNoId) UserData::Ins().Subscribe(this, {stat.ToString()});
}

void UIUserStat::OnDisabled() {
  if (stat != kNoId) UserData::Ins().Unsubscribe(this);
}

void UIUserAttribute::OnNotify(IObservable&, const Scopes&) {
  for (const Ref<Label>& label : {target, tmTarget}) {
    if (label) label->SetText(UserData::Attr(attribute).AsString());
  }
}

void UIUserAttribute::OnEnabled() {
  if (attribute != kNoId) UserData::Ins().Subscribe(this, {attribute.ToString()});
}

void UIUserAttribute::OnDisabled() {
  if (attribute != kNoId) UserData::Ins().Unsubscribe(this);
}

void UIProfileID::OnNotify(IObservable&, const Scopes&) { profileId->SetText(UserData::ProfileId()); }

void UIProfileID::OnEnabled() { UserData::Ins().Subscribe(this, {UserData::kProfileScope}); }

void UIProfileID::OnDisabled() { UserData::Ins().Unsubscribe(this); }

void UIUnlockInfo::SetUnlockId(int conditionId) {
  const auto unlockCondition = UnlockContentAsset::Ins()->FindCondition(conditionId);
  // An unknown id also drops the prefix and suffix, so they do not stand around an empty name.
  if (target) target->SetText(unlockCondition ? Between(prefix, unlockCondition->name, suffix) : "");
}

}  // namespace korvel
