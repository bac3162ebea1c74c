/*
 * Plays through sixty calendar days of the game's own economy and checks that nothing is given
 * twice, lost in a restart or left without turning over. The loop sets the day, restarts, plays a
 * session, restarts again and plays a second one. Apart from the free chest, which is timed by the
 * clock, claims go through Once, which enters a text key of reward and period into one shared set
 * and fails on a repeat. BeginDay must come before a session, because day and weekEnds become part
 * of those keys.
 */
#include <set>

#include "content/items/item_asset.h"
#include "economy/economy_test.h"
#include "economy/gatcha/user_gatcha.h"
#include "economy/inventory/user_inventory.h"
#include "economy/progress/user_arena.h"
#include "economy/progress/user_online_reward.h"
#include "economy/progress/user_progress.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"
#include "economy/wallet/user_currency.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"

namespace korvel {
namespace {

constexpr int kDaily = 2000;
constexpr int kWeekly = 2100;
constexpr int kAchievements = 3000;
constexpr int kDeals = 4100;
constexpr int kFreeChest = 4101;
constexpr int kDailyGift = 5301;
constexpr int kPremiumPass = 5401;

// A keen player of the game's own economy, who takes whatever can be taken. Every claim is entered under the period
// in which it may happen once, as the calendar gives it and not as the records do.
class SixtyDaysTest : public EconomyTest {
 protected:
  void BeginDay(int number) {
    day = number;
    // A week starts on the first day played after the last one ended, not on fixed multiples of 7.
    // After the absence of days 37 to 45, day 46 opens a week that ends at 53.
    if (day >= weekEnds) weekEnds = day + 7;
  }

  void Once(const std::string& reward) { EXPECT_TRUE(claimed.insert(reward).second) << reward << " was given twice"; }
  bool WasGiven(const std::string& reward) const { return claimed.contains(reward); }
  int Count(std::string_view kind) const {
    return std::ranges::count_if(claimed, [kind](const std::string& reward) { return reward.starts_with(kind); });
  }

  std::string PeriodOf(int groupId) const {
    if (groupId == kDaily) return fmt::format("daily {}", day);
    // Groups other than the daily and weekly ones share one period, so their rewards may be
    // entered once in the whole run.
    return groupId == kWeekly ? fmt::format("weekly {}", weekEnds) : "career";
  }

  // The matches come first so that what they earn can be claimed in the same session. They bring
  // in 80 diamonds against the 100 spent afterwards, so the balance also leans on rewards.
  void PlaySession() {
    for (int match = 0; match < 2; ++match) {
      EXPECT_TRUE(UserData::AddStat(kMatches, 1));
      EXPECT_TRUE(UserData::AddStat("Elo", 10));
      UserCurrency::Get(kDiamond)->AddValue(40);
      Wait(5 * 60);
      ClaimLadder();
    }
    UserCurrency::Get(kDiamond)->AddValue(-100);
    VisitShops();
    DrawLots();
    ClaimQuests();
    ClaimPass();
    ClaimMilestones();
    ExpectBalancesInBounds();
  }

  void ClaimLadder() {
    // The step is fetched before the claim, because CurrentReward may name another one afterwards.
    // Its Claimed flag then tells whether the claim went through, and a step offered again on the
    // same day would repeat its key.
    const auto step = UserOnlineReward::Ins().CurrentReward();
    UserOnlineReward::Ins().ClaimReward();
    if (step && step->Claimed()) Once(fmt::format("ladder {} {}", day, step->id));
  }

  void VisitShops() {
    if (const auto chest = UserShop::Ins().Find(kDeals)->FindShopItem(kFreeChest); chest->Quantity() > 0) {
      // The exchange reads the time of the previous chest and stores the present one. Together
      // with the check below it brackets the turnover between 7.5 and 8.5 hours: the 9 hour break
      // of an even day must bring a new chest, and the 60 second break of an odd day must not.
      EXPECT_GE(TotalSeconds(UtcNow() - std::exchange(lastFreeChest, UtcNow())), 7.5 * kHour);
      chest->AddQuantity(-1);
      RewardConsumer::OpenChest(*ChestAsset::Ins()->Find(chest->ContentId()), nullptr);
    }
    EXPECT_LT(TotalSeconds(UtcNow() - lastFreeChest), 8.5 * kHour) << "the deals have not turned over";
    if (UserStore::Ins().Find(kDailyGift)->Available()) Buy(kDailyGift, fmt::format("gift {}", day));
    if (!UserArena::Ins().PaidPremium()) Buy(kPremiumPass, fmt::format("premium {}", UserArena::Ins().Season()));
  }

  void Buy(int packageId, const std::string& reward) {
    Once(reward);
    const auto offer = UserStore::Ins().Find(packageId);
    RewardConsumer::ConsumeIAPPackage(offer->AvailableProductId(), *offer, 1);
    // This records the purchase after its contents are handed out. Without it the daily gift would
    // still be available in the second session and its key would be entered twice.
    UserStore::Ins().UpdateBuyPackage(offer);
  }

  void DrawLots() {
    const auto tickets = UserCurrency::Get(kTicket);
    if (const auto wheel = UserGatcha::Ins().Spin()) {
      if (wheel->FreeSpin()) Once(fmt::format("spin {}", day));
      wheel->SetFreeSpin(false);
      tickets->AddValue(-3);
    } else if (const auto event = UserGatcha::Ins().LuckyBoxes(); event->OpenRandomBox()) {
      // The condition only asks whether a prize can be drawn and drops the result; this second
      // draw is the one that is entered, paid for and recorded.
      const auto prize = event->OpenRandomBox();
      // The time left shrinks as the clock advances, so their sum stays at the end of the event
      // and names it. The added hour keeps an end close to midnight on one date: 23:59:59 and
      // 00:00:01 both move to about one o'clock on the same day.
      Once(fmt::format("box {} {}", UtcNow().AddSeconds(UserGatcha::Ins().LastSeconds() + kHour).DayOfYear(),
                       prize->id));
      tickets->AddValue(-2);
      // Boxes are opened in list order: with two already open, index 2 is next.
      event->SetBoxOpened(*event->Boxes().at(event->OpenedBoxIds().size()), *prize);
      RewardConsumer::ConsumeReward(*prize->reward, 1);
    }
  }

  void ClaimQuests() {
    for (const auto& group : UserQuest::Ins().FindAllGroups()) {
      // The loop walks its own copy of the list, so a claim that changes the group's quests cannot
      // disturb it.
      for (const auto& quest : SharedList<Quest>(UserQuest::Ins().FindByGroup(group->Id()))) {
        if (!quest->CanClaim() || quest->Claimed()) continue;
        Once(fmt::format("{} quest {}", PeriodOf(group->Id()), quest->DetailId()));
        UserQuest::DoClaim(quest);
      }
      // Point rewards follow the quests so that points gained by those claims count at once. With
      // 60 points, a reward at 100 is passed over.
      for (const auto& reward : group->Detail()->pointRewards) {
        if (reward->point > group->Point() || !group->CanClaim(reward->point)) continue;
        Once(fmt::format("{} points {}", PeriodOf(group->Id()), reward->point));
        RewardConsumer::ConsumeReward(*reward->reward, 1);
        group->DoClaim(reward->point);
      }
    }
  }

  void ClaimPass() {
    UserArena& pass = UserArena::Ins();
    for (const auto& level : ArenaAsset::Ins()->levels) {
      for (const bool premium : {false, true}) {
        if (pass.CanClaimReward(level->level, premium))
          Once(fmt::format("pass {} {} {}", pass.Season(), level->level, premium));
        // The claim is made even when CanClaimReward refused it, so refusals are exercised too;
        // only permitted claims are entered.
        pass.ClaimReward(level->level, premium);
      }
    }
    if (pass.CanClaimFinalReward()) Once(fmt::format("final {} {}", pass.Season(), pass.Level()));
    pass.ClaimFinalReward();
  }

  void ClaimMilestones() {
    for (const auto& achievement : SharedList<Achievement>(UserAchievement::Ins().FindByGroup(kAchievements))) {
      if (achievement->CanClaim()) Once(fmt::format("achievement {}", achievement->DetailId()));
      UserAchievement::Ins().Claim(achievement);
    }
    for (const auto& track : StatProgressAsset::Ins()->groups) {
      for (const auto& milestone : track->progresses) {
        if (!UserProgress::Ins().ClaimAndReturnConsumedRewards(track->id, milestone, false)) continue;
        // A looping track gives the same milestone again on each lap, so the lap joins the key.
        // With a stepValue of 50, a stat of 120 is lap 2 and 150 is lap 3.
        const int lap = UserData::Stat(track->statId).AsInt() / track->stepValue;
        Once(fmt::format("milestone {}{}", milestone->id, track->loopProgress ? fmt::format(" lap {}", lap) : ""));
      }
    }
  }

  static void ExpectBalancesInBounds() {
    for (const auto& currency : UserCurrency::Ins().Currencies()) {
      EXPECT_TRUE(0 <= currency->Value() && currency->Value() <= currency->MaxValue()) << currency->Name();
    }
  }

  // What no restart may change.
  static std::vector<double> Possessions() {
    // Tickets are left out because they may grow while the player is away; the reboot check only
    // asks that they have not shrunk.
    std::vector<double> amounts{Balance(kDiamond), UserData::Stat(kMatches).AsDouble(),
                                1.0 * UserStore::Ins().TotalBuy()};
    for (const auto& item : ItemAsset::Ins()->items) amounts.push_back(UserInventory::Find(item->id)->Amount());
    return amounts;
  }

  void RebootKeepingEverything(double secondsLater) {
    const std::vector<double> before = Possessions();
    const double tickets = Balance(kTicket);
    const int season = UserArena::Ins().Season();
    const std::pair climbed(UserArena::Ins().Level(), UserArena::Ins().EXP());
    // This must be worked out before the restart, since LastSeconds counts from the present
    // moment. If the season ends during the gap, the next one has to begin at level 1 with no
    // experience.
    const bool seasonGoesOn = UserArena::Ins().LastSeconds() > secondsLater;
    Restart(secondsLater);
    SetNetworkUp(true);
    Boot(Storage::Cloud);
    EXPECT_EQ(Possessions(), before);
    EXPECT_GE(Balance(kTicket), tickets);
    EXPECT_EQ(UserArena::Ins().Season(), seasonGoesOn ? season : season + 1);
    EXPECT_EQ(std::pair(UserArena::Ins().Level(), UserArena::Ins().EXP()), seasonGoesOn ? climbed : std::pair(1, 0));
  }

  std::set<std::string> claimed;
  DateTime lastFreeChest;
  int day = 0;
  int weekEnds = 0;
};

TEST_F(SixtyDaysTest, NothingIsLostOrGivenTwiceAndEverythingTurnsOver) {
  const std::set<int> daysAway{3, 11, 12, 13, 24, 37, 38, 39, 40, 41, 42, 43, 44, 45, 52};
  Boot(Storage::Cloud);
  const DateTime firstNoon = UtcNow();
  for (int number = 0; number < 60 && !HasFailure(); ++number) {
    if (daysAway.contains(number)) continue;
    SCOPED_TRACE(fmt::format("day {}", number));
    // Read before BeginDay, which moves weekEnds on and would hide the change of week.
    const bool newWeek = number >= weekEnds;
    BeginDay(number);
    // The gap is measured from the first noon, so the length of the sessions does not add up into
    // a drift.
    if (day > 0) RebootKeepingEverything(TotalSeconds(firstNoon.AddDays(day) - UtcNow()));
    EXPECT_EQ(UserQuest::Ins().FindGroup(kWeekly)->Point() == 0 && UserQuest::Ins().Find(2101)->Progress().value == 1,
              newWeek);

    // The first session is offline on days 1, 5, 9 and so on, the later one on days 2, 7, 12 and
    // so on. On days 17 and 57 both are, though the restart between them boots online.
    SetNetworkUp(day % 4 != 1);
    PlaySession();
    RebootKeepingEverything(day % 2 == 0 ? 9 * kHour : 60);
    SetNetworkUp(day % 5 != 2);
    PlaySession();

    EXPECT_TRUE(WasGiven(fmt::format("daily {} points 100", day))) << "ordinary play finishes the daily quests";
    EXPECT_TRUE(WasGiven(fmt::format("gift {}", day)));
    EXPECT_TRUE(WasGiven(fmt::format("ladder {} 7030", day)));
  }
  EXPECT_GE(Count("premium"), 3) << "seasons";
  EXPECT_GT(Count("final"), 0) << "a keen player reaches the end of a pass";
  EXPECT_GT(Count("spin"), 0);
  EXPECT_GT(Count("box"), 0);
  EXPECT_TRUE(WasGiven("weekly 7 points 100"));
  EXPECT_TRUE(WasGiven("career quest 2204") && WasGiven("achievement 3003") && WasGiven("milestone 9011"));
}

}  // namespace

}  // namespace korvel
