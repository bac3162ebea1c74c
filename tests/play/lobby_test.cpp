/*
 * Drives the lobby of a running game by tapping named controls, letting the animations settle, and
 * then reading scene nodes, visible views and singletons such as GameManager. The fixture brings
 * each test to a lobby one match in, by writing the match counter and relaunching. Taps go the
 * player's way through the screen, while direct calls on the managers put the model into a state
 * that would take long to reach by play. Several tests relaunch halfway, or run their checks in a
 * loop of two launches, so that the same expectations cover both the live state and the stored
 * one.
 */
#include "content/typed_ids.h"
#include "engine/audio/mixer.h"
#include "engine/data/preferences.h"
#include "engine/flow/messages.h"
#include "game/model/collection/card_fragment.h"
#include "game/model/collection/collection_manager.h"
#include "game/model/config/game_config.h"
#include "game/model/lobby/game_manager.h"
#include "game/model/lobby/ranking_manager.h"
#include "game/model/user_property.h"
#include "game/screens/lobby/ui_manager.h"
#include "game/screens/lobby/ui_troop_container.h"
#include "game/screens/purchases/iap_notification_popup.h"
#include "game/screens/purchases/iap_purchase_handler.h"
#include "game/screens/settings/language_popup.h"
#include "game/screens/vip/ads_broker.h"
#include "monetisation/ads/ads.h"
#include "platform/device/desktop.h"
#include "play/play_test.h"
#include "playerdata/triggers/navigation_handler.h"
#include "ui/collect/collecting_manager.h"

namespace brontel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using State = GameManager::State;

class LobbyTest : public play::PlayTest {
 protected:
  // Past the first match, so that no tutorial holds the finger.
  void SetUp() override {
    // The counter is written when the first lobby already stands, so the relaunch is needed to
    // build a lobby that starts from it.
    WaitForView("Main");
    UserProperty::SetMatchCounter(1);
    Relaunch();
  }

  // Waits for the play button to be tappable, not merely for the view, because a popup or cover on
  // top would swallow the taps that follow.
  void Relaunch() {
    Restart();
    WaitUntil("the lobby", [&] { return CanTap("PlayButton"); });
    Game().Wait(0.5);
  }

  // The 0.6 seconds let a page or popup finish moving in, so that these calls can be chained and
  // the next control is already in place.
  void TapAndSettle(const std::string& name) {
    Tap(name);
    Game().Wait(0.6);
  }

  void ChooseLanguage(const std::string& code) {
    // The s suffixes are needed: "Language_" + code is a std::string, and a braced list in a
    // range-for compiles only if its elements share one type.
    for (const std::string& name : {"SettingsButton"s, "LanguageButton"s, "Language_" + code, "CloseButton"s})
      TapAndSettle(name);
  }

  // Starts from the five names and erases those not on screen, so the result keeps this order. Two
  // pages shown at once give two names, and none gives an empty list, which is how the tests prove
  // that a page stands alone.
  std::vector<std::string> Pages() {
    std::vector<std::string> pages{"Shop", "Collection", "Main", "Quests", "Ranking"};
    std::erase_if(pages, [&](const std::string& page) { return !ShowsView(page); });
    return pages;
  }

  // Both lookups are dereferenced unchecked, so root and path must name nodes that exist. Use
  // ShowsView or CanTap to ask about something that may be absent.
  static Node& At(const std::string& root, const std::string& path) { return *FindNode(root)->FindDescendant(path); }

  // Sums over all the troops, so a test can compare totals without knowing which troop the
  // fragments went to.
  static int Fragments() {
    int sum = 0;
    for (const auto& fragment : CardFragment::FindAll()) sum += fragment->Amount();
    return sum;
  }
};

TEST_F(LobbyTest, TheNavigationsOfQuestsLeadToTheirTabs) {
  // "Main" comes last because the lobby starts there: asked for first, it would pass without any
  // navigation. Only the first element spells out std::pair, and the other braces convert to the
  // type deduced from it.
  for (const auto& [name, view] :
       {std::pair{"To the shop", "Shop"}, {"To the collection", "Collection"}, {"To the battle tab", "Main"}}) {
    NavigationHandler::Ins()->DoNavigate(FromTree<NavigationId>(name));
    WaitForView(view);
  }
}

TEST_F(LobbyTest, EachTabShowsItsPageAlone) {
  // Collects each announcement of OnNavigate in order, so that missing and repeated ones both show
  // in the final comparison.
  std::vector<State> heard;
  GameManager::Ins()->OnNavigate.Add([&](State state) { heard.push_back(state); });
  for (const auto& [tab, page] : {std::pair{"TabShop", "Shop"},
                                  {"TabCollection", "Collection"},
                                  {"TabShield", "Quests"},
                                  {"TabRanking", "Ranking"},
                                  {"TabBattle", "Main"},
                                  {"TabBattle", "Main"}}) {
    TapAndSettle(tab);
    EXPECT_THAT(Pages(), ElementsAre(page));
    // The icon of the open tab is enlarged past 1.3 times its size; the check after the loop shows
    // that a tab left behind is back at 1.
    EXPECT_GT(At("Lobby", tab + "/Face/Icon"s).Scale().x, 1.3f);
  }
  EXPECT_FLOAT_EQ(At("Lobby", "TabRanking/Face/Icon").Scale().x, 1);
  GameManager::Ins()->NavigateTo(State::SHOP);
  // Six taps give five entries, because the second tap on TabBattle hits the tab already open and
  // must announce nothing. The single NavigateTo call accounts for both SHOP entries at the end.
  EXPECT_THAT(heard, ElementsAre(State::SHOP, State::COLLECTION, State::SHIELD, State::RANKING, State::BATTLE,
                                 State::SHOP, State::SHOP));
  // The listener holds a reference to the local vector, so it has to go before the test returns.
  GameManager::Ins()->OnNavigate.Clear();
}

TEST_F(LobbyTest, ALateNavigationDoesNotBringAPageOverTheMatch) {
  TapAndSettle("PlayButton");
  // The call comes once play has been tapped, as from a navigation that was still under way, and
  // must not bring back a page or the bars.
  GameManager::Ins()->NavigateTo(State::COLLECTION);
  Game().Wait(0.5);
  // ElementsAre without arguments matches only an empty list.
  EXPECT_THAT(Pages(), ElementsAre());
  EXPECT_FALSE(ShowsView("Header") || ShowsView("Navbar"));
}

// Scrolled as far as it goes, the last row of troops stands whole just above the navigation bar, with no empty space
// below it.
TEST_F(LobbyTest, TheTroopsListStopsAtItsLastRow) {
  TapAndSettle("TabCollection");
  // Each drag moves the finger up by 900, so three ask for up to 2700 of scrolling and the list is
  // stopped by its own end. The wait after them lets it come to rest.
  for (int drag = 0; drag < 3; ++drag) Game().Drag({540, 1500}, {540, 600}, 0.3);
  Game().Wait(3);
  // One report serves both lookups, so the two positions belong to the same moment.
  const korvel::ScreenReport screen = Game().Screen();
  // A name that is not on screen gives a default control, so the lookup never dereferences end().
  const auto box = [&](std::string_view name) {
    const auto found = std::ranges::find(screen.controls, name, &korvel::ScreenControl::name);
    return found == screen.controls.end() ? korvel::ScreenControl{} : *found;
  };
  const korvel::ScreenControl last = box("TroopMole"), bar = box("TabShop");
  constexpr int kCardHeight = 340;
  // The full height shows that the row is not clipped. With y growing downwards, its lower edge
  // must lie within 120 above the bar: for a bar at 1700, anywhere from 1580 to 1700.
  EXPECT_EQ(last.height, kCardHeight);
  EXPECT_LE(last.y + last.height, bar.y);
  EXPECT_GE(last.y + last.height, bar.y - 120);
}

TEST_F(LobbyTest, TheIslandShowsTheDeckAsItIsAfterASwap) {
  // The swap is made while another tab is open, so the island has to pick up the new deck when its
  // own tab comes back.
  TapAndSettle("TabShop");
  CollectionManager::Ins()->TriggerUnlockTroop(TroopClass::SNAIL);
  Game().Wait(3);
  // Index 1 of the deck is the troop that stands on Place1, the node read below.
  CollectionManager::Ins()->SwapTroops(TroopClass::SNAIL, CollectionManager::Ins()->GetCurrentDeck()[1]);
  TapAndSettle("TabBattle");
  Node& place = At("Lobby", "Place1/Troop");
  EXPECT_EQ(place.Get<UITroopContainer>()->GetTroop()->troopClass, TroopClass::SNAIL);
  // One child means that the replaced troop was removed from its place, not just covered by the
  // new one.
  EXPECT_EQ(place.ChildCount(), 1);
}

TEST_F(LobbyTest, PendingFragmentsArriveOnceHoweverTheTabsAreSwitched) {
  const int before = Fragments();
  // The amount is only set as pending here. Until SetUnitCollectable(true), waiting in the lobby
  // must not pay any of it.
  GameManager::Ins()->SetBendingCardFragments(25);
  Game().Wait(5);
  EXPECT_EQ(Fragments(), before) << "they may not be collected yet";

  GameManager::Ins()->SetUnitCollectable(true);
  // Each return to the battle tab enters the lobby again while the 25 are due, which must not
  // start a second payment of them.
  for (const char* tab : {"TabShop", "TabBattle", "TabShop", "TabBattle"}) TapAndSettle(tab);
  // As a milestone does that is completed while the first amount is being granted.
  GameManager::Ins()->SetUnitCollectable(false);
  GameManager::Ins()->SetBendingCardFragments(3);
  Game().Wait(5);
  // Exactly 25 means two things: the first amount was paid once and in full, and the 3 set while
  // collecting was off are still held back.
  EXPECT_EQ(Fragments(), before + 25);

  GameManager::Ins()->SetUnitCollectable(true);
  Game().Wait(5);
  // 25 + 3 = 28, and the pending amount is back at 0, so nothing is left to be paid again.
  EXPECT_EQ(Fragments(), before + 28);
  EXPECT_EQ(GameManager::Ins()->GetBendingCardFragments(), 0);
}

TEST_F(LobbyTest, MovesToTheCollectionOnceAfterTheFirstMatch) {
  GameManager::Ins()->SetEndFirstMatch(true);
  // The same taps are made twice. The first return to the battle tab is moved on to the
  // collection, and the second stays on Main, so the flag set above works once.
  for (const char* page : {"Collection", "Main"}) {
    TapAndSettle("TabShop");
    TapAndSettle("TabBattle");
    Game().Wait(2);
    EXPECT_THAT(Pages(), ElementsAre(page));
  }
}

TEST_F(LobbyTest, TheRankMarkShowsAChangeUntilTheRankingIsOpened) {
  const auto ranking = RankingManager::Ins();
  const auto marks = [] { return std::pair(At("Lobby", "RankUp").IsActive(), At("Lobby", "RankDown").IsActive()); };
  // A lower number is a better rank: going from 12 to 9 lights RankUp, and from 9 to 12 lights
  // RankDown. Each update must also put out the other mark, hence both are compared as a pair.
  ranking->OnUpdateRank({12, 9});
  EXPECT_EQ(marks(), std::pair(true, false));
  ranking->OnUpdateRank({9, 12});
  EXPECT_EQ(marks(), std::pair(false, true));
  TapAndSettle("TabRanking");
  EXPECT_EQ(marks(), std::pair(false, false));
}

TEST_F(LobbyTest, SwitchesAndLanguageSurviveARestart) {
  // Half of the full amplitude in decibels: 20 * log10(0.5) = -6.02.
  constexpr float kHalfVolume = -6.02f;
  EXPECT_NEAR(Mixer::Volume(Mixer::kMusic), kHalfVolume, 0.01);
  // MusicButton is tapped twice, off and on again, and must return to its earlier volume. Sound
  // and vibration are tapped once and stay off.
  for (const char* name :
       {"SettingsButton", "SoundButton", "MusicButton", "VibrationButton", "MusicButton", "CloseButton"})
    TapAndSettle(name);
  ChooseLanguage("es");
  EXPECT_TRUE(ShowsText("JUGAR"));
  // A second language is chosen before the relaunch, so that the last choice has to win and not
  // the first one stored.
  ChooseLanguage("de");

  Relaunch();
  EXPECT_TRUE(ShowsText("SPIELEN"));
  TapAndSettle("SettingsButton");
  EXPECT_NEAR(Mixer::Volume(Mixer::kSfx), Mixer::kSilence, 0.01);
  EXPECT_NEAR(Mixer::Volume(Mixer::kMusic), kHalfVolume, 0.01);
  // The default passed is 1, so a value that was never stored would read as 1 and fail here.
  EXPECT_EQ(Preferences::GetInt("VibrationEnabled", 1), 0);
  EXPECT_EQ(At("MasterCanvas", "SoundButton").Get<Image>()->sprite.Key(), "lobby/switch_off");

  // The language popup is opened twice, since its second opening must show the same rows and not
  // add to them.
  for (const char* name : {"LanguageButton", "CloseButton", "LanguageButton"}) TapAndSettle(name);
  std::vector<bool> selected;
  for (const auto& row : FindAllInScene<UILanguageExtButton>()) selected.push_back(row->Selected());
  // Exactly three rows, of which only the one for the language chosen last is selected.
  EXPECT_THAT(selected, ElementsAre(false, false, true));
}

TEST_F(LobbyTest, TheSettingsShowThePlayersIdAndOpenTheirLinks) {
  TapAndSettle("SettingsButton");
  ASSERT_THAT(UserData::ProfileId(), testing::MatchesRegex("[A-Z0-9]{6}"));
  EXPECT_TRUE(ShowsText(UserData::ProfileId()));
  for (const char* name : {"PrivacyButton", "SupportButton"}) TapAndSettle(name);
  // The desktop platform keeps the requested addresses in order, so the privacy page comes first
  // and the support mail second.
  EXPECT_THAT(platform::Desktop::Ins().requestedUrls,
              ElementsAre(testing::StartsWith("https://"), testing::StartsWith("mailto:support@")));
}

TEST_F(LobbyTest, ANewNameAndIconAreCheckedShownAndKept) {
  for (const char* name : {"ProfileButton", "Icon7", "RenameButton"}) TapAndSettle(name);
  const std::string first = GameManager::Ins()->UserName();
  // Typing adds to what the field already holds, so the attempts below build on each other.
  const auto enter = [&](const std::string& text) {
    Tap("NameField");
    Game().Type(text);
    TapAndSettle("ConfirmButton");
  };
  // Three characters but four bytes in UTF-8: a limit that counted bytes would let this name
  // through.
  enter("Año");
  EXPECT_TRUE(ShowsText("at least 4"));
  // The field now holds 3 + 14 = 17 characters, one more than allowed.
  enter("Nuevo123456789");
  EXPECT_TRUE(ShowsText("at most 16"));
  // Neither refused attempt may touch the stored name.
  EXPECT_EQ(GameManager::Ins()->UserName(), first);
  Tap("NameField");
  // Removing the last digit leaves 16 characters, just within the limit. Return confirms here in
  // place of the button.
  Game().Key("End");
  Game().Key("Backspace");
  Game().Key("Return");
  EXPECT_TRUE(ShowsText("Name saved"));

  // The name popup lies over the Information popup, so it takes two closings to get back to the
  // lobby.
  TapAndSettle("CloseButton");
  EXPECT_TRUE(ShowsView("Information"));
  TapAndSettle("CloseButton");
  // The first pass checks the lobby as it was updated live, the second the one built from storage
  // after the relaunch.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_TRUE(ShowsText("AñoNuevo12345678"));
    EXPECT_EQ(At("Lobby", "ProfileButton/Avatar/Picture").Get<Image>()->sprite, GameConfig::Ins()->GetIconSprite(7));
    Relaunch();
  }
}

TEST_F(LobbyTest, EveryPopupFitsInEveryLanguageAndEscapeClosesIt) {
  for (const char* language : {"es", "de", "en"}) {
    ChooseLanguage(language);
    ExpectNoOverflow();
    for (const char* name : {"Setting", "Language", "NameInput", "Information", "Deal", "RateUs", "Notification",
                             "NoInternet", "PurchaseSuccessful", "PurchaseFailed", "Cheat"}) {
      // Names the popup in each failure message, which the shared helpers could not do by
      // themselves.
      SCOPED_TRACE(name);
      UIManager::ShowPopup(name);
      Game().Wait(0.6);
      EXPECT_TRUE(ShowsView(name));
      ExpectNoOverflow();
      Game().Key("Escape");
      Game().Wait(0.6);
      EXPECT_FALSE(ShowsView(name));
    }
    // Runs through the four combinations of outcome and kind of purchase. This popup is closed by
    // its button, as Escape was tried on the others.
    for (const bool success : {true, false}) {
      for (const bool restore : {true, false}) {
        IAPNotificationPopup::Show(success, restore);
        Game().Wait(0.6);
        ExpectNoOverflow();
        TapAndSettle("OkButton");
      }
    }
  }
}

TEST_F(LobbyTest, TheRatingShowsTheStarsThatWereTapped) {
  for (const char* name : {"SettingsButton", "RateUsButton", "Star2"}) TapAndSettle(name);
  // The second and third stars are the two sides of the border, so this pair shows that the
  // filling stops at the star tapped.
  EXPECT_EQ(At("MasterCanvas", "Star2").Get<Image>()->sprite.Key(), "icons/star");
  EXPECT_EQ(At("MasterCanvas", "Star3").Get<Image>()->sprite.Key(), "icons/star_empty");
  TapAndSettle("RateButton");
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(LobbyTest, OnlyAVipOfOneLosesTheAdvertsButKeepsTheRewardedOnes) {
  // Only the value 1 removes adverts. The 2 is there to catch a check written as "at least 1".
  for (const auto& [vip, shown] : {std::pair{0, true}, {1, false}, {2, true}}) {
    UserProperty::SetVip(vip);
    EXPECT_EQ(AdsBroker::GetAdsState(), shown ? AdsState::Ads : AdsState::NoAds);
    EXPECT_EQ(Ads::IsDisplayable(AdsType::BANNER), shown);
    EXPECT_EQ(Ads::IsDisplayable(AdsType::INTERSTITIAL), shown);
    EXPECT_TRUE(Ads::IsDisplayable(AdsType::REWARDED));
  }
}

TEST_F(LobbyTest, APurchaseIsCoveredThenItsOutcomeIsTold) {
  IAPPurchaseHandler& handler = *FindInScene<IAPPurchaseHandler>();
  // The lower edge of the navigation bar, with y growing upwards. It stands at 120 while adverts
  // are on and drops to 0 once they are bought off.
  const auto barBottom = [] { return At("Lobby", "Content/Navbar").WorldRect().min.y; };

  handler.OnPurchaseBegin();
  Game().Wait(0.5);
  // While the purchase runs, neither a tap on play nor the counting in of rewards may get through.
  EXPECT_FALSE(CanTap("PlayButton") || CollectingManager::Ins()->AllowCollect());
  handler.OnPurchaseFailed({}, PurchaseFailureReason::UserCancelled);
  // Sent right after the failure, before a frame has passed, so the popup has to settle for the
  // first of two outcomes.
  handler.OnPurchaseCompleted({.definition = {.id = "another.product"}}, nullptr);
  Game().Wait(0.5);
  EXPECT_TRUE(ShowsText("Purchase failed")) << "a second outcome leaves the first in place";
  EXPECT_FLOAT_EQ(barBottom(), 120);
  TapAndSettle("OkButton");

  handler.OnPurchaseBegin();
  handler.OnPurchaseCompleted({.definition = {.id = "com.dedavez.brontel.removeads"}}, nullptr);
  Game().Wait(0.5);
  // The cover is gone again, so collecting is allowed.
  EXPECT_TRUE(ShowsText("Thank you") && CollectingManager::Ins()->AllowCollect());
  EXPECT_FLOAT_EQ(barBottom(), 0);
  TapAndSettle("OkButton");

  // The restore starts from inside the settings, and the final check on PlayButton shows that
  // nothing is left lying over the lobby.
  TapAndSettle("SettingsButton");
  handler.OnRestorePurchaseBegin();
  handler.OnRestorePurchaseSuccess(1);
  Game().Wait(0.5);
  EXPECT_TRUE(ShowsText("have been restored"));
  TapAndSettle("OkButton");
  EXPECT_TRUE(CanTap("PlayButton"));
}

TEST_F(LobbyTest, TheDealBuysTheAdvertsOffForGood) {
  for (const char* name : {"DealButton", "BuyButton", "CheckoutBuyButton"}) TapAndSettle(name);
  WaitForView("IAPNotificationPopup");
  TapAndSettle("OkButton");
  // The first pass sees the effect of the purchase at once, the second sees what a relaunch
  // restores.
  for (int launch = 0; launch < 2; ++launch) {
    EXPECT_EQ(AdsBroker::GetAdsState(), AdsState::NoAds);
    EXPECT_TRUE(CanTap("PlayButton"));
    EXPECT_FALSE(CanTap("DealButton"));
    EXPECT_FLOAT_EQ(At("Lobby", "Content/Navbar").WorldRect().min.y, 0);
    Relaunch();
  }
}

TEST_F(LobbyTest, CheatsAreThereOnlyUnderTheDebugProfile) {
  EXPECT_FALSE(CanTap("CheatButton"));
  // The profile is an option of the launch, so it takes effect only through the relaunch below.
  options.profile = "debug";
  Relaunch();
  // Counted after the relaunch and before the cheat, which must add 200 in all.
  const int before = Fragments();
  for (const char* name : {"CheatButton", "AddFragments"}) TapAndSettle(name);
  EXPECT_EQ(Fragments(), before + 4 * 50);

  // LoseRound is pressed in the lobby, before any round runs. It must not decide the round that
  // WinRound ends later.
  for (const char* name : {"CheatButton", "LoseRound", "PlayButton"}) TapAndSettle(name);
  for (int pick = 0; pick < 3; ++pick) {
    // Three picks lead up to the fight, and the 1.5 seconds after each let the next cards arrive.
    Tap("Card0");
    Game().Wait(1.5);
  }
  WaitUntil("the fight", [&] { return Game().State()["match"]["state"].AsText() == "BATTLE_ROUND"; });
  for (const char* name : {"CheatButton", "WinRound"}) TapAndSettle(name);
  WaitForView("EndRound", 3);
  Game().Wait(1);
  // One round was won, so only the second count has dropped from 4 to 3.
  EXPECT_EQ(FromTree<std::vector<int>>(Game().State()["match"]["hearts"]), (std::vector{4, 3}));
}

}  // namespace
}  // namespace brontel
