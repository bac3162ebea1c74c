/*
 * Runs the season pass on two stats in UserData, one for experience and one for the premium
 * purchase. Growth of the first becomes exp and levels, and a passed level enters the claim lists
 * from which ClaimReward pays. Seasons start by the server's word or by the local clock, depending
 * on GlobalConfig, and both ways end in UpdateNewSeason. Changes raise events whose handlers here
 * copy the pass into the cloud document and queue requests.
 */
#include "economy/progress/user_arena.h"

#include "content/config/global_config.h"
#include "content/layers/layer_overrides.h"
#include "core/collections/list_ext.h"
#include "core/text/string_ext.h"
#include "economy/common/counts.h"
#include "economy/common/map_helpers.h"
#include "economy/common/scopes.h"
#include "economy/common/unless_offline.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"
#include "playerdata/time/sync_arena.h"

namespace korvel {
namespace {

constexpr char kField[] = "Arena";
constexpr int kNoSeasonLevel = -1;

const ArenaAsset& Pass() { return *ArenaAsset::Ins(); }

int ExperienceStat() { return UserData::Stat(Pass().requireStatId).AsInt(); }

void Grant(const std::shared_ptr<RewardDetail>& reward) {
  if (reward) RewardConsumer::ConsumeReward(*reward, 1);
}

}  // namespace

void UserArena::OnInit() {
  CloudRecord::OnInit();
  // An end that is already reached lets the first UpdateSeason on the local clock start a season
  // at once.
  nextSeasonTime = LocalNow();
}

void UserArena::OnLoad() {
  UserData::Ins().Subscribe(IdScope(Pass().requireStatId), {this, &UserArena::OnRequireUpdated}, true);
  UserData::Ins().Subscribe(IdScope(Pass().premiumStatId), {this, &UserArena::OnPremiumUpdated}, true);
  onUpdated.Add(this, &UserArena::OnUpdated);
  // A new season needs the whole record, because OnUpdated does not queue the season, its end or
  // the league reward.
  onNewSeason.Add(this, &UserArena::QueueWholeRecord);
  onLeagueRewardClaimed.Add(this, &UserArena::OnLeagueRewardClaimed);
}

// Without a final level this stays false even past the last level, and Require() then gives 0.
bool UserArena::IsMaxLevel() const { return Pass().finalLevel && level >= Pass().MaxLevel(); }

int UserArena::Require() const {
  const auto entry = IsMaxLevel() ? Pass().finalLevel : Pass().FindLevel(level);
  return entry ? entry->requireValue : 0;
}

std::string UserArena::RequireDescription() const {
  return StringExt::Format(StringExt::ToLocalized(Pass().requireDescription), Require());
}

void UserArena::OnRequireUpdated() {
  if (level == kNoSeasonLevel) return;
  const int value = ExperienceStat();
  // Only growth counts: from 120 to 150 adds 30, while a drop adds nothing but still moves
  // lastValue, so later gains are measured from the lower value. The subtraction is done in 64
  // bits because the difference of two ints can overflow.
  AddToCount(exp, std::max<std::int64_t>(std::int64_t{value} - std::exchange(lastValue, value), 0));
  // At level 3 with 250 exp, and levels that take 100 and 120, this makes 3 and 4 claimable and
  // ends at level 5 with 30. The FindLevel test ends the loop beyond the table, where a
  // requirement of 0 would keep it running forever.
  while (!IsMaxLevel() && Pass().FindLevel(level) && exp >= Require()) {
    AddOnce(claims, level);
    if (paidPremium) AddOnce(premiumClaims, level);
    // Has to precede the level change, since Require() depends on the level.
    exp -= Require();
    ++level;
  }
  AnnounceUpdate();
}

void UserArena::OnPremiumUpdated() {
  if (paidPremium || UserData::Stat(Pass().premiumStatId).AsInt() != 1) return;
  paidPremium = true;
  // Makes up for the levels passed before the purchase: at level 4 these are 1, 2 and 3, as the
  // current level is not passed yet.
  for (int passed = 1; passed < std::min(level, Pass().MaxLevel()); ++passed) AddOnce(premiumClaims, passed);
  AnnounceUpdate();
}

void UserArena::AnnounceUpdate() {
  DirtyAndNotify();
  onUpdated();
}

std::shared_ptr<RewardDetail> UserArena::GetReward(const std::shared_ptr<BattlePassLevel>& entry, bool premium) const {
  if (!entry) return nullptr;
  if (const auto layered = Pass().GetLevelLayer(Pass().GetLayerById(layerId), entry->level)) {
    // A layer that has this level decides alone; if its bundle is null, the result is null and the
    // level's own bundle is not used.
    return premium ? layered->premiumReward : layered->reward;
  }
  return premium ? entry->premiumReward : entry->reward;
}

bool UserArena::CanClaimReward(int claimLevel, bool premium) const {
  return ListExt::Contains(premium ? premiumClaims : claims, claimLevel);
}

void UserArena::ClaimReward(int claimLevel, bool premium) {
  // Taking the level out is also the test: a level that is not claimable, or was claimed already,
  // removes nothing and pays nothing.
  if (std::erase(premium ? premiumClaims : claims, claimLevel) == 0) return;
  Grant(GetReward(Pass().FindLevel(claimLevel), premium));
  AnnounceUpdate();
  Save();
}

bool UserArena::CanClaimFinalReward() const { return IsMaxLevel() && exp >= Require(); }

// Experience beyond what it takes is dropped.
void UserArena::ClaimFinalReward() {
  if (!CanClaimFinalReward()) return;
  exp = 0;
  // Keeps counting past the highest level, from 30 to 31 for example, so IsMaxLevel stays true and
  // the final reward can be earned again.
  AddToCount(level, 1);
  Grant(Pass().finalLevel->reward);
  AnnounceUpdate();
  Save();
}

void UserArena::ClaimLeagueReward() {
  if (!CanClaimLeagueReward()) return;
  if (const auto league = Pass().FindLeague(leagueReward)) {
    // Cleared before the grant and the event, so that OnLeagueRewardClaimed queues the cleared
    // value. A league missing from the catalogue leaves the claim standing.
    leagueReward = kNoId;
    Grant(league->reward);
    onLeagueRewardClaimed();
  }
  DirtyAndNotify();
}

Task<> UserArena::UpdateSeason() {
  if (GlobalConfig::SyncArena()) {
    co_await UnlessOffline(UpdateServerSeason());
  } else if (LastSeconds() <= 0) {
    ++season;
    // Counted from midnight of the current day, so a season begun at 18:00 lasts 18 hours less
    // than its full number of days.
    nextSeasonTime = LocalNow().Date().AddDays(Pass().seasonDuration);
    UpdateNewSeason();
  }
}

Task<> UserArena::UpdateServerSeason() {
  const std::optional<ArenaInfo> current = co_await SyncArena::GetArena();
  if (!current) co_return;
  // Taken over even when the season is unchanged, so that a moved end reaches the player.
  nextSeasonTime = current->nextSeasonTime;
  if (current->season == season) co_return;
  const auto league = Pass().FindLeagueByStatValue(UserData::Stat(Pass().leagueStatId).AsInt());
  // Must be decided before season is overwritten, because the old value tells whether there was a
  // season to reward. The player's first season, coming from 0, yields none.
  leagueReward = season != 0 && league ? league->league : kNoId;
  season = current->season;
  UpdateNewSeason();
}

// Callers set season and nextSeasonTime beforehand, because onNewSeason queues the record with
// both.
void UserArena::UpdateNewSeason() {
  layerId = Pass().ActiveLayerId();
  level = 1;
  // Zeroed before the stat is, so that an update to 0 is measured against 0 and brings no
  // experience.
  exp = lastValue = 0;
  paidPremium = false;
  claims.clear();
  premiumClaims.clear();
  UserData::SetCheckedStat(Pass().premiumStatId, 0);
  UserData::SetCheckedStat(Pass().requireStatId, 0);
  DirtyAndNotify();
  onNewSeason();
}

// The loaded document, if it has a pass, with that record brought up to date.
UserDocument* UserArena::DocumentWithPass() const {
  // The record has no place for layerId or lastValue, so those two stay on the device.
  UserDocument* document = LoadedRemoteData();
  if (!document || !document->Arena) return nullptr;
  *document->Arena = {season, leagueReward, paidPremium, level, exp, nextSeasonTime, claims, premiumClaims};
  return document;
}

void UserArena::QueueWholeRecord() const {
  UserDocument* document = LoadedRemoteData();
  if (!document) return;
  // DocumentWithPass gives null while there is no record, so an empty one is put in first for it
  // to fill.
  document->Arena = std::make_shared<remotedata::RemoteArena>();
  DocumentWithPass()->AddRequest(kField, document->Arena);
}

void UserArena::OnUpdated() const {
  UserDocument* document = DocumentWithPass();
  if (!document) return;
  document->AddRequest(kField, "Premium", paidPremium);
  document->AddRequest(kField, "Level", level);
  document->AddRequest(kField, "Exp", exp);
  document->AddRequest(kField, "Claims", claims);
  document->AddRequest(kField, "PremiumClaims", premiumClaims);
}

void UserArena::OnLeagueRewardClaimed() const {
  if (UserDocument* document = DocumentWithPass()) document->AddRequest(kField, "LeagueClaim", leagueReward);
}

// A pass that was begun before there was a document must survive it.
void UserArena::OnRemoteDataCreated(UserDocument&) {
  if (season > 0) QueueWholeRecord();
}

void UserArena::OnRemoteDataSync(UserDocument& document) {
  if (!document.Arena) {
    // A pass already under way here is uploaded; otherwise the end is set to now, so that a season
    // can begin.
    if (season > 0) return QueueWholeRecord();
    nextSeasonTime = LocalNow();
    UpdateSeason();
    return;
  }
  remotedata::RemoteArena& record = *document.Arena;
  paidPremium = record.Premium;
  season = record.Season;
  level = record.Level;
  exp = record.Exp;
  leagueReward = record.LeagueClaim;
  claims = OrCreated(record.Claims);
  premiumClaims = OrCreated(record.PremiumClaims);
  // The record's exp stands for what was earned so far. Keeping the old lastValue could add part
  // of it a second time at the next stat update.
  lastValue = ExperienceStat();
  if (!GlobalConfig::SyncArena()) nextSeasonTime = record.NextRefreshTime;
}

}  // namespace korvel
