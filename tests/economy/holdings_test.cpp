/*
 * Checks what a player holds: currencies, items, chest keys, tutorials, advert counts and invite
 * claims. The fixtures author a small catalogue in their constructors, before a test calls Boot,
 * so expected numbers follow from the YAML beside them. Tests change records through the
 * singletons, then reboot or switch device to see what was stored. The two tests on plain
 * EconomyTest author nothing and rely on the content already in place.
 */
#include "economy/economy_test.h"
#include "economy/inventory/user_inventory.h"
#include "economy/shops/user_rewards.h"
#include "economy/user_social_data.h"
#include "economy/user_tutorial.h"
#include "economy/wallet/user_currency.h"
#include "platform/device/analytics.h"
#include "playerdata/profile/user_data.h"

namespace brontel {

// Adds no fields of its own, so finding one by type after a reload shows that the class itself was
// restored.
struct Relic : Item {
  FIELDS(Relic, (Item))
};

}  // namespace brontel

namespace korvel {
namespace {

using brontel::Relic;
using testing::ElementsAre;

class WalletTest : public EconomyTest {
 protected:
  WalletTest() {
    Author("GameDefinitionAsset", R"(
features: [{id: 5, name: Nothing}]
currencies:
  - {id: 101, name: Diamond, initialValue: 95, maxValue: 100}
  - {id: 102, name: Ticket, initialValue: 20, growOverTime: true, growMaxValue: 20, growPeriod: 600}
  - {id: 103, name: Local, sync: false})");
  }
};

TEST_F(WalletTest, TheBalanceStaysInBoundsAndEventsCarryTheRealChange) {
  Boot(Storage::Device);
  std::vector<double> changes;
  const auto note = [&](Currency& currency) { changes.push_back(currency.Modifier()); };
  UserCurrency::Ins().OnCurrencyAdded.Add(note);
  UserCurrency::Ins().OnCurrencyUsed.Add(note);
  // From 95 with a cap of 100, adding 10 changes the balance by 5. Adding 5 at the cap, 0 or NaN
  // raises no event. Taking 500 removes just the 100 held, and 6.5 then goes in whole, though
  // analytics shows 6.
  for (const double value : {10.0, 5.0, 0.0, -500.0, std::nan(""), 6.5}) UserCurrency::Get("Diamond")->AddValue(value);
  EXPECT_THAT(changes, ElementsAre(5, -100, 6.5));
  EXPECT_EQ(platform::Analytics::Ins().userProperties["balance_Diamond"], "6");
  UserCurrency::Get(kTicket)->SetValue(1e9);
  EXPECT_EQ(UserCurrency::Get(kTicket)->ValueString(), "99999999");
}

TEST_F(WalletTest, UnitsComeBackByWholePeriods) {
  Boot(Storage::Device);
  // Overdue counts from the end of the first 600-second period, so the waits are 590, 900 and 2000
  // seconds. The results are not simply elapsed time over 600: 900 seconds bring one unit and a
  // full new period, while 2000 bring two units with 400 seconds left.
  const struct {
    double overdue, balance, nextIn;
  } cases[] = {{-10, 17, 10}, {300, 18, 600}, {1400, 19, 400}};
  const auto tickets = UserCurrency::Get(kTicket);
  for (const auto& [overdue, balance, nextIn] : cases) {
    // Refilling to the growth cap before spending makes each case start a new period, independent
    // of the one before.
    tickets->SetValue(20);
    tickets->AddValue(-3);
    Wait(600 + overdue);
    EXPECT_EQ(tickets->Value(), balance);
    EXPECT_NEAR(tickets->LastSeconds(), nextIn, 3);
  }
  Wait(6000);
  EXPECT_EQ(tickets->Value(), 20);
}

TEST_F(WalletTest, RegeneratedUnitsReachTheCloudAndSurviveAnOutage) {
  Boot(Storage::Cloud);
  UserCurrency::Get(kTicket)->AddValue(-5);
  UserCurrency::Get(103)->AddValue(7);
  Wait(0);
  SetNetworkUp(false);
  Wait(700);
  // A period of 600 seconds has passed, but with the network down the unit is not granted yet. It
  // arrives once the connection is back.
  EXPECT_EQ(Balance(kTicket), 15);
  SetNetworkUp(true);
  Wait(0);
  EXPECT_EQ(Balance(kTicket), 16);

  SwitchDevice("tablet");
  Boot(Storage::Cloud);
  EXPECT_EQ(Balance(kTicket), 16);
  // Currency 103 has sync off, so the 7 added on the first device never reach this one.
  EXPECT_EQ(Balance(103), 0);
}

TEST_F(WalletTest, UnitsSpentOfflineDoNotComeBackAtOnce) {
  Boot(Storage::Cloud);
  // An hour at a full balance is six periods. If the timer ran from then instead of from the
  // spending, the five missing tickets would all return at the next launch.
  Wait(kHour);
  SetNetworkUp(false);
  UserCurrency::Get(kTicket)->AddValue(-5);
  Wait(0);
  Restart();
  SetNetworkUp(true);
  Boot(Storage::Cloud);
  EXPECT_EQ(Balance(kTicket), 15);
  Wait(601);
  EXPECT_EQ(Balance(kTicket), 16);
}

TEST_F(WalletTest, AGainThatArrivesDuringARegenerationStepIsNotCutToTheCap) {
  Boot(Storage::Cloud);
  const auto tickets = UserCurrency::Get(kTicket);
  tickets->AddValue(-1);
  Wait(0);
  // Skipping the clock without running the game leaves the regeneration step to the explicit
  // UpdateGrow call, and the gain follows before anything settles. 19 plus 10 makes 29, which is
  // already over the growth cap of 20, so the step must neither add its unit nor pull the balance
  // down to 20.
  GetClock().Skip(700);
  tickets->UpdateGrow();
  tickets->AddValue(10);
  Wait(0);
  EXPECT_EQ(tickets->Value(), 29);
}

class InventoryTest : public EconomyTest {
 protected:
  InventoryTest() {
    RegisterClass<Relic>("Relic");
    Author("ItemAsset", R"(
definitions:
  - {id: 1, name: Relic, stats: [{id: 7, name: Rank, distinct: true, savable: true}]}
  - {id: 2, name: Skin, unlockedByProgress: true}
items:
  - {id: 10, definitionId: 1, capacity: 5, initAmount: 3, stats: [{id: 7, name: Rank, value: 1}]}
  - {id: 11, definitionId: 1, active: false}
  - {id: 20, definitionId: 2, unlockContentId: 31})");
    // Item 20 opens through a chain: content 31 points to condition 30, which asks for a stat
    // value of 2.
    Author("UnlockContentAsset", R"(
groups: [{id: 89268309}]
datas: [{id: 30, groupId: 89268309, statId: 89268309, requireValue: 2}]
unlockContents: [{id: 31, conditionId: 30, contentId: 20}])");
  }
};

TEST_F(InventoryTest, AmountsAreClampedAndEventsCarryTheRealChange) {
  Boot(Storage::Device);
  std::vector<int> changes;
  UserInventory::Ins().onItemAdded.Add([&](Item&, int change) { changes.push_back(change); });
  UserInventory::Ins().onItemRemoved.Add([&](Item&, int change) { changes.push_back(change); });
  UserInventory::Ins().onChestKeyRemoved.Add([&](ChestKey&, int change) { changes.push_back(change); });
  // Item 10 starts at 3 and holds 5, so adding 4 reports 2, adding 0 reports nothing and taking 10
  // reports -5. The key goes from 1 to 0 and reports -1; its gain has no listener here.
  for (const int value : {4, 0, -10}) UserInventory::Find(10)->AddAmount(value);
  for (const int value : {1, -3}) UserInventory::FindOrCreateChestKey(1201)->AddAmount(value);
  EXPECT_THAT(changes, ElementsAre(2, -5, -1));
}

TEST_F(InventoryTest, ItemsAreToldApartByTheirValuesAndKeepTheirClass) {
  Boot(Storage::Device);
  // Rank is a distinct stat, so rank 2 makes a second item of entry 10 with an id of its own,
  // while rank 1 matches the initial item and returns it.
  const int second = UserInventory::FindOrCreate<Relic>(10, DistinctStats{{7, 2}})->Id();
  EXPECT_NE(second, 10);
  EXPECT_EQ(UserInventory::FindOrCreate<Relic>(10, DistinctStats{{7, 1}})->Id(), 10);
  EXPECT_EQ(UserInventory::FindOrCreate<Relic>(11, DistinctStats{})->Id(), 11) << "an entry that had no plain item";
  EXPECT_THROW(UserInventory::FindOrCreate(99), NullReferenceError);

  Reboot();
  EXPECT_EQ(UserInventory::FindOrCreate<Relic>(10, DistinctStats{{7, 2}})->Id(), second);
  EXPECT_THAT(DetailIds(*UserInventory::FindAll<Relic>()), ElementsAre(10, 10, 11));
  // With entry 10 gone from the catalogue, both items made from it must disappear at the next
  // load, and the one from entry 11 must stay.
  Author("ItemAsset", "{definitions: [{id: 1, name: Relic}], items: [{id: 11, definitionId: 1}]}");
  Reboot();
  EXPECT_THAT(DetailIds(*UserInventory::FindAll<Relic>()), ElementsAre(11));
}

TEST_F(InventoryTest, AnotherDeviceGetsAmountsUnlocksAndKeys) {
  Boot(Storage::Cloud);
  EXPECT_TRUE(UserInventory::Find(20)->Locked());
  EXPECT_TRUE(UserData::SetStat(kMatches, 2));
  // The stat falls back below the required 2, so the other device cannot work out the unlock from
  // its current value.
  EXPECT_TRUE(UserData::SetStat(kMatches, 0));
  UserInventory::Find(10)->AddAmount(1);
  UserInventory::Find(10)->SetStat(7, 4);
  UserInventory::FindOrCreateChestKey(1201)->AddAmount(3);
  Wait(0);

  SwitchDevice("tablet");
  Boot(Storage::Cloud);
  EXPECT_FALSE(UserInventory::Find(20)->Locked());
  EXPECT_EQ(UserInventory::Find(10)->Amount(), 4);
  EXPECT_EQ(UserInventory::Find(10)->GetStat(7), 4);
  EXPECT_EQ(UserInventory::FindChestKey(1201)->Amount(), 3);
}

TEST_F(EconomyTest, FinishedTutorialsTravelButTheirStepsDoNot) {
  Boot(Storage::Cloud);
  for (const int tutorial : {4, 4, 5}) UserTutorial::Ins().OnTutorialEnd(tutorial);
  UserTutorial::Ins().SetCurrentStep(5, 52);
  // The reset takes tutorial 5 off the played list but leaves its step at 52. The repeated end of
  // tutorial 4 is stored once.
  UserTutorial::Ins().ResetTutorial(5);
  EXPECT_EQ(UserTutorial::Ins().GetCurrentStep(5), 52);
  EXPECT_EQ(ToJson(StoredDocument()["TutorialPlayeds"]), "[4]");

  SwitchDevice("tablet");
  Boot(Storage::Cloud);
  EXPECT_TRUE(UserTutorial::Ins().IsTutorialPlayed(4));
  EXPECT_EQ(UserTutorial::Ins().GetCurrentStep(5), -1);
}

TEST_F(EconomyTest, AdvertCountsAndInviteClaimsAreKept) {
  Boot(Storage::Device);
  UserRewards::Ins().UpdateWatchAdCount(6003, 2);
  UserSocialData::Ins().AddClaimedInviteRewards(5);
  Reboot();
  EXPECT_EQ(UserRewards::Ins().FindByGroup(6000).back()->WatchAdCount(), 2);
  EXPECT_FALSE(UserSocialData::Ins().CanClaimInviteReward(5));
}

}  // namespace

}  // namespace korvel
