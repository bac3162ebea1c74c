/*
 * Holds the invite link, the invite count and the claimed rewards, and passes changes on to the
 * remote document. The link and count setters raise events that OnLoad connects to the document
 * writers, while a claim adds its request directly.
 */
#include "economy/user_social_data.h"

#include "core/collections/list_ext.h"

namespace korvel {

void UserSocialData::SetInviteLink(std::string value) {
  UserSocialData& record = Ins();
  record.inviteLink = std::move(value);
  record.dirty = true;
  record.OnInviteLinkUpdated();
}

void UserSocialData::SetInviteCount(int value) {
  UserSocialData& record = Ins();
  // An unchanged count raises no event and so adds no request.
  if (record.inviteCount == value) return;
  record.inviteCount = value;
  record.OnInviteCountUpdated();
  record.DirtyAndNotify();
}

bool UserSocialData::CanClaimInviteReward(int inviteRequire) const {
  return !ListExt::Contains(InviteRewardIds, inviteRequire);
}

void UserSocialData::AddClaimedInviteRewards(int inviteRequire) {
  // A repeated claim ends here, so claiming 5 twice stores and sends it once.
  if (!CanClaimInviteReward(inviteRequire)) return;
  InviteRewardIds.push_back(inviteRequire);
  DirtyAndNotify();
  if (UserDocument* document = LoadedRemoteData()) document->AddRequest("InviteRewardIds", InviteRewardIds);
}

void UserSocialData::OnLoad() {
  OnInviteLinkUpdated.Add(this, &UserSocialData::HandleInviteLinkUpdated);
  OnInviteCountUpdated.Add(this, &UserSocialData::HandleInviteCountUpdated);
}

void UserSocialData::OnRemoteDataSync(UserDocument& document) {
  // A document without a link clears the local one.
  inviteLink = document.InviteLink.value_or("");
  inviteCount = document.InviteCount;
}

void UserSocialData::OnRemoteDataCreated(UserDocument&) {
  HandleInviteLinkUpdated();
  HandleInviteCountUpdated();
}

void UserSocialData::HandleInviteLinkUpdated() const {
  // The assignment inside the call updates the loaded document and hands the same value to the
  // request.
  if (UserDocument* document = LoadedRemoteData())
    document->AddRequest("InviteLink", document->InviteLink = inviteLink);
}

void UserSocialData::HandleInviteCountUpdated() const {
  if (UserDocument* document = LoadedRemoteData())
    document->AddRequest("InviteCount", document->InviteCount = inviteCount);
}

}  // namespace korvel
