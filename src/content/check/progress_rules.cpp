/*
 * Checks the unlock conditions, the arena pass, the stat tracks and the online rewards, both
 * against each other and against the stats, items and features that they name. CheckProgress is
 * the way in: each part takes the root place of its asset and walks the loaded records beside the
 * authored tree. Place::Each pairs record i with item i of the file, so the loaded lists must keep
 * the file's order or a fault lands on the wrong entry. A fault is noted and the check goes on,
 * except where the next step needs what was just found missing.
 */
#include "content/catalogues/arena_asset.h"
#include "content/catalogues/online_reward_asset.h"
#include "content/check/rules.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/user_property_asset.h"
#include "content/progress/stat_progress_asset.h"
#include "content/progress/unlock_content_asset.h"

namespace korvel {
namespace {

void CheckUnlocks(ContentCheck& check) {
  const Place place = check.At("UnlockContentAsset");
  const UnlockContentAsset& asset = *UnlockContentAsset::Ins();
  place["groups"].Each(asset.Groups(), CheckStatGroup);
  place["datas"].Each(asset.Datas(), [&](const Place& at, const UnlockConditionDetail& condition) {
    check.UniqueId(at, condition.id);
    // Together with CheckStatGroup this ties three ids to one number: a condition on stat 7 must
    // have groupId 7, and a group with id 7 must exist.
    at["groupId"].Expect(condition.groupId == condition.statId && asset.FindGroup(condition.groupId),
                         "it must be in the group of its stat");
  });
  place["unlockContents"].Each(asset.unlockContents, [&](const Place& at, const UnlockContentDetail& content) {
    check.UniqueId(at, content.id);
    at["conditionId"].Expect(content.UnlockCondition() != nullptr, "there is no condition {}", content.conditionId);
    // The type decides which table contentId points into: items for Item, features for the rest.
    if (content.type == UnlockContentType::Item) return ContentCheck::Item(at["contentId"], content.contentId);
    at["contentId"].Expect(GameDefinitionAsset::Ins()->FindFeature(content.contentId) != nullptr,
                           "there is no feature {}", content.contentId);
  });
}

void CheckMilestone(const Place& place, const ProgressDetail& milestone, const StatProgressGroupDetail& track) {
  place["groupId"].Expect(milestone.groupId == track.id, "its groupId must be its track's id");
  if (const auto next = track.After(milestone)) {
    // Active tracks may repeat or lower statValue, while requireValue must rise on both kinds.
    // Going from requireValue 100 to 200 with statValue 3 on both passes for an Active track and
    // fails for a Passive one. The fault is reported at the earlier milestone of the pair, and a
    // milestone with none after it skips the test.
    const bool levelsAscend = track.type == StatProgressType::Active || next->statValue > milestone.statValue;
    place.Expect(next->requireValue > milestone.requireValue && levelsAscend, "the next milestone must be higher");
  }
  // kNoId stands for a milestone without a condition, so just a real id has to resolve.
  place["unlockConditionId"].Expect(milestone.unlockConditionId == kNoId || milestone.UnlockCondition(),
                                    "there is no condition {}", milestone.unlockConditionId);
  place["unlockContentIds"].Each(milestone.unlockContentIds, [](const Place& at, int contentId) {
    at.Expect(UnlockContentAsset::Ins()->FindContent(contentId) != nullptr, "there is no unlock content {}", contentId);
  });
  // Both rewards may be empty, but both are dereferenced here, so the loaded objects must exist.
  ContentCheck::OptionalReward(place["reward"], *milestone.reward);
  ContentCheck::OptionalReward(place["premiumReward"], *milestone.premiumReward);
}

void CheckTrack(ContentCheck& check, const Place& place, const StatProgressGroupDetail& track) {
  ContentCheck::IntStat(place["statId"], track.statId);
  ContentCheck::OptionalIntStat(place["premiumStatId"], track.premiumStatId);
  // The lookup is given the stat's id and its result is compared by address, not by value. Two
  // tracks on one stat therefore can't both pass, since the lookup gives one of them.
  place["id"].Expect(StatProgressAsset::Ins()->FindGroup(track.statId).get() == &track,
                     "a stat has one track, which has its id");
  place["stepValue"].Expect(track.stepValue > 0, "stepValue must be above 0");
  place["linkedProgress"].Expect(!track.linkedProgress || track.LinkedGroup(),
                                 "its progress stat has no track to link to");
  // progressId is looked at for Passive tracks alone, which read their progress from a second
  // stat; that stat must differ from the one holding the level.
  if (track.type == StatProgressType::Passive) {
    ContentCheck::IntStat(place["progressId"], track.progressId);
    place["progressId"].Expect(track.progressId != track.statId, "its level cannot be its own progress");
  }
  // Stops here on an empty list, because back() below needs at least one milestone.
  if (!place["progresses"].Expect(!track.progresses.empty(), "it has no milestones")) return;
  // Testing the last milestone is enough, since CheckMilestone wants requireValue to rise along
  // the track.
  place.Expect(!track.loopProgress || track.progresses.back()->requireValue > 0, "a loop must end above 0");
  place["progresses"].Each(track.progresses, [&](const Place& at, const ProgressDetail& milestone) {
    check.UniqueId(at, milestone.id);
    CheckMilestone(at, milestone, track);
  });
}

// Each season sets it to 0.
void CheckSeasonStat(const Place& place, int statId) {
  // An unknown stat is reported here but doesn't end the function, so the lookup below can still
  // give null and is tested before its name is read.
  ContentCheck::IntStat(place, statId);
  const auto stat = UserPropertyAsset::Ins()->properties->FindStat(statId);
  // These stats must outlive a season: the VIP stat, the one named Elo, and those with a progress
  // track of their own.
  const bool lasting = stat && (stat->name == UserPropertyDefinition::kVip || stat->name == "Elo" ||
                                StatProgressAsset::Ins()->FindGroupByStat(statId));
  place.Expect(!lasting, "every season would wipe this stat");
}

void CheckPass(ContentCheck& check) {
  const Place place = check.At("ArenaAsset");
  const ArenaAsset& pass = *ArenaAsset::Ins();
  CheckSeasonStat(place["requireStatId"], pass.requireStatId);
  CheckSeasonStat(place["premiumStatId"], pass.premiumStatId);
  ContentCheck::OptionalIntStat(place["leagueStatId"], pass.leagueStatId);
  place["seasonDuration"].Expect(pass.seasonDuration > 0, "a season lasts at least a day");

  // The count runs on through both uses of checkLevel, so the levels must be visited before
  // finalLevel. With three levels listed, they must be numbered 1, 2 and 3, and finalLevel must be
  // 4.
  int number = 0;
  const auto checkLevel = [&](const Place& at, const BattlePassLevel& level) {
    ++number;
    at["level"].Expect(level.level == number, "this must be level {}", number);
    at["requireValue"].Expect(level.requireValue > 0, "a level must take some experience");
    ContentCheck::Reward(at["reward"], *level.reward);
    ContentCheck::OptionalReward(at["premiumReward"], *level.premiumReward);
  };
  place["levels"].Each(pass.levels, checkLevel);
  if (place.Expect(pass.finalLevel != nullptr, "the finalLevel is missing"))
    checkLevel(place["finalLevel"], *pass.finalLevel);
  place["leagues"].Each(pass.leagues, [](const Place& at, const LeagueDetail& league) {
    // The reward is dereferenced after the test for null has passed; an empty reward is then
    // reported by Reward itself.
    if (at.Expect(league.reward != nullptr, "it needs a reward")) ContentCheck::Reward(at["reward"], *league.reward);
  });
}

}  // namespace

// Outside the unnamed namespace because rules.h shares it. Group id and stat id must be equal,
// since conditions and tracks use one in place of the other.
void CheckStatGroup(const Place& place, const StatGroup& group) {
  ContentCheck::IntStat(place["statId"], group.statId);
  place["id"].Expect(group.id == group.statId, "its id must be its stat's");
}

// CheckBundles wants at least one bundle and something in each; the second pass adds the demand
// for unique ids, which bundles of packages and goods are spared.
void CheckLadderBundles(ContentCheck& check, const Place& place, const SharedList<RewardDetail>& bundles) {
  CheckBundles(place, bundles);
  place.Each(bundles, [&](const Place& at, const RewardDetail& bundle) { check.UniqueId(at, bundle.id); });
}

void CheckProgress(ContentCheck& check) {
  CheckUnlocks(check);
  CheckPass(check);
  check.At("StatProgressAsset")["groups"].Each(
      StatProgressAsset::Ins()->groups, [&](const Place& at, const auto& track) { CheckTrack(check, at, track); });
  check.At("OnlineRewardAsset")["onlineRewards"].Each(OnlineRewardAsset::Ins()->onlineRewards,
                                                      [&](const Place& at, const OnlineRewardDetail& step) {
                                                        check.UniqueId(at, step.id);
                                                        CheckLadderBundles(check, at["rewards"], step.rewards);
                                                      });
}

}  // namespace korvel
