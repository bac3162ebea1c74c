#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/observer.h"
#include "core/singleton_component.h"
#include "engine/draw/sprite.h"
#include "game/model/profiles/firestore.h"

namespace brontel {

class CardFragment;

// Stands between the lobby, the match and the player's records: it loads the profiles, finds opponents, and holds
// the rewards that the lobby has yet to count in ("bending" is pending).
class GameManager : public SingletonComponent<GameManager>, public IObserver {
 public:
  enum class State { SHOP, COLLECTION, BATTLE, SHIELD, RANKING };
  NESTED_ENUM_NAMES(State, SHOP, COLLECTION, BATTLE, SHIELD, RANKING)

  // What the lobby's navigation bar does for the manager.
  class NavBar {
   public:
    virtual ~NavBar() = default;
    // Clicks the first button of that tab as if it were tapped. False if there is none.
    virtual bool ClickButtonOf(State state) = 0;
    virtual float GetUpperLimit() const = 0;
  };

  struct CompleteMilestoneEventArgs {
    int MilestoneIndex = 0;
    int Diamonds = 0;
    int CardFragments = 0;
  };

  // One stored amount of pending card fragments.
  struct FragmentClaim {
    int amount = 0;
    int serial = 0;
  };

  void OnAttached() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void OnNotify(IObservable& data, const Scopes& scopes) override;

  // Whether the start-up is over. The profiles and the player record are null before.
  bool GetInit() const { return init; }
  const UserProfilePtr& GetUserProfile() const { return userProfile; }
  PlayerData* GetPlayerData() const { return playerData; }
  const std::vector<UserProfilePtr>& GetRecentUserProfiles() const { return recentUserProfiles; }

  std::string UserName() const;
  std::string UserId() const;
  int UserElo() const;
  int MilestoneCounter() const;
  int MatchCounter() const;
  Sprite UserIcon() const;
  int UserIconId() const { return Profile().IconId; }

  // The next opponent: the configured bot before the first match, and null while none has been found.
  UserProfilePtr GetOpponentProfile() const;
  std::shared_ptr<const MatchProfileData> GetMatchProfileData() const;
  // The caller starts the next search once it has put the last match on record.
  void ResetOpponentProfile();
  // One search. It does not fail: it leaves the opponent as it was.
  Task<> TriggerFindOpponentProfile();
  // Repeats a failed search, with growing pauses, until there is an opponent. For when the user asks for a match.
  void EnsureOpponent();

  void SetUINavBar(Ref<NavBar> bar) { uiNavBar = std::move(bar); }
  State GetState() const { return currentState; }
  void SetState(State state);
  // A change of tab raises OnNavigate twice: through the bar, and here.
  void NavigateTo(State state);
  float GetNavBarUpperLimit() const { return uiNavBar->GetUpperLimit(); }

  void SetUnitCollectable(bool collectable);
  int GetBendingDiamonds() const { return bendingDiamonds; }
  int GetBendingTrophies() const { return bendingTrophies; }
  int GetBendingCardFragments() const { return bendingCardFragments; }
  void SetBendingDiamonds(int amount);
  void SetBendingTrophies(int amount);
  void SetBendingCardFragments(int amount);
  // Hands out the pending fragments once per stored amount, and only while they may be collected. They still read
  // as pending until FinishCardFragments, which leaves an amount alone that was stored meanwhile.
  std::optional<FragmentClaim> ClaimCardFragments();
  void FinishCardFragments(FragmentClaim claim);
  // The steps of the lobby's count-ups: each moves part of a pending reward onto its balance and saves both together.
  void CountInTrophies(int trophies);
  void CountInCardFragments(int fragments);

  // Gives the new Elo and does not save. Only a step onto a milestone's edge completes it.
  int AddElo(int value);
  void SaveElo();
  void SaveCurrencies();
  void SaveInformation();
  // These two leave the saving of the profile to SaveInformation.
  void SetName(const std::string& newName);
  void SetIcon(int iconId);
  // Also counts the match.
  void UpdateWinStreak(bool isWin);
  void UpdateBlackList(std::string newId) { Profile().AddToBlackList(std::move(newId)); }
  void SetEndFirstMatch(bool value) { EndFirstMatch = value; }

  // Without `cardFragment`, of a random troop. With `ownTroop`, only troops that the user owns get any.
  void AddCardFragment(CardFragment* cardFragment, bool ownTroop);
  void AddCardFragments(int amount, CardFragment* cardFragment, bool ownTroop);

  int UserWinStreak = 0;
  int UserWinStreakSearch = 0;
  // The user's very first match ended in this run.
  bool EndFirstMatch = false;
  bool UnitCollectable = false;

  Event<> OnUpdateUserData;
  Event<> OnUpdateElo;
  Event<> OnUpdateBendingDiamonds;
  Event<> OnUpdateBendingTrophies;
  Event<> OnUpdateBendingCardFragments;
  Event<CompleteMilestoneEventArgs> OnCompleteMilestone;
  Event<State> OnNavigate;

 private:
  Task<> Start();
  Task<> Init();
  Task<> LoadUserProfile();
  void RepairUserName();
  Task<> LoadRecentUserProfiles();
  Task<> SearchUntilFound();
  Task<> Search();
  UserProfileData& Profile() const;
  // True if the profile had other troops or another deck.
  bool CopyTroopsToProfile();
  void CheckCompleteMilestone();
  void CompleteMilestone(int index);
  void HandlePurchase(const std::string& productId);
  // Saves what is still owed, beside the balances, so that a start after a quit or a crash counts it in.
  void KeepPending() const;
  void RestorePending();

  State currentState = State::BATTLE;
  Ref<NavBar> uiNavBar;
  int bendingTrophies = 0;
  int bendingDiamonds = 0;
  int bendingCardFragments = 0;
  int fragmentSerial = 0;
  int claimedFragmentSerial = 0;
  // Of claimed fragments, those that their count-ups have yet to hand out.
  int fragmentsBeingCountedIn = 0;
  UserProfilePtr userProfile;
  UserProfilePtr opponentProfile;
  UserProfilePtr botProfile;
  MatchProfilePtr opponentMatchProfile;
  Ref<PlayerData> playerData;
  std::vector<UserProfilePtr> recentUserProfiles;
  Task<> search;
  Task<> searchUntilFound;
  bool searchIsOwed = false;
  bool init = false;

  FIELDS(GameManager, (SingletonComponent))
};

}  // namespace brontel
