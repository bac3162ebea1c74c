/*
 * Tests the economy widgets against the real player records: after a login with a Device profile
 * they change balances, stocks, stats and quests, and compare what the widgets show. LogIn brings
 * up the records and the collecting manager, and catalogues have to be authored before it, because
 * Start is what installs them. ShopWidgets adds a small shop and finds its goods by the name on
 * show. Many checks wait some frames first, since gains fly in and drawers take time, while others
 * leave the wait out to prove that a change shows at once.
 */
#include "content/catalogues/chest_asset.h"
#include "content/progress/unlock_content_asset.h"
#include "core/audio/mixer_volume.h"
#include "economy/inventory/user_inventory.h"
#include "economy/progress/user_arena.h"
#include "economy/quests/user_achievement.h"
#include "economy/quests/user_quest.h"
#include "economy/shops/user_rewards.h"
#include "economy/shops/user_shop.h"
#include "economy/wallet/user_currency.h"
#include "engine/data/assets.h"
#include "engine/text/localization.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/rewards/reward_consumer.h"
#include "playerdata/rewards/tooltip.h"
#include "support/canvas.h"
#include "support/player_test.h"
#include "ui/battle_pass/ui_battle_pass_scroller.h"
#include "ui/classes.h"
#include "ui/collect/collect_currency_handler.h"
#include "ui/navigation/navigation_listeners.h"
#include "ui/player/user_labels.h"
#include "ui/progress/quest_progress_drawer.h"
#include "ui/progress/ui_unlock_contents.h"
#include "ui/rewards/ui_consumed_rewards.h"
#include "ui/rewards/ui_quest_point_reward.h"
#include "ui/shop/ui_rewarded_ad.h"
#include "ui/shop/ui_shop.h"

namespace {

using namespace korvel;
using namespace support;
using testing::ElementsAre;
using testing::HasSubstr;

// Has to match the contentId of Cards in OpenShop, whose purchases are counted in the inventory
// under this id.
constexpr int kCupidFragment = 1002;

class EconomyWidgets : public PlayerTest {
 protected:
  void LogIn() {
    RegisterUiClasses();
    // Selects the profile and installs the authored catalogues, so it has to come before the
    // handlers are initialised and the login runs.
    Start(Mode::Device);
    CoreHandler::Ins()->Init();
    CollectingManager::Ins()->Init();
    Await(CoreHandler::Ins()->DoLogin());
  }

  static Currency& Diamonds() { return *UserCurrency::Get("Diamond"); }
  static std::string Text(const Node& root, std::string_view path) { return Part<Label>(root, path).Text(); }
  // Counts the images under Burst, where the flying units live; 0 means that all have landed.
  static int UnitsInTheAir(const Node& root) {
    return static_cast<int>(root.FindDescendant("Burst")->GetAllInChildren<Image>().size());
  }

  // Each text that the label shows from now on.
  std::vector<std::string> Watch(const Node& root, std::string_view path) {
    // Begins with the text on show, then looks before each of 180 steps and notes only changes. A
    // text that stands still therefore gives one entry, however long it stays.
    std::vector<std::string> texts{Text(root, path)};
    for (int frame = 0; frame < 180; ++frame, Step()) {
      if (Text(root, path) != texts.back()) texts.push_back(Text(root, path));
    }
    return texts;
  }
};

TEST_F(EconomyWidgets, AGainFliesInUnitByUnitAndASpendShowsAtOnce) {
  LogIn();
  Node& counter = PutOnCanvas("extends: widgets/currency");
  int ends = 0;
  counter.Get<CollectHandler>()->OnEnd.Add([&] { ++ends; });
  // Two units fly for a gain of 2, and each landing adds one to the text, hence 0, 1, 2 with a
  // single end.
  Diamonds().AddValue(2);
  EXPECT_EQ(UnitsInTheAir(counter), 2);
  EXPECT_THAT(Watch(counter, "Amount"), ElementsAre("0", "1", "2"));
  EXPECT_EQ(ends, 1);

  // Even this gain sends no more than 10 units. The text ends on the sum, 2 + 12,345,676 =
  // 12,345,678.
  Diamonds().AddValue(12'345'676);
  EXPECT_EQ(UnitsInTheAir(counter), 10);
  EXPECT_EQ(Watch(counter, "Amount").back(), "12,345,678");
  EXPECT_EQ(UnitsInTheAir(counter), 0);
  // Whatever the landings do to the icon's size has to be undone by the time the last one is in.
  EXPECT_EQ(counter.FindChild("Icon")->Scale(), Vec2(1));
  // No frame runs before the next check, so a spend must show at once: 12,345,678 - 12,345,000 =
  // 678.
  Diamonds().AddValue(-12'345'000);
  EXPECT_EQ(Text(counter, "Amount"), "678");
}

TEST_F(EconomyWidgets, TheCounterEndsOnTheTrueBalanceWhateverHappensInFlight) {
  LogIn();
  Node& counter = PutOnCanvas("extends: widgets/currency");
  // The second change comes while the gain of 100 is still under way: a small gain, a large one, a
  // fraction and a spend. The balances are 103, 600, 100.25, which shows as 100, and 80.
  for (const double second : {3.0, 500.0, 0.25, -20.0}) {
    Diamonds().SetValue(0);
    Diamonds().AddValue(100);
    Run(0.7);
    Diamonds().AddValue(second);
    Run(3);
    EXPECT_EQ(Text(counter, "Amount"), std::to_string(static_cast<int>(100 + second))) << second;
  }
  // The balance is 80 from the last round. For an ignored currency no units fly, and the 5 more
  // show at once as 85.
  CollectingManager::Ins()->AddIgnoredCurrency(Diamonds().Id());
  Diamonds().AddValue(5);
  EXPECT_EQ(Text(counter, "Amount"), "85");
  EXPECT_EQ(UnitsInTheAir(counter), 0);
}

TEST_F(EconomyWidgets, TwoCountersOfOneValueBothEndOnIt) {
  LogIn();
  std::vector<Ref<Node>> counters;
  // Two counters for each of the two values. Each node is named by its index, 0 to 3, which the
  // failure message prints.
  for (const char* kind : {"currency", "currency", "stat", "stat"})
    counters.emplace_back(PutOnCanvas(fmt::format("extends: widgets/{}", kind), std::to_string(counters.size())));
  Diamonds().AddValue(7);
  EXPECT_TRUE(UserData::AddStat("Elo", 7));
  Run(3);
  for (const Ref<Node>& counter : counters) EXPECT_EQ(Text(*counter, "Amount"), "7") << counter->name;
}

TEST_F(EconomyWidgets, GainsWaitAsOneRequestBehindAPopup) {
  // Overridden before the login; the popup takes its CloseButton from the template that it
  // extends.
  Assets::Override("templates/popups/Plain.yaml", "extends: ui/popup");
  LogIn();
  Node& counter = PutOnCanvas("extends: widgets/currency");
  Popups::Show("Plain", true);
  // While the popup is open the counter stays at 0. After it closes, the three gains fly as one
  // burst of 1 + 2 + 3 = 6 units, not as three bursts.
  for (const double gain : {1, 2, 3}) Diamonds().AddValue(gain);
  Run(2);
  EXPECT_EQ(Text(counter, "Amount"), "0");
  Tap("CloseButton");
  Run(0.3);
  EXPECT_EQ(UnitsInTheAir(counter), 6);
  EXPECT_EQ(Watch(counter, "Amount").back(), "6");
  // With nothing left to pop, the call throws instead of upsetting the balance of pushes and pops.
  EXPECT_THROW(CollectingManager::PopAllowPopup(), std::out_of_range);
}

TEST_F(EconomyWidgets, ItemsAndKeysWaitForTheirHandlersAndStatsCountUp) {
  LogIn();
  // Both gains happen before a handler for them exists. They have to wait, and each handler built
  // below collects only its own kind: 4 fragments or 2 keys.
  UserInventory::FindOrCreate(kCupidFragment)->AddAmount(4);
  UserInventory::FindOrCreateChestKey(1201)->AddAmount(2);
  for (const auto& [handler, units] : {std::pair{"CollectItemHandler: {animConfig: Burst, itemType: CardFragment}", 4},
                                       {"CollectChestKeyHandler: {animConfig: Burst}", 2}}) {
    Node& node = PutOnCanvas(fmt::format("{{{}, children: {{Burst: {{AnimDropConfig: {{target: ..}}}}}}}}", handler));
    int landings = 0;
    // Each call overwrites landings, so the check sees the last count reported.
    node.Get<CollectHandler>()->OnProcess.Add([&](int count, float) { landings = count; });
    Run(2.5);
    EXPECT_EQ(landings, units);
  }

  Node& stat = PutOnCanvas("{extends: widgets/stat, UIUserStat: {suffix: '!'}}");
  EXPECT_TRUE(UserData::AddStat("Elo", 2));
  // The stat counts up one at a time and keeps its suffix on each text, the starting 0 included.
  EXPECT_THAT(Watch(stat, "Amount"), ElementsAre("0!", "1!", "2!"));
}

TEST_F(EconomyWidgets, ARegrowingCurrencyShowsItsCountdownBelowTheLimit) {
  LogIn();
  Node& counter = PutOnCanvas("{extends: widgets/currency, with: {currency: Ticket}}");
  // At its limit the currency does not regrow, so there is no countdown to show.
  EXPECT_FALSE(counter.FindChild("Refill")->IsActive());
  UserCurrency::Get("Ticket")->AddValue(-1);
  Run(2.1);
  EXPECT_TRUE(counter.FindChild("Refill")->IsActive());
  // The last digit is left open, so any time from 03:59:50 to 03:59:59 passes and the exact second
  // does not matter.
  EXPECT_THAT(Text(counter, "Refill"), HasSubstr("03:59:5"));
}

class ShopWidgets : public EconomyWidgets {
 protected:
  Node& OpenShop(bool replaceTemplate = false) {
    // Gift is free and single, Cards costs 25, and Ghost sells content 777, which no catalogue
    // knows. With removeItemOutStock a good leaves the shelf once it is sold out. The only single
    // braces take replaceTemplate.
    Author("ShopAsset", fmt::format(R"(
      shopDefinitions: [{{id: 9, name: Stall}}]
      groups: [{{id: 1, name: Stall, definitionId: 9, removeItemOutStock: true, replaceTemplate: {}}}]
      datas:
        - {{id: 11, name: Gift, shopId: 1, type: Currency, contentId: 101, contentValue: 50, quantity: 1, price: {{currencyId: 101, value: 0}}}}
        - {{id: 12, name: Cards, shopId: 1, type: Item, contentId: 1002, contentValue: 5, price: {{currencyId: 101, value: 25}}}}
        - {{id: 13, name: Ghost, shopId: 1, type: Item, contentId: 777, quantity: 2, price: {{currencyId: 101, value: 10}}}})",
                                    replaceTemplate));
    LogIn();
    return PutOnCanvas("{extends: widgets/shop, with: {shop: Stall}}");
  }

  // Tests look a good up again for each step, since a purchase can remove its widget and leave an
  // older reference dangling. A missing good throws with its name instead of giving a null.
  static UIShopItem& Good(const Node& shop, std::string_view name) {
    for (UIShopItem* good : shop.GetAllInChildren<UIShopItem>()) {
      if (good->nameText->Text() == name) return *good;
    }
    throw std::out_of_range(fmt::format("The shop does not show {}", name));
  }
};

TEST_F(ShopWidgets, GoodsAreSoldWhileTheWalletAndTheStockLast) {
  Node& shop = OpenShop();
  Node& badge = PutOnCanvas("{extends: widgets/notify, UINotify: {notify: Shop, shopId: Stall}}");
  // With an empty wallet the free Gift can be had, which lights the badge, while Cards at 25
  // cannot be pressed.
  EXPECT_EQ(Text(Good(shop, "Gift").GetNode(), "Amount"), "Free");
  EXPECT_FALSE(Good(shop, "Cards").button->IsInteractable());
  EXPECT_TRUE(badge.IsActive());

  // Gift pays 50 and was the only one in stock, so two goods remain. The badge goes out with it,
  // though 50 would now pay for Cards.
  Tap(Good(shop, "Gift").button->GetNode());
  EXPECT_EQ(Diamonds().Value(), 50);
  EXPECT_EQ(shop.GetAllInChildren<UIShopItem>().size(), 2u);
  EXPECT_FALSE(badge.IsActive());

  // 50 pays for two packs at 25. The third tap must change nothing, which leaves 0 diamonds and 2
  // x 5 = 10 fragments.
  for (int i = 0; i < 3; ++i) Tap(Good(shop, "Cards").button->GetNode());
  EXPECT_EQ(Diamonds().Value(), 0);
  EXPECT_EQ(UserInventory::FindOrCreate(kCupidFragment)->Amount(), 10);
  UIPrice& price = *Good(shop, "Cards").price;
  EXPECT_EQ(price.priceText->color, price.cantPayColor);
  // Changes only what the label shows, shortened to thousands; the shop item itself still costs
  // 25.
  price.SetPriceValue(1'000'000);
  EXPECT_EQ(price.priceText->Text(), "1,000K");
  EXPECT_EQ(Good(shop, "Cards").GetShopItem()->Price().value, 25);
}

TEST_F(ShopWidgets, APurchaseSurvivesTheEndOfItsWidgetAndUnknownContentCostsNothing) {
  Node& shop = OpenShop(true);
  int purchases = 0;
  shop.Get<UIShop>()->onBuyShopItem.Add([&](UIShopItem&) { ++purchases; });
  // This sells out Gift, so its widget goes away during its own purchase, and the shop still has
  // to report it. Ghost then fails: no event, the 50 diamonds stay, and its stock remains at 2.
  Tap(Good(shop, "Gift").button->GetNode());
  Tap(Good(shop, "Ghost").button->GetNode());
  EXPECT_EQ(purchases, 1);
  EXPECT_EQ(Diamonds().Value(), 50);
  EXPECT_EQ(Good(shop, "Ghost").GetShopItem()->Quantity(), 2);
  // Taking the error also empties the list, without which the fixture would fail the test at its
  // end.
  EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("unknown content 777")));
}

TEST_F(ShopWidgets, ABoughtChestIsOpened) {
  Author("ShopAsset", R"(
    groups: [{id: 1, name: Stall, definitionId: 9}]
    shopDefinitions: [{id: 9, name: Stall}]
    datas: [{id: 11, name: Box, shopId: 1, type: Chest, contentId: 1203, contentValue: 2, price: {currencyId: 102, value: 1}}])");
  LogIn();
  Node& shop = PutOnCanvas("{extends: widgets/shop, with: {shop: Stall}}");
  int opened = 0;
  // Keeps the id of the chest that was bought, to be compared with the contentId 1203 above.
  shop.Get<UIShop>()->onBuyChest.Add([&](ShopItem&, const ChestDetail& chest) { opened = chest.id; });
  const double tickets = UserCurrency::Get("Ticket")->Value();
  Tap(Good(shop, "Box").button->GetNode());
  EXPECT_EQ(opened, 1203);
  // One ticket is paid and four come out of the chests, a net gain of 3.
  EXPECT_EQ(UserCurrency::Get("Ticket")->Value(), tickets - 1 + 2 * 2);
}

// An advert that counts as watched the moment its button is clicked: the click raises rewarded,
// the event that the offer waits for. canceled is only there because the interface asks for it,
// and nothing here raises it. The node needs a Button as well, since OnAttached dereferences it.
struct InstantAdvert : Component, RewardAdsSource {
  void OnAttached() override {
    GetButton().onClick.Add([this] { rewarded(); });
  }
  Button& GetButton() const override { return *GetNode().Get<Button>(); }
  Event<>& RewardedEvent() override { return rewarded; }
  Event<>& CanceledEvent() override { return canceled; }

  Event<> rewarded;
  Event<> canceled;

  FIELDS(InstantAdvert, (Component))
};

TEST_F(EconomyWidgets, AnOfferGrantsAfterItsAdvertsEvenIfItsCardHasGone) {
  // Has to come before the template below, which names the class.
  RegisterClass<InstantAdvert>("InstantAdvert");
  LogIn();
  Node& group = PutOnCanvas(R"(
    RowLayout: {}
    UIRewardedAdGroup: {groupId: Watch and win}
    children:
      Offer:
        extends: widgets/rewarded_ad
        UIRewardedAd: {uIRewardAdsButton: Watch}
        children: {Watch: {extends: ui/button, size: 100, InstantAdvert: {}}})");
  // The second offer in the group, whose record is the one at index 1 in the last check.
  Node& offer = group.Child(1);
  const double tickets = UserCurrency::Get("Ticket")->Value();
  // Two taps in quick succession count as one advert. The texts joined below are "1" watched and
  // "2" required, not the number twelve.
  for (int i = 0; i < 2; ++i) Tap(*offer.FindChild("Watch"));
  Run(0.6);
  EXPECT_EQ(Text(offer, "Watched") + Text(offer, "Required"), "12");
  Tap(*offer.FindChild("Watch"));
  // The cards go right after the second advert, before the reward has had time to arrive. The two
  // tickets must still come, and the record's count goes back to 0 for the next round.
  group.DestroyNow();
  Run(0.6);
  EXPECT_EQ(UserCurrency::Get("Ticket")->Value(), tickets + 2);
  EXPECT_EQ(UserRewards::Ins().FindByGroup(6000)[1]->WatchAdCount(), 0);
}

TEST_F(EconomyWidgets, RewardsShowTheirAmountsAndAskForATooltip) {
  LogIn();
  const auto bundle = FromTree<std::shared_ptr<RewardDetail>>(ParseYaml(
      "{currencies: [{contentId: 101, amount: 1500}], items: [{contentId: 1001, amount: 5, probability: 0.5}]}",
      "test.yaml"));
  Node& row = PutOnCanvas(
      "{extends: widgets/rewards, children: {Reward: {Button: {}, Image: {hitTest: true}, UIReward: {prefixX: true, "
      "infoButton: .}}}}");
  // Receives the name of the currency whose tooltip is asked for, in place of a real tooltip.
  std::string asked;
  *Tooltip::requestCurrencyTooltip = [&](Node&, const CurrencyDefinition& currency) { asked = currency.name; };
  row.Get<UIRewardDetail>()->SetData(bundle);
  Step();
  EXPECT_EQ(Text(row.Child(0), "Amount"), "x1,500");
  // Of the two rewards on show only one can be tapped, and the tap on it asks for the diamonds.
  EXPECT_THAT(ControlNames(), ElementsAre("Reward"));
  Tap("Reward");
  EXPECT_EQ(asked, "Diamond");
  row.Child(1).Get<UIReward>()->SetData(bundle->items[0]);
  // A probability of 0.5 means that the item may not come at all, so the amount is shown as a
  // range from 0.
  EXPECT_EQ(Text(row.Child(1), "Amount"), "x0 ~ x5");

  Node& granted = PutOnCanvas("extends: widgets/consumed_rewards");
  // The second argument multiplies the bundle: 1500 x 2 = 3,000 here, and 1500 x 3 = 4,500 below.
  granted.Get<UIConsumedRewards>()->SetData(*RewardConsumer::ConsumeReward(*bundle, 2));
  EXPECT_EQ(Text(granted.Child(0), "Amount"), "x3,000");
  // The second SetData has no template container to work with and must still bring the amount up
  // to date.
  granted.Child(0).Get<UIConsumedReward>()->templateContainer = nullptr;
  granted.Get<UIConsumedRewards>()->SetData(*RewardConsumer::ConsumeReward(*bundle, 3));
  EXPECT_EQ(Text(granted.Child(0), "Amount"), "x4,500");
}

// "x1 Tickets" reads wrongly: the name under an amount takes the amount's count.
TEST_F(EconomyWidgets, AGrantedRewardIsNamedInTheFormOfItsAmount) {
  LogIn();
  const auto ticket =
      FromTree<std::shared_ptr<RewardDetail>>(ParseYaml("{currencies: [{contentId: 102, amount: 1}]}", "test.yaml"));
  Node& granted = PutOnCanvas(
      "{extends: widgets/consumed_rewards, children: {Reward: {UIConsumedReward: {nameText: Name}, children: {Name: "
      "{extends: ui/label}}}}}");
  std::vector<std::string> shown;
  for (const char* language : {"en", "es", "de"}) {
    Localization::SetCurrentLanguage(language);
    // One and three give the singular and the plural, so three languages make six entries. SetData
    // runs again each time, after the language has changed, so that the name is written in the new
    // one.
    for (const int times : {1, 3}) {
      granted.Get<UIConsumedRewards>()->SetData(*RewardConsumer::ConsumeReward(*ticket, times));
      shown.push_back(Text(granted.Child(0), "Amount") + " " + Text(granted.Child(0), "Name"));
    }
  }
  EXPECT_THAT(shown, ElementsAre("x1 Ticket", "x3 Tickets", "x1 Boleto", "x3 Boletos", "x1 Los", "x3 Lose"));
}

TEST_F(EconomyWidgets, APointRewardTakesTapsOnlyWhileItWaits) {
  LogIn();
  Node& node = PutOnCanvas("extends: widgets/quest_point_reward");
  auto& reward = *node.Get<UIQuestPointReward>();
  // The lock wins over a claim: with unlocked false and canClaim true only Lock shows. Once
  // unlocked, Shine means that a claim waits and Tick that none does. Exactly one of the three
  // parts is active in each case.
  for (const auto& [unlocked, canClaim, shown] :
       {std::tuple{false, true, "Lock"}, {true, true, "Shine"}, {true, false, "Tick"}}) {
    reward.SetUnlocked(unlocked);
    reward.SetCanClaim(canClaim);
    for (const char* part : {"Lock", "Shine", "Tick"})
      EXPECT_EQ(node.FindChild(part)->IsActive(), part == std::string(shown));
    // The button takes a tap only in the second case, where both flags are true.
    EXPECT_EQ(CanTap("ClaimButton"), unlocked && canClaim);
  }
}

TEST_F(EconomyWidgets, ThePassListFollowsTheLevelAndAClaimPaysOnce) {
  // Not LogIn, because here the list is built before the login. It has to start at row 0 without
  // any progress and then follow the records by itself once they arrive.
  RegisterUiClasses();
  Start(Mode::Device);
  Node& node = PutOnCanvas("{extends: widgets/pass_scroller, anchor: center, size: [960, 900]}");
  auto& list = *node.Get<UIBattlePassScroller>();
  EXPECT_EQ(list.VisibleRows().front().index, 0);

  CoreHandler::Ins()->Init();
  Await(CoreHandler::Ins()->DoLogin());
  // 180 points make level 5. The half second lets the list move until its second visible row is
  // number 4, which carries the Latest mark.
  EXPECT_TRUE(UserData::AddStat("PassExp", 180));
  Run(0.5);
  ASSERT_EQ(UserArena::Ins().Level(), 5);
  const Node& fourth = *list.VisibleRows().at(1).node;
  EXPECT_EQ(Text(fourth, "Number"), "4");
  EXPECT_TRUE(fourth.FindChild("Latest")->IsActive());
  EXPECT_TRUE(fourth.FindDescendant("Premium/Locked")->IsActive());
  // The spot is kept because the button may no longer be there after the first tap. The second tap
  // on the same place must not pay again, so the balance is 40 and not 80.
  const Vec2 button = fourth.FindDescendant("Free/ClaimButton")->Position();
  TapAt(button);
  TapAt(button);
  EXPECT_EQ(Diamonds().Value(), 40);
  // The row is asked for again instead of using fourth, so the check does not depend on the list
  // keeping the same node.
  EXPECT_TRUE(list.VisibleRows().at(1).node->FindDescendant("Free/Claimed")->IsActive());

  Node& final = PutOnCanvas("{extends: widgets/pass_final_reward, position: [0, 700]}", "FinalReward");
  // The final reward stays closed until the pass is complete. The 10,000 points below carry the
  // list to its last row, and the claim button appears.
  EXPECT_FALSE(CanTap("FinalReward/ClaimButton"));
  EXPECT_TRUE(UserData::AddStat("PassExp", 10'000));
  Run(0.5);
  EXPECT_EQ(list.VisibleRows().back().index, list.ItemCount() - 1);
  EXPECT_TRUE(final.FindChild("ClaimButton")->IsActive());
}

TEST_F(EconomyWidgets, QuestsThatProgressTogetherTakeTurnsInTheDrawer) {
  // The anchor &earn and its alias *earn give the three quests the same action, so one gain of
  // diamonds moves them together. Hush is silent and must never show in the drawer.
  Author("QuestAsset", R"(
    groups: [{id: 1, name: Chores}]
    datas:
      - {id: 11, groupId: 1, description: Earn, require: {action: &earn {id: 1980997797, actionParams: [{type: Currency, content: 101}, {}, {}]}, count: 10}}
      - {id: 12, groupId: 1, description: Hush, silent: true, require: {action: *earn, count: 10}}
      - {id: 13, groupId: 1, description: Hoard, require: {action: *earn, count: 4}})");
  LogIn();
  QuestProgressDrawer::Init();
  Node& drawer = PutOnCanvas("extends: widgets/quest_drawer", "QuestProgress");
  Node& badge = PutOnCanvas("{extends: widgets/notify, UINotify: {notify: QuestGroup, questGroupId: Chores}}");
  BaseDrawer::Open("QuestProgress");
  EXPECT_FALSE(drawer.IsActive() || badge.IsActive());

  // The count tells the progress from the first frame of the drawer, while its bar runs from the old one.
  std::vector<std::string> shown;
  // Writes one line as the drawer comes or goes: the description, the count and the value its bar
  // stands at.
  const auto note = [&](std::string_view when) {
    shown.push_back(fmt::format("{} {} {}, {:.1f}", when, Text(drawer, "Description"), Text(drawer, "Bar/Caption"),
                                drawer.FindDescendant("Bar")->Get<Progressor>()->Value()));
  };
  drawer.Get<Drawer>()->onShowStarted.Add([&] { note("comes"); });
  drawer.Get<Drawer>()->onHideStarted.Add([&] { note("goes"); });
  // Moves Earn to 4 of 10 and Hoard to 4 of 4. The drawer shows them one after the other, each bar
  // running from 0 to 4, and 6 s are enough for both.
  Diamonds().AddValue(4);
  Run(6);
  // Hoard is already full, so only Earn returns, and its bar starts from the 4 it had reached and
  // runs to 5.
  Diamonds().AddValue(1);
  Run(6);
  EXPECT_THAT(shown, ElementsAre("comes Earn 4 / 10, 0.0", "goes Earn 4 / 10, 4.0", "comes Hoard 4 / 4, 0.0",
                                 "goes Hoard 4 / 4, 4.0", "comes Earn 5 / 10, 4.0", "goes Earn 5 / 10, 5.0"));
  // Hoard is now complete, and the badge of its group lights up.
  EXPECT_TRUE(badge.IsActive());
}

TEST_F(EconomyWidgets, BadgesFollowTheirRecordsUntilTheyAreDestroyed) {
  LogIn();
  // The fields land inside the braces of UINotify: "notify: Quest" becomes {notify: Quest}.
  const auto badge = [](std::string_view fields) -> Node& {
    return PutOnCanvas(fmt::format("{{extends: widgets/notify, UINotify: {{{}}}}}", fields));
  };
  EXPECT_TRUE(badge("notify: IAP, iapGroupId: Daily gift").IsActive());
  EXPECT_FALSE(badge("notify: IAP, iapGroupId: Diamonds").IsActive());
  EXPECT_FALSE(badge("notify: Quest").IsActive());

  Node& pass = badge("notify: BattlePass");
  EXPECT_FALSE(pass.IsActive());
  // A second badge for the same record is built and destroyed at once. The change in the next line
  // must reach the first one without touching the one that is gone.
  badge("notify: BattlePass").DestroyNow();
  EXPECT_TRUE(UserData::AddStat("PassExp", 180));
  EXPECT_TRUE(pass.IsActive());

  // One match is enough to make achievement 3001 claimable, which lights the badge; claiming it
  // puts the badge out without a frame in between.
  EXPECT_TRUE(UserData::AddStat("MatchCounter", 1));
  Node& medals = badge("notify: Achievement, achievementGroupId: Achievements");
  EXPECT_TRUE(medals.IsActive());
  UserAchievement::Ins().Claim(UserAchievement::Ins().Find(3001));
  EXPECT_FALSE(medals.IsActive());
}

TEST_F(EconomyWidgets, LabelsFollowTheProfileAndNameWhatIsUnlocked) {
  LogIn();
  Node& labels = PutOnCanvas(R"(children: {
    Name: {Label: {}, UIUserAttribute: {attribute: Name, target: .}},
    Id: {Label: {}, UIProfileID: {profileId: .}},
    Condition: {Label: {}, UIUnlockInfo: {target: ., prefix: TXT_FREE, suffix: '!'}},
    Unlocks: {extends: widgets/unlock_contents}})");
  UserData::SetAttr("Name", "Ada");
  UserData::SetProfileId("AB12CD");
  // The prefix is a text key that reads "Free", and the parts are joined without a space: "Free" +
  // "Two matches" + "!".
  Part<UIUnlockInfo>(labels, "Condition").SetUnlockId(9501);
  EXPECT_EQ(labels.Child(0).Get<Label>()->Text(), "Ada");
  EXPECT_EQ(Text(labels, "Id"), "AB12CD");
  EXPECT_EQ(Text(labels, "Condition"), "FreeTwo matches!");

  const auto& contents = UnlockContentAsset::Ins()->unlockContents;
  // Given the whole catalogue, the widget has to make one entry for each unlock in it.
  Part<UIUnlockContents>(labels, "Unlocks").SetData(contents);
  EXPECT_EQ(labels.GetAllInChildren<UIUnlockContent>().size(), contents.size());
}

TEST_F(EconomyWidgets, ATriggerPlaysItsSequenceToTheListenersOfItsEvent) {
  LogIn();
  Node& root = PutOnCanvas(R"(children: {
    Go: {extends: ui/button, UINavigationTrigger: {navigationId: To the shop, navigationButton: .}},
    Shop: {SizeFitter: {}, NavigationListener: {navigationPathId: GoToShop}},
    Battle: {NavigationListener: {navigationPathId: GoToBattle}},
    Unknown: {active: false, NavigationListener: {}}})");
  // Unknown starts inactive so that its id can be set to 999, which stands for no path, before it
  // is switched on and begins to listen.
  Node& unknown = *root.FindChild("Unknown");
  unknown.Get<NavigationListener>()->navigationPathId.id = 999;
  unknown.SetActive(true);
  std::vector<std::string> reached;
  // Each listener notes its node's name. The trigger's sequence must reach Shop alone, not Battle
  // or the unknown path.
  for (NavigationListener* listener : root.GetAllInChildren<NavigationListener>())
    listener->sceneEvent.Add([&](const Ref<Node>& node) { reached.push_back(node->name); });
  Tap("Go");
  Run(1);
  EXPECT_THAT(reached, ElementsAre("Shop"));
}

TEST_F(EconomyWidgets, AFeatureStaysBehindItsLockUntilItIsUnlocked) {
  LogIn();
  Node& node =
      PutOnCanvas("{extends: widgets/feature_lock, children: {Content: {children: {Go: {extends: ui/button}}}}}");
  // The lock lies over the content, so the button beneath it cannot be reached, and the caption
  // says what the feature waits for.
  EXPECT_FALSE(CanTap("Go"));
  EXPECT_EQ(Text(node, "Lock/Caption"), Localization::Translate("TXT_FEATURE_ARENA_INFO"));
  // The widget follows the record itself: the lock goes without a call to the widget and without a
  // Run.
  UserData::Ins().FindFeature(303)->Unlock();
  EXPECT_TRUE(CanTap("Go"));
  EXPECT_FALSE(node.FindChild("Lock")->IsActive());
}

TEST_F(EconomyWidgets, TogglesAndTheLanguageListChangeTheProfile) {
  LogIn();
  // Fixes the starting point, so that the tap below switches the music off and not on, and the
  // language list starts from Spanish.
  UserData::SetMusicOn(true);
  UserData::SetLanguage("es");
  PutOnCanvas("{extends: widgets/music_toggle, position: [0, 700]}", "Music");
  Tap("Music");
  Run(0.6);
  EXPECT_FALSE(UserData::MusicOn());
  // Switching off also reaches the mixer, which goes down to -80, and not just the stored setting.
  EXPECT_EQ(MixerVolume::GetVolume(MixerVolume::MusicParam()), -80);

  const Node& rows = *PutOnCanvas("extends: widgets/language_list").FindDescendant("Content");
  EXPECT_EQ(Text(rows.Child(0), "Name"), "Español");
  // Row 2 is German and row 0 Spanish. The second round goes back to row 0, so the rows must keep
  // their places after the language has changed. The choice takes effect after ConfirmButton, both
  // in the profile and in the texts.
  for (const auto& [row, code] : {std::pair{2, "de"}, {0, "es"}}) {
    Tap(rows.Child(row));
    Tap("ConfirmButton");
    EXPECT_EQ(UserData::Language(), code);
    EXPECT_EQ(Localization::CurrentLanguage(), code);
  }
}

}  // namespace
