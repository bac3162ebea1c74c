#pragma once

#include "economy/common/cloud_record.h"

namespace korvel {

// The player's invitations. An invite reward is known by the number of invitations that it requires.
class UserSocialData : public CloudRecord {
 public:
  static UserSocialData& Ins() { return LocalData::Get<UserSocialData>(); }

  static std::string InviteLink() { return Ins().inviteLink; }
  static void SetInviteLink(std::string value);
  static int InviteCount() { return Ins().inviteCount; }
  static void SetInviteCount(int value);

  bool CanClaimInviteReward(int inviteRequire) const;
  // The caller grants the reward.
  void AddClaimedInviteRewards(int inviteRequire);

  void OnLoad() override;
  void OnRemoteDataSync(UserDocument& document) override;
  void OnRemoteDataCreated(UserDocument& document) override;

  Event<> OnInviteLinkUpdated;
  Event<> OnInviteCountUpdated;

 private:
  void HandleInviteLinkUpdated() const;
  void HandleInviteCountUpdated() const;

  std::string inviteLink;
  int inviteCount = 0;
  std::vector<int> InviteRewardIds;

  FIELDS(UserSocialData, (CloudRecord), inviteLink, inviteCount, InviteRewardIds)
};

}  // namespace korvel
