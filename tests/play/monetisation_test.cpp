/*
 * Checks what adverts and purchases change for the player, by tapping through the shop, the
 * checkout and the result screen. A test enters the lobby first; Order then opens a checkout,
 * which is ended by its buy or close button, and DismissOutcome closes the notice that follows.
 * PlayToTheResult stops on the result screen, and ReturnToLobby has to follow before the next
 * match. Restarts and kills between the steps show whether a grant is stored and is not repeated.
 */
#include "content/config/third_party_config.h"
#include "economy/shops/user_store.h"
#include "engine/data/preferences.h"
#include "engine/text/localization.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "monetisation/purchases/iap_manager.h"
#include "platform/device/runtime_platform.h"
#include "platform/store/store_controller.h"
#include "play/play_test.h"
#include "ui/rewards/ui_consumed_rewards.h"

namespace play {
namespace {

using namespace brontel;

class MonetisationPlayTest : public PlayTest {
 protected:
  int Count(const char* what) { return Game().State()[what].AsInt(); }
  bool BannerShows() { return FindNode("TestBanner") != nullptr; }

  void EnterLobby() {
    WaitUntil("the lobby", [this] { return CanTap("PlayButton"); });
    Game().Wait(1);
  }

  // Goes to the battle tab first, because the shop's helpers leave another one open.
  void PlayToTheResult() {
    Tap("TabBattle");
    PlayMatch();
    Game().Wait(2);
    if (BannerShows()) ExpectNothingUnderTheBanner();
  }

  // Whether an interstitial came in between.
  bool ReturnToLobby() {
    Tap("ContinueButton");
    Game().Wait(1);
    // Looked for one second after ContinueButton. An advert found is skipped, so the caller ends
    // up in the lobby either way.
    const bool advert = CanTap("AdvertSkipButton");
    if (advert) Tap("AdvertSkipButton");
    Game().Wait(5);
    return advert;
  }

  // Opens the shop and scrolls down to the control.
  void ShopFor(const std::string& control) {
    Tap("TabShop");
    Game().Wait(1);
    // Gives up after 20 drags without a failure of its own, so a test can also use it to look
    // through the shop for a control that should be absent.
    for (int drags = 0; drags < 20 && !CanTap(control); ++drags) {
      Game().Drag({20, 1300}, {20, 900}, 1);
      Game().Wait(1);
    }
  }

  // Opens the checkout of a card of the shop.
  void Order(const std::string& card) {
    // The path picks the button of this one card, since each card has a BuyButton.
    ShopFor(card + "/BuyButton");
    Tap(card + "/BuyButton");
    Game().Wait(1);
  }

  void DismissOutcome() {
    Tap("OkButton");
    Game().Wait(3);
  }

  void ExpectNothingUnderTheBanner() {
    // With y growing downwards, a control may reach down to 1800 but not past it.
    constexpr int kBannerTop = 1800;
    for (const korvel::ScreenControl& control : Game().Screen().controls) {
      EXPECT_LE(control.y + control.height, kBannerTop) << control.name;
    }
  }
};

TEST_F(MonetisationPlayTest, AWatchedAdvertDoublesTheFragmentsAndAClosedOneDoesNot) {
  EnterLobby();
  for (const bool watch : {false, true}) {
    const int before = Count("fragments");
    // The reward depends on the trophies held before the match, so they are read before it changes
    // them.
    const int elo = Count("elo");
    const int milestones = GameManager::Ins()->MilestoneCounter();
    PlayToTheResult();
    const auto& rewards = GameConfig::Ins()->progressConfig.GetTrophyMilestoneConfig(elo).CardFragmentRewards;
    // Index 0 is the reward for a win and 1 for a loss, so either result will do.
    const int earned = rewards.at(ShowsView("Win") ? 0 : 1);
    ASSERT_GT(earned, 0);
    Tap("DoubleButton");
    Tap(watch ? "AdvertClaimButton" : "AdvertCloseButton");
    Game().Wait(6);
    EXPECT_FALSE(CanTap("DoubleButton")) << "the next advert has loaded by now";
    ReturnToLobby();
    // A milestone reached in between would add fragments that the sum below does not expect.
    ASSERT_EQ(GameManager::Ins()->MilestoneCounter(), milestones) << "a milestone has fragments of its own";
    // For 10 earned, a watched advert gives 20, and one closed early leaves the 10.
    EXPECT_EQ(Count("fragments") - before, watch ? 2 * earned : earned);
  }
}

TEST_F(MonetisationPlayTest, InterstitialsKeepTheirCountAndTheirGap) {
  EnterLobby();
  // With a count of 2, the first return shows nothing and the second brings the advert.
  GameConfig::Ins()->TriggerInterstitialCounter = 2;
  ThirdPartyConfig::Ins()->adsConfig.interstitial.showTimeGap = 3600;
  PlayToTheResult();
  EXPECT_FALSE(ReturnToLobby());
  PlayToTheResult();
  EXPECT_TRUE(ReturnToLobby());
  // Now each match would be due for one, so only the gap of 3600 seconds can hold this one back.
  GameConfig::Ins()->TriggerInterstitialCounter = 1;
  PlayToTheResult();
  EXPECT_FALSE(ReturnToLobby());
  EXPECT_EQ(Preferences::GetInt("zkw_inter_num"), 1);
}

TEST_F(MonetisationPlayTest, APackageIsGrantedExactlyOnceAndACancelledOneNever) {
  EnterLobby();
  const int before = Count("diamonds");
  Order("Starter");
  // Closing the checkout also ends in a notice, which is dismissed before the next order.
  Tap("CheckoutCloseButton");
  DismissOutcome();
  EXPECT_EQ(Count("diamonds"), before);

  Order("Starter");
  Tap("CheckoutBuyButton");
  DismissOutcome();
  EXPECT_EQ(Count("diamonds"), before + 600);
  // The package can be bought once, so its button is gone after the grant.
  EXPECT_FALSE(CanTap("Starter/BuyButton"));
  // The store is met again at the start, and this must not grant the package a second time.
  Restart();
  EnterLobby();
  EXPECT_EQ(Count("diamonds"), before + 600);
}

TEST_F(MonetisationPlayTest, APurchaseInterruptedByAKillIsGrantedAtTheNextStart) {
  constexpr int kPackAndBonus = 80 + 10;
  EnterLobby();
  const int before = Count("fragments");
  // The store's answer is put off for 60 seconds, so the kill one second after buying falls
  // between payment and grant.
  platform::StoreController::Ins().script.reportSeconds = 60;
  Order("FragmentPacks/Pack");
  Tap("CheckoutBuyButton");
  Game().Wait(1);
  EXPECT_EQ(Count("fragments"), before);

  Kill();
  // The purchase is reported during the new start, so its notice is what comes up first.
  DismissOutcome();
  // 80 + 10 = 90, granted only after the kill.
  EXPECT_EQ(Count("fragments"), before + kPackAndBonus);
  Kill();
  EnterLobby();
  EXPECT_EQ(Count("fragments"), before + kPackAndBonus);
}

TEST_F(MonetisationPlayTest, AKillRightAfterAGrantKeepsItsExtrasAndItsCount) {
  EnterLobby();
  IAPManager::Ins()->DoPurchase(GameConfig::Ins()->iapConfig.IAPDataList.front().ProductId);
  Tap("CheckoutBuyButton");
  // The kill follows as soon as the purchase is counted, so whatever is not stored together with
  // the count would be lost.
  WaitUntil("the grant", [] { return UserStore::Ins().TotalBuy() == 1; });
  const int fragments = Count("fragments");
  Kill();
  EnterLobby();
  EXPECT_EQ(Count("fragments"), fragments);
  EXPECT_EQ(UserStore::Ins().TotalBuy(), 1);
}

TEST_F(MonetisationPlayTest, AdvertRemovalHoldsAtOnceAndAfterARestart) {
  EnterLobby();
  EXPECT_TRUE(BannerShows());
  ExpectNothingUnderTheBanner();
  Order("RemoveAdverts");
  Tap("CheckoutBuyButton");
  DismissOutcome();
  EXPECT_FALSE(BannerShows());

  constexpr double kDay = 24 * 3600;
  // A day later the removal has to come from storage, and no limit of time may have ended it.
  Restart(kDay);
  EnterLobby();
  // Coming back after an hour must not open an advert either.
  Game().Away(3600);
  Game().Wait(1);
  EXPECT_FALSE(BannerShows() || CanTap("AdvertCloseButton"));
  // Makes an interstitial due after every match, so that only the removal can keep it away.
  GameConfig::Ins()->TriggerInterstitialCounter = 1;
  PlayToTheResult();
  // The rewarded advert is still offered, as the player chooses it.
  EXPECT_TRUE(CanTap("DoubleButton"));
  EXPECT_FALSE(ReturnToLobby());
}

// A picture alone does not tell a ticket from a card: the popup names what the gift gave, under its amount.
TEST_F(MonetisationPlayTest, TheDailyGiftSaysWhatItGave) {
  EnterLobby();
  ShopFor("GiftButton");
  Tap("GiftButton");
  WaitUntil("the gift", [this] { return ShowsView("ShopRewards"); });
  Game().Wait(1);
  const auto tiles = FindNode("ShopRewards")->GetAllInChildren<UIConsumedReward>();
  // The only tile is used below, so an empty list has to stop the test here.
  ASSERT_EQ(tiles.size(), 1);
  const auto& reward = *tiles[0]->RewardResult();
  // The amount is handed to the translation too, so the expected text is the one for this number.
  const std::string name = engine::Localization::Translate(reward.Name(), {}, std::to_string(reward.Amount()));
  const std::vector<korvel::ScreenText> texts = Game().Screen().texts;
  // The amount is the first text that starts with "x", and its position is the reference for the
  // name.
  const auto amount = std::ranges::find_if(texts, [](const auto& text) { return text.text.starts_with("x"); });
  ASSERT_NE(amount, texts.end());
  EXPECT_TRUE(std::ranges::any_of(texts, [&](const korvel::ScreenText& text) {
    // Below the amount, as y grows downwards, but by less than 150, so the same name elsewhere on
    // the screen does not count.
    return text.text == name && text.y > amount->y && text.y < amount->y + 150;
  })) << name;
  ExpectNoOverflow();
}

TEST_F(MonetisationPlayTest, OffApplesPlatformsTheShopHasNoRestoreButton) {
  EnterLobby();
  // Scrolls through all of its drags, since the button never comes up.
  ShopFor("RestoreButton");
  // Shows that the shop is really open, so the missing button is not just a missing page.
  EXPECT_TRUE(ShowsText("Purchases go through a test store"));
  EXPECT_FALSE(CanTap("RestoreButton") || ShowsText("Restore purchases"));
  ExpectNoOverflow();
}

TEST_F(MonetisationPlayTest, TheShopsRestoreButtonAsksTheStoreAndSaysHowItWent) {
  // Before the lobby is made, as on a device.
  Game();
  *platform::runtimePlatform = platform::RuntimePlatform::Apple;
  EnterLobby();
  platform::AppleExtensions& apple = platform::StoreController::Ins().extensions.apple;
  for (const bool success : {false, true}) {
    // Cleared in each pass, so that the wait below sees the request of this tap and not the
    // callback left by the last one.
    apple.onRestored = nullptr;
    ShopFor("RestoreButton");
    Tap("RestoreButton");
    WaitUntil("the store's restore", [&apple] { return static_cast<bool>(apple.onRestored); });
    // The test answers in the store's place, first with a failure and then with a success.
    apple.onRestored(success, "");
    Game().Wait(1);
    EXPECT_TRUE(ShowsText(success ? "have been restored" : "could not be restored")) << success;
    DismissOutcome();
  }
}

}  // namespace
}  // namespace play
