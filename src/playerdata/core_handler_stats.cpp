// How CoreHandler keeps layers, unlocks and progress tracks in step with the player's stats.

#include "content/definitions/feature_config.h"
#include "content/layers/layer_asset.h"
#include "content/layers/layer_helper.h"
#include "content/progress/stat_progress_asset.h"
#include "content/progress/unlock_content_asset.h"
#include "core/collections/list_ext.h"
#include "economy/inventory/user_inventory.h"
#include "economy/progress/user_progress.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

int IntStat(int statId) { return static_cast<int>(UserData::Stat(statId)); }

// A feature without a condition opens with any stat that has some; one whose condition is on another stat waits.
bool Opens(const Feature& feature, const SharedList<UnlockConditionDetail>& conditions, int value) {
  // The profile drops features without a catalogue entry when it loads, so Config() is expected to
  // be set. `conditions` holds just the changed stat's conditions; an id that is absent there but
  // known to the asset belongs to another stat.
  const int conditionId = feature.Config()->unlockConditionId;
  if (const auto condition = FirstWithId(conditions, conditionId)) return value >= condition->requireValue;
  return !UnlockContentAsset::Ins()->FindCondition(conditionId);
}

// Exactly 1 counts; neither 0, which an unknown stat reads, nor 2 does.
bool HasPremiumStat(const StatProgressGroupDetail& track) {
  return UserData::Stat(track.premiumStatId) == StatValue(1);
}

// Opens the track's premium side, with the milestones whose `threshold` has been reached. False if it was open.
bool OpenPremium(const StatProgressGroupDetail& track, int ProgressDetail::* threshold, int statId) {
  if (!UserProgress::Ins().UnlockPremium(track.id)) return false;
  // With milestones at 10, 20 and 30 and the stat at 20, the first two unlock.
  const auto reached = [&](const auto& milestone) { return (*milestone).*threshold <= IntStat(statId); };
  UserProgress::Ins().UnlockProgresses(track.id, ListExt::FindAll(track.progresses, reached), true);
  return true;
}

// Milestones pair a total (`requireValue`) with a level (`statValue`). Say level 3 needs 300 and
// the total drops to 250, which reaches level 2: a downgradable level 3 becomes 2, otherwise the
// level stays and the total goes back up to 300. A level with no milestone of its own can rise
// here but not fall.
void FollowAccumulatedProgress(const StatProgressGroupDetail& track) {
  const auto reached = track.FindByRequireValue(IntStat(track.progressId));
  if (!reached) return;
  const int level = IntStat(track.statId);
  const auto current = track.FindByStatValue(level);
  const bool fallen = current && level > reached->statValue;
  if (level < reached->statValue || (fallen && current->downgradable)) {
    UserData::SetCheckedStat(track.statId, reached->statValue);
  } else if (fallen) {
    UserData::SetCheckedStat(track.progressId, current->requireValue);
  }
  UserProgress::Ins().UnlockProgress(track.id, reached);
}

// One level a call: setting the progress calls the handler again.
void SpendProgressOnLevel(const StatProgressGroupDetail& track) {
  const int progress = IntStat(track.progressId);
  const auto next = track.FindByStatValue(static_cast<int>(UserData::Stat(track.statId) + StatValue(1)));
  // The progress must exceed the requirement: with 100 needed, 100 changes nothing, while 130
  // gives the level and leaves 30. Without a next milestone the progress is left as it is.
  if (!next || progress <= next->requireValue) return;
  // The level goes first, because setting the progress re-enters this function. With 250 and two
  // levels of 100 each, the reverse order would let the inner call see the old level and award the
  // same one twice.
  UserData::SetCheckedStat(track.statId, next->statValue);
  UserData::SetCheckedStat(track.progressId, progress - next->requireValue);
}

}  // namespace

// Each handler also runs once here, so layers, unlocks and tracks catch up with the stats as they
// stand.
void CoreHandler::WatchStats() {
  for (const auto& group : LayerAsset::Ins()->Groups()) {
    WatchStat(group->statId, [statId = group->statId] { OnLayerStatUpdated(statId); });
  }
  for (const int statId : UnlockContentAsset::Ins()->StatIds()) {
    WatchStat(statId, [statId] { UpdateUnlockCondition(statId); });
  }
  for (const auto& track : StatProgressAsset::Ins()->groups) WatchTrack(track);
}

// A passive track watches its progress stat and works out the level stat from it; an active one
// watches `statId` itself. The handlers share ownership of the track, so it lives as long as they
// do.
void CoreHandler::WatchTrack(const std::shared_ptr<StatProgressGroupDetail>& track) {
  const bool hasPremium = track->premiumStatId != kNoId;
  if (track->type == StatProgressType::Passive) {
    WatchStat(track->progressId, [track] { UpdatePassiveProgress(*track); });
    if (hasPremium) WatchStat(track->premiumStatId, [track] { UpdatePremiumPassiveProgress(*track); });
  } else if (track->type == StatProgressType::Active) {
    WatchStat(track->statId, [track] { UpdateActiveProgress(*track); });
    if (hasPremium) WatchStat(track->premiumStatId, [track] { UpdatePremiumActiveProgress(*track); });
  }
}

void CoreHandler::WatchStat(int statId, std::function<void()> handler) {
  UserData::Ins().Subscribe(std::to_string(statId), {this, [handler](BaseUserData&) { handler(); }}, true);
}

void CoreHandler::OnLayerStatUpdated(int statId) { LayerHelper::UpdateActiveLayer(statId); }

void CoreHandler::UpdateUnlockCondition(int statId) {
  const SharedList<UnlockConditionDetail> conditions = UnlockContentAsset::Ins()->FindConditions(statId);
  if (conditions.empty()) return;
  const int value = IntStat(statId);
  // Nothing here locks again: a stat that falls back leaves opened features open.
  for (Feature& feature : UserData::Ins().Features()) {
    if (feature.Locked() && Opens(feature, conditions, value)) feature.Unlock();
  }
  // Gathered over all conditions, so that listeners get one event for a stat change, and none when
  // it unlocks nothing.
  SharedList<Item> unlocked;
  for (const auto& condition : conditions) {
    if (value < condition->requireValue) continue;
    std::ranges::copy(UserInventory::Ins().UnlockItems(condition), std::back_inserter(unlocked));
  }
  if (!unlocked.empty()) UserInventory::Ins().onItemsUnlocked(unlocked);
}

void CoreHandler::UpdateActiveProgress(const StatProgressGroupDetail& track) {
  if (const auto reached = track.FindByRequireValue(IntStat(track.statId))) {
    UserProgress::Ins().UnlockProgress(track.id, reached);
  }
}

void CoreHandler::UpdatePremiumActiveProgress(const StatProgressGroupDetail& track) {
  if (HasPremiumStat(track)) OpenPremium(track, &ProgressDetail::requireValue, track.statId);
}

void CoreHandler::UpdatePassiveProgress(const StatProgressGroupDetail& track) {
  track.accumulatable ? FollowAccumulatedProgress(track) : SpendProgressOnLevel(track);
  if (const auto linked = track.LinkedGroup()) UpdateActiveProgress(*linked);
}

void CoreHandler::UpdatePremiumPassiveProgress(const StatProgressGroupDetail& track) {
  // The linked track is tried only in the call that opens this one. Its milestones compare
  // `requireValue` with this track's progress, whereas this track's own compare `statValue` with
  // its level.
  if (!HasPremiumStat(track) || !OpenPremium(track, &ProgressDetail::statValue, track.statId)) return;
  if (const auto linked = track.LinkedGroup()) OpenPremium(*linked, &ProgressDetail::requireValue, track.progressId);
}

}  // namespace korvel
