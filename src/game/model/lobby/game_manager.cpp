/*
 * Runs the start-up, the search for opponents and the bookkeeping of rewards. Init loads the
 * profile, copies its troops and deck into PlayerData and then restores what was left pending.
 * After that the flow turns round: changes to the diamonds and to PlayerData arrive in OnNotify
 * and are written to the profile. Elo changes go through AddElo, whose event leads to
 * CheckCompleteMilestone and may store new pending rewards. Setters, claims and count-ups share
 * the pending amounts and the fragment serials, and KeepPending saves what is owed.
 */
#include "game/model/lobby/game_manager.h"

#include "core/text/fake_name.h"
#include "economy/inventory/user_inventory.h"
#include "engine/flow/messages.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/diamonds.h"
#include "game/model/lobby/iap_event_message.h"
#include "game/model/lobby/unit_collecting_manager.h"
#include "game/model/profiles/cloud_functions.h"
#include "game/model/profiles/player_meta_data.h"
#include "game/model/profiles/user_name.h"
#include "game/model/user_property.h"
#include "online/leaderboard/leaderboard.h"
#include "playerdata/records/save_together.h"

namespace brontel {
namespace {

constexpr int kRecentProfileCount = 10;
constexpr double kFirstTutorialDelay = 0.5;
constexpr double kFirstRetryPause = 1;
constexpr double kLongestRetryPause = 8;

const std::string& BoardName() { return GameConfig::Ins()->gameEventNameConfig.LeaderBoardName; }

std::string IconMetadata(int iconId) { return ToJson(ToTree(PlayerMetaData{iconId})); }

int DiamondBalance() { return static_cast<int>(Diamonds().Value()); }

UserProfilePtr MakeBotProfile() {
  const auto& config = GameConfig::Ins()->profilesConfig.botProfileConfig;
  auto bot = std::make_shared<UserProfileData>();
  if (!config.IsRandomName) bot->UserName = config.Name;
  if (!config.IsRandomIconId) bot->IconId = config.IconId;
  return bot;
}

}  // namespace

void GameManager::OnAttached() { Start(); }

void GameManager::OnEnabled() {
  OnUpdateElo.Add(this, &GameManager::CheckCompleteMilestone);
  IAPEventMessage::OnPurchaseDone->Add(this, &GameManager::HandlePurchase);
}

void GameManager::OnDisabled() {
  OnUpdateElo.Remove(this, &GameManager::CheckCompleteMilestone);
  IAPEventMessage::OnPurchaseDone->Remove(this, &GameManager::HandlePurchase);
}

Task<> GameManager::Start() {
  co_await Init();
  init = true;
  GameEvents::Send(GameConfig::Ins()->gameEventNameConfig.LoadingGame);
  if (MatchCounter() != 0) co_return;
  co_await RealSeconds(kFirstTutorialDelay);
  GameEvents::Send(GameConfig::Ins()->gameEventNameConfig.FirstTutorial);
}

Task<> GameManager::Init() {
  playerData = PlayerData::Ins();
  co_await LoadUserProfile();
  RepairUserName();
  // A profile that was only just made, or last saved during a count-up, is behind.
  Profile().Elo = UserElo();
  UserProperty::SetIcon(GameConfig::Ins()->GetIconSprite(Profile().IconId));
  UserWinStreak = Profile().WinStreak;
  UserWinStreakSearch = Profile().WinStreakSearch;

  co_await Leaderboard::SubmitScoreAsync(BoardName(), std::max(UserElo(), 0), IconMetadata(Profile().IconId), true);
  co_await Leaderboard::UpdateName(BoardName());

  Diamonds().Subscribe(this);
  // At start-up the profile is the source, and its troops replace those in PlayerData. The manager
  // subscribes to PlayerData after this save, so that it does not answer its own notification.
  playerData->SetBattleDeck(Profile().BattleDeck);
  playerData->SetOwnTroops(Profile().OwnTroops);
  playerData->SaveAndNotify();
  playerData->Subscribe(this);

  co_await LoadRecentUserProfiles();
  co_await TriggerFindOpponentProfile();
  botProfile = MakeBotProfile();
  RestorePending();
  OnUpdateUserData.RaiseGuarded("OnUpdateUserData");
}

void GameManager::RestorePending() {
  // Trophies can be negative after a loss, so they are not clamped as the diamonds are.
  bendingTrophies = UserData::Stat(UserProperty::kPendingTrophies).AsInt();
  bendingDiamonds = std::max(UserData::Stat(UserProperty::kPendingDiamonds).AsInt(), 0);
  bendingCardFragments = UserData::Stat(UserProperty::kPendingCardFragments).AsInt();
  // Both serials start at 0, which reads as already claimed. This step makes the restored
  // fragments claimable.
  ++fragmentSerial;
  if (bendingTrophies == 0 && bendingDiamonds == 0 && bendingCardFragments == 0) return;
  LogInfo("Counting in what was left pending: {} trophies, {} diamonds, {} card fragments", bendingTrophies,
          bendingDiamonds, bendingCardFragments);
  SetUnitCollectable(true);
}

void GameManager::KeepPending() const {
  // Claimed fragments are owed through fragmentsBeingCountedIn, so adding the stored amount as
  // well would save them twice. With 5 stored and claimed, and 2 of them counted in, 0 + 3 is
  // saved. If 4 more are stored meanwhile, the serials differ and 4 + 3 is saved.
  const bool isClaimed = claimedFragmentSerial == fragmentSerial;
  UserData::SetCheckedStat(UserProperty::kPendingTrophies, bendingTrophies);
  UserData::SetCheckedStat(UserProperty::kPendingDiamonds, bendingDiamonds);
  UserData::SetCheckedStat(UserProperty::kPendingCardFragments,
                           (isClaimed ? 0 : bendingCardFragments) + fragmentsBeingCountedIn);
  UserProperty::Save();
}

// The lobby cannot open without it, so this goes on until it works. A profile that a server makes for a save played
// elsewhere, such as on the back end inside the game, takes the icon that the player chose there.
Task<> GameManager::LoadUserProfile() {
  const auto& icons = GameConfig::Ins()->profilesConfig.profileUIList;
  const auto chosen = std::ranges::find(icons, UserProperty::Icon(), &ProfilesConfig::ProfileUI::icon);
  // The icon's id is its position in the list. An icon that is not listed gives no id, rather than
  // a position past the end.
  const std::optional<int> ownIcon =
      chosen == icons.end() ? std::nullopt : std::optional(static_cast<int>(chosen - icons.begin()));
  for (double pause = kFirstRetryPause;; pause = std::min(pause * 2, kLongestRetryPause)) {
    try {
      userProfile = co_await Firestore::GetUserProfileData(UserId(), playerData, ownIcon);
      co_return;
    } catch (const std::exception& error) {
      LogWarning("The user's profile could not be read: {}", error.what());
    }
    // Stands behind the handler because C++ allows no co_await inside a catch block. The pauses
    // are 1, 2, 4 and then 8 seconds.
    co_await RealSeconds(pause);
  }
}

void GameManager::RepairUserName() {
  // Must come before the copy below, and before Init updates the name on the leaderboard, so that
  // both work with the repaired name.
  if (CheckUserName(UserName()) != UserNameCheck::Fits) UserProperty::SetName(FakeName::RandomName());
  Profile().UserName = UserName();
}

Task<> GameManager::LoadRecentUserProfiles() {
  try {
    recentUserProfiles = co_await Firestore::GetRecentUserProfileData(kRecentProfileCount);
  } catch (const std::exception& error) {
    LogWarning("The recent profiles could not be read: {}", error.what());
  }
}

UserProfileData& GameManager::Profile() const {
  if (!userProfile) throw NullReferenceError("The user's profile has not been loaded yet");
  return *userProfile;
}

std::string GameManager::UserName() const { return UserProperty::Name(); }
std::string GameManager::UserId() const { return UserProperty::UserId(); }
int GameManager::UserElo() const { return UserProperty::Elo().AsInt(); }
int GameManager::MilestoneCounter() const { return UserProperty::MilestoneCounter().AsInt(); }
int GameManager::MatchCounter() const { return UserProperty::MatchCounter().AsInt(); }
Sprite GameManager::UserIcon() const { return UserProperty::Icon(); }

// UpdateWinStreak raises the counter, so the answer changes from the bot to the found opponent as
// soon as the first match is counted.
UserProfilePtr GameManager::GetOpponentProfile() const { return MatchCounter() <= 0 ? botProfile : opponentProfile; }

std::shared_ptr<const MatchProfileData> GameManager::GetMatchProfileData() const {
  if (MatchCounter() > 0) return opponentMatchProfile;
  return std::make_shared<MatchProfileData>(GameConfig::Ins()->profilesConfig.botProfileConfig.MatchData);
}

void GameManager::ResetOpponentProfile() {
  opponentProfile = nullptr;
  // Keeps SearchUntilFound from starting a search before the caller does;
  // TriggerFindOpponentProfile clears the flag.
  searchIsOwed = true;
}

// An older search is dropped, so that its answer cannot change the opponent of a match that has begun.
Task<> GameManager::TriggerFindOpponentProfile() {
  searchIsOwed = false;
  search.Cancel();
  return search = Search();
}

Task<> GameManager::Search() {
  std::vector<std::string> excepts = Profile().BlackList;
  // The list is a copy, so the user's own id is kept out of the search without entering the black
  // list.
  excepts.insert(excepts.begin(), UserId());
  MatchProfilePtr record = co_await CloudFunctions::FindOpponentBattle(UserElo(), 1, UserWinStreakSearch, excepts);
  opponentMatchProfile = record;
  if (!record) co_return;
  try {
    opponentProfile = co_await Firestore::GetUserProfileData(record->UserId);
  } catch (const DataError&) {
    // An empty profile is not null, so SearchUntilFound takes the opponent as found and stops.
    // This handler must stay before the general one, as C++ tries them in order; the general one
    // leaves the profile as it was.
    opponentProfile = std::make_shared<UserProfileData>();
  } catch (const std::exception& error) {
    LogWarning("The opponent's profile could not be read: {}", error.what());
  }
}

void GameManager::EnsureOpponent() {
  if (searchUntilFound.IsDone()) searchUntilFound = SearchUntilFound();
}

// Waits for a search that is already running instead of replacing it, and while one is owed waits
// for the caller to start it. Before the first match the bot counts as the opponent, so the loop
// ends without a search.
Task<> GameManager::SearchUntilFound() {
  for (double pause = kFirstRetryPause; !GetOpponentProfile(); pause = std::min(pause * 2, kLongestRetryPause)) {
    if (search.IsDone() && !searchIsOwed) TriggerFindOpponentProfile();
    co_await Until([this] { return search.IsDone() && !searchIsOwed; });
    if (!GetOpponentProfile()) co_await RealSeconds(pause);
  }
}

void GameManager::SetState(State state) {
  currentState = state;
  OnNavigate(state);
}

void GameManager::NavigateTo(State state) {
  if (uiNavBar && uiNavBar->ClickButtonOf(state)) OnNavigate(state);
}

void GameManager::SetUnitCollectable(bool collectable) {
  UnitCollectable = collectable;
  OnUpdateBendingCardFragments();
  OnUpdateBendingDiamonds();
  OnUpdateBendingTrophies();
}

void GameManager::SetBendingDiamonds(int amount) {
  bendingDiamonds = std::max(amount, 0);
  KeepPending();
  OnUpdateBendingDiamonds();
}

void GameManager::SetBendingTrophies(int amount) {
  bendingTrophies = amount;
  KeepPending();
  OnUpdateBendingTrophies();
}

void GameManager::SetBendingCardFragments(int amount) {
  bendingCardFragments = amount;
  // Marks a new amount even if the number is the same: 3 stored after 3 can be claimed again, and
  // FinishCardFragments for the earlier 3 no longer clears it.
  ++fragmentSerial;
  KeepPending();
  OnUpdateBendingCardFragments();
}

void GameManager::CountInTrophies(int trophies) {
  // Taken off before AddElo, whose event can complete a milestone and so call KeepPending midway.
  // In the other order that save would still list trophies as owed that are already in the Elo.
  bendingTrophies -= trophies;
  AddElo(trophies);
  KeepPending();
}

void GameManager::CountInCardFragments(int fragments) {
  // Opened first so that it spans both saves below. The inventory saved without the stats would
  // leave fragments owed that were already handed out.
  const SaveTogether together("card fragments counted in");
  fragmentsBeingCountedIn -= fragments;
  AddCardFragments(fragments, nullptr, true);
  UserInventory::Ins().Save();
  KeepPending();
}

std::optional<GameManager::FragmentClaim> GameManager::ClaimCardFragments() {
  if (!UnitCollectable || bendingCardFragments == 0 || claimedFragmentSerial == fragmentSerial) return std::nullopt;
  claimedFragmentSerial = fragmentSerial;
  // Adds up rather than replaces, because a new amount can be claimed while an earlier one is
  // still being counted in.
  fragmentsBeingCountedIn += bendingCardFragments;
  return FragmentClaim{bendingCardFragments, fragmentSerial};
}

void GameManager::FinishCardFragments(FragmentClaim claim) {
  if (claim.serial == fragmentSerial) SetBendingCardFragments(0);
}

int GameManager::AddElo(int value) {
  UserProperty::SetElo(UserElo() + value);
  OnUpdateElo();
  return UserElo();
}

void GameManager::CheckCompleteMilestone() {
  const ProgressConfig& road = GameConfig::Ins()->progressConfig;
  const int elo = UserElo();
  const auto& milestone = road.GetTrophyMilestoneConfig(elo);
  const int index = road.GetTrophyMilestoneConfigIndex(elo);
  // An Elo on the edge of two milestones may be looked up as the start of one or the end of the
  // other, and both branches complete the same one. With 0 to 100 and 100 to 200, Elo 100 and a
  // counter of 0, the first branch has index 1 and completes 0; the second has index 0 and
  // completes 0. The counter is then 1, so a return to 100 pays nothing.
  if (elo == milestone.From && index >= 1 && MilestoneCounter() < index) {
    CompleteMilestone(index - 1);
  } else if (elo == milestone.To && MilestoneCounter() == index) {
    CompleteMilestone(index);
  }
}

void GameManager::CompleteMilestone(int index) {
  const auto& reward = GameConfig::Ins()->progressConfig.TrophyMilestones.at(index).CompleteMilestoneReward;
  // Closed before the rewards are stored, so that a listener to their events cannot claim the
  // fragments yet.
  SetUnitCollectable(false);
  SetBendingDiamonds(reward.Diamonds);
  SetBendingCardFragments(reward.CardFragments);
  OnCompleteMilestone({index, reward.Diamonds, reward.CardFragments});
  UserProperty::SetMilestoneCounter(MilestoneCounter() + 1);
  UserProperty::Save();
}

bool GameManager::CopyTroopsToProfile() {
  UserProfileData& profile = Profile();
  // Copies, because the setters below overwrite the profile that they are compared with.
  const auto before = std::pair(profile.OwnTroops, profile.BattleDeck);
  profile.SetOwnTroops(playerData->ownTroops);
  profile.SetBattleDeck(playerData->battleDeck);
  return before != std::pair(profile.OwnTroops, profile.BattleDeck);
}

void GameManager::OnNotify(IObservable&, const Scopes&) {
  if (!init) return;
  // Troops never wait for the rewards to be counted in: the next start takes them from the profile.
  const bool troopsChanged = CopyTroopsToProfile();
  // While trophies or diamonds are pending, the balances are still on the move, so this leaves the
  // profile's name, Elo and diamonds alone. With 20 trophies pending, a new troop is saved beside
  // the Elo that the profile already had.
  const bool settled = bendingDiamonds == 0 && bendingTrophies == 0;
  if (settled) {
    Profile().UserName = UserName();
    Profile().Elo = UserElo();
    Profile().Diamond = DiamondBalance();
  }
  if (settled || troopsChanged) Firestore::SaveUserProfileData(Profile());
}

void GameManager::SaveElo() {
  Profile().Elo = UserElo();
  Profile().LastEloUpdate = UtcNow();
  Firestore::SaveUserProfileData(Profile());
  Leaderboard::SubmitScore(BoardName(), std::max(UserElo(), 0), true);
}

void GameManager::SaveCurrencies() {
  Profile().Diamond = DiamondBalance();
  Firestore::SaveUserProfileData(Profile());
}

void GameManager::SaveInformation() {
  Profile().UserName = UserName();
  Firestore::SaveUserProfileData(Profile());
  OnUpdateUserData();
}

void GameManager::SetName(const std::string& newName) {
  UserProperty::SetName(newName);
  Leaderboard::UpdateName(BoardName());
}

void GameManager::SetIcon(int iconId) {
  Profile().IconId = iconId;
  UserProperty::SetIcon(GameConfig::Ins()->GetIconSprite(iconId));
  Leaderboard::UpdateMetaData(BoardName(), IconMetadata(iconId));
  UserProperty::Save();
}

void GameManager::UpdateWinStreak(bool isWin) {
  LogInfo("Update win streak");
  const int step = isWin ? 1 : -1;
  // A streak of the other sign ends at 0, not at 1 or -1: a win takes -3 to 0, and the next win
  // takes it to 1. The search streak is not reset but moves by one, so the same win takes it from
  // -3 to -2.
  const bool broken = isWin ? UserWinStreak < 0 : UserWinStreak > 0;
  Profile().WinStreak = UserWinStreak = broken ? 0 : UserWinStreak + step;
  Profile().WinStreakSearch = UserWinStreakSearch += step;
  Firestore::SaveUserProfileData(Profile());
  OnUpdateUserData();

  UserProperty::SetMatchCounter(MatchCounter() + 1);
  UserProperty::Save();
  // Reads the counter after it was raised, so 1 means that the match just counted was the first.
  if (MatchCounter() == 1) {
    LogInfo("End first match!");
    EndFirstMatch = true;
  }
}

void GameManager::AddCardFragment(CardFragment* cardFragment, bool ownTroop) {
  const auto isAllowed = [ownTroop](const CardFragment& fragment) {
    return !ownTroop || CollectionManager::Ins()->IsOwnTroop(fragment.GetCardFragmentDetail().GetTroopClass());
  };
  if (cardFragment) {
    // If this troop is not allowed, the fragment is dropped and does not go to another troop.
    if (isAllowed(*cardFragment)) cardFragment->AddAmount(1);
  } else if (const auto candidates = CardFragment::FindAll(isAllowed); !candidates.empty()) {
    candidates[Chance().Int(0, static_cast<int>(candidates.size()))]->AddAmount(1);
  }
}

void GameManager::AddCardFragments(int amount, CardFragment* cardFragment, bool ownTroop) {
  // The draw is repeated for each fragment, so 5 random ones can spread over several troops.
  for (int i = 0; i < amount; ++i) AddCardFragment(cardFragment, ownTroop);
}

void GameManager::HandlePurchase(const std::string& productId) {
  // Comes before the lookup, so that a product without extra fragments also opens the pending
  // rewards for collection.
  SetUnitCollectable(true);
  const auto& extras = GameConfig::Ins()->iapConfig.IAPDataList;
  const auto extra = std::ranges::find(extras, productId, &IAPConfig::IAPData::ProductId);
  if (extra == extras.end()) return;
  LogInfo("Add {} random card fragments!", extra->CardFragments);
  AddCardFragments(extra->CardFragments, nullptr, true);
  UnitCollectingManager::Ins()->TriggerCardFragmentCollecting(extra->CardFragments);
}

}  // namespace brontel
