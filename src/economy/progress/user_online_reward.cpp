/*
 * Runs a daily ladder of rewards for time spent online. Time gathers in onlineDuration, to which
 * Fold adds the span since onlineTime, and it counts towards the unclaimed step with the fewest
 * minutes. A claim sets it back to zero, so the next step needs its full time again. Once the
 * deadline has passed, UpdateNewDayLogin draws a new ladder, and QueueLadder writes the current
 * one into the cloud document.
 */
#include "economy/progress/user_online_reward.h"

#include "content/layers/layer_asset.h"
#include "core/collections/list_ext.h"
#include "core/math_ext.h"
#include "economy/common/map_helpers.h"
#include "economy/common/unless_offline.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

constexpr char kField[] = "OnlineReward";

// A layer that lacks the step leaves it its own bundles.
SharedList<RewardDetail> BundlesOf(const OnlineRewardDetail& step, int layerId) {
  const auto layer = OnlineRewardAsset::Ins()->GetLayerById(layerId);
  const auto layered = layer ? FirstWith(layer->onlineRewards, &OnlineRewardLayer::onlineRewardId, step.id) : nullptr;
  return layered ? layered->rewards : step.rewards;
}

}  // namespace

SharedList<OnlineReward> UserOnlineReward::Rewards() const {
  // Sorted here because CurrentReward takes the first unclaimed step and relies on the shortest
  // coming first.
  SharedList<OnlineReward> steps = ValuesOf(onlineRewards);
  ListExt::SortAsc(steps, [](const auto& step) { return step->Detail()->minutes; });
  return steps;
}

std::shared_ptr<OnlineReward> UserOnlineReward::CurrentReward() const {
  return ListExt::Find(Rewards(), [](const auto& step) { return !step->claimed; });
}

bool UserOnlineReward::CanClaimReward() const {
  const auto step = CurrentReward();
  // Adds the running span without storing it, since this method is const: 240 seconds gathered and
  // 60 since the last fold satisfy a step of 300.
  const double unfolded = std::max(0.0, TotalSeconds(UtcNow() - onlineTime));
  return step && onlineDuration + unfolded >= static_cast<double>(step->Detail()->Seconds());
}

void UserOnlineReward::ClaimReward() {
  // Brings the running span in first, so the test below sees the same time as CanClaimReward.
  UpdateOnlineDuration();
  const auto step = CurrentReward();
  if (!step || onlineDuration < static_cast<float>(step->Detail()->Seconds())) return;
  // Surplus time is lost: 700 seconds on a step of 600 leave 0, not 100.
  onlineDuration = 0;
  // Marked before the event and the grant, so whatever they set off already finds the next step
  // current.
  step->claimed = true;
  DirtyAndNotify();
  onRewardClaimed(*step);
  RewardConsumer::ConsumeReward(*step->reward, 1);
  Save();
}

// A clock that is set back takes nothing away.
void UserOnlineReward::Fold() {
  const DateTime now = UtcNow();
  // The exchange restarts the span at now, so no second is counted twice: from 12:00 to 12:05 adds
  // 300, and the next fold starts at 12:05.
  onlineDuration += static_cast<float>(std::max(0.0, TotalSeconds(now - std::exchange(onlineTime, now))));
}

void UserOnlineReward::UpdateOnlineDuration() {
  Fold();
  dirty = true;
}

void UserOnlineReward::Logout() {
  // Folds directly, so unlike OnPause it does not set dirty.
  Fold();
  SyncOnlineDuration();
}

void UserOnlineReward::OnPause() {
  UpdateOnlineDuration();
  SyncOnlineDuration();
}

void UserOnlineReward::DisableFirstTime() {
  firstTimeReceive = false;
  dirty = true;
}

void UserOnlineReward::OnLoad() {
  // Starts the span at the load, so the time since the last session does not count as online.
  onlineTime = UtcNow();
  ResolveSteps();
  onRefreshed.Add(this, &UserOnlineReward::OnRefreshed);
  onRewardClaimed.Add(this, &UserOnlineReward::OnRewardClaimed);
}

// A step whose definition or bundle has left the catalogue is dropped.
void UserOnlineReward::ResolveSteps() {
  KeepOnly(onlineRewards, [this](OnlineReward& step) {
    // Finds the bundle again from its id within the bundles of layerId, so layerId must be set
    // before this runs.
    step.reward = step.Detail() ? FirstWithId(BundlesOf(*step.Detail(), layerId), step.rewardId) : nullptr;
    return step.reward != nullptr;
  });
}

void UserOnlineReward::UpdateLogin() { UnlessOffline(refreshTime.GetTime(UserData::UserId())); }

// While the server cannot be reached, the deadline that it last gave decides.
Task<> UserOnlineReward::UpdateNewDayLogin() {
  co_await UnlessOffline(refreshTime.GetTime(UserData::UserId()));
  // A deadline still ahead means the day is not over, and the ladder stays as it is.
  if (LastSeconds() > 0) co_return;
  UpdateNewDay();
  QueueLadder();  // Now too: a quit during the wait would leave yesterday's ladder in the document.
  co_await UnlessOffline(refreshTime.UpdateTimeByDay(UserData::UserId(), 1));
  DirtyAndNotify();
  // Comes last, so that listeners find the new ladder and, if the server could be reached, the new
  // deadline.
  onRefreshed();
}

void UserOnlineReward::UpdateNewDay() {
  onlineTime = UtcNow();
  onlineDuration = 0;
  firstTimeReceive = true;
  layerId = OnlineRewardAsset::Ins()->ActiveLayerId();
  onlineRewards.clear();
  for (const auto& detail : OnlineRewardAsset::Ins()->onlineRewards) {
    // Draws one bundle per step for the whole day; its id is kept in the step so that ResolveSteps
    // can find it later. A step for which nothing is drawn is left out.
    if (const auto bundle = ListExt::Random(BundlesOf(*detail, layerId))) {
      onlineRewards[detail->id] = std::make_shared<OnlineReward>(detail->id, bundle->id, false, bundle);
    }
  }
}

void UserOnlineReward::QueueLadder() const {
  UserDocument* document = LoadedRemoteData();
  if (!document) return;
  const auto record = std::make_shared<remotedata::RemoteOnlineReward>(layerId, refreshTime.LocalTime());
  record->DurationTime = MathExt::Saturate<int>(onlineDuration);
  auto& steps = record->Datas.emplace();
  for (const auto& [id, step] : onlineRewards)
    steps[id] = std::make_shared<remotedata::RewardOnlineRewardData>(id, step->rewardId, step->claimed);
  // The assignment puts the record into the document and hands the same one to the request.
  document->AddRequest(kField, document->OnlineReward = record);
}

void UserOnlineReward::SyncOnlineDuration() const {
  // Queued before the upload, so that the upload includes the current ladder.
  QueueLadder();
  if (UserDocument* document = LoadedRemoteData()) document->UploadData();
}

void UserOnlineReward::OnRemoteDataSync(UserDocument& document) {
  const auto record = document.OnlineReward;
  if (!record) return OnRemoteDataCreated(document);
  refreshTime.SetLocalTime(record->NextRefreshTime);
  layerId = record->LayerId;
  onlineDuration = static_cast<float>(record->DurationTime);
  for (const auto& entry : ValuesOf(OrCreated(record->Datas))) {
    // Built without a bundle, which ResolveSteps fills in below. Steps replace local ones with the
    // same id, and others stay.
    onlineRewards[entry->Id] = std::make_shared<OnlineReward>(entry->Id, entry->RewardId, entry->Claimed);
  }
  ResolveSteps();
}

}  // namespace korvel
