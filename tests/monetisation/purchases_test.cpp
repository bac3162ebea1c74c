/*
 * Drives purchases, shop widgets and the daily gift through a scripted store and checks the
 * currency gained, the callbacks heard and the events sent. PurchasesTest brings packages and
 * prices of its own, and either orders a package through the checkout or hands a product straight
 * to IAPManager. ShopPageTest and the content check run on the project's content instead. An order
 * needs OpenStore first, since that initialises IAPManager. After a crash the listener and the
 * prices are set up anew, while the listener's record and the first balance stay in the fixture.
 */
#include "content/check/content_check.h"
#include "economy/shops/user_store.h"
#include "economy/wallet/user_currency.h"
#include "engine/data/assets.h"
#include "engine/data/preferences.h"
#include "engine/text/localization.h"
#include "monetisation/ads/ads.h"
#include "monetisation/monetisation_test.h"
#include "monetisation/purchases/iap_manager.h"
#include "monetisation/purchases/purchased_products.h"
#include "monetisation/purchases/receipt.h"
#include "monetisation/purchases/widgets/ui_iap_package.h"
#include "platform/device/runtime_platform.h"
#include "platform/save/save_store.h"
#include "platform/store/store_controller.h"
#include "playerdata/core_handler.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

using platform::PurchaseProcessingResult;
using platform::StoreController;
using support::CanTap;
using support::PutOnCanvas;
using support::Tap;
using testing::ElementsAre;

// Package 11 sits in the group that doubles a first purchase, so it pays 200 once and 100 after
// that. Package 23 is sold as cheap while its promotion runs and as big afterwards.
constexpr const char* kPackages = R"(
groups: [{id: 10, name: Doubled, x2FirstBuy: true}, {id: 20, name: Mixed}]
datas:
  - {id: 11, groupId: 10, productId: small, rewards: [{currencies: [{contentId: 101, amount: 100}]}]}
  - {id: 21, groupId: 20, productId: once, type: NonConsumable, quantity: 1, rewards: [{currencies: [{contentId: 101, amount: 7}]}]}
  - {id: 22, groupId: 20, productId: gift, free: true, quantity: 1, rewards: [{currencies: [{contentId: 101, amount: 3}]}]}
  - {id: 23, groupId: 20, productId: big, promotedOnActive: true, promotionProductId: cheap, promotionDuration: 1,
     rewards: [{currencies: [{contentId: 101, amount: 5000}]}]}
)";
// The gift has no entry because package 22 is free. Cents become the price shown: 905 reads $9.05.
constexpr const char* kProducts = R"(
small: {title: TXT_OK, cents: 99}
once: {title: TXT_OK, cents: 200}
big: {title: TXT_OK, cents: 905}
cheap: {title: TXT_OK, cents: 450}
)";

struct Listener : Object, IPurchaseListener {
  void OnPurchaseBegin() override { heard.emplace_back("begin"); }
  void OnPurchaseFailed(const Product&, PurchaseFailureReason reason) override { heard.push_back(EnumName(reason)); }
  void OnPurchaseCompleted(const Product& product, const PurchaseEvent*) override {
    // Recorded before the throw, so a listener that breaks still shows that it was called.
    heard.push_back(product.definition.id);
    if (throws) throw std::runtime_error("broken");
  }
  void OnRestorePurchaseBegin() override { heard.emplace_back("restore"); }
  void OnRestorePurchaseFailed() override { heard.emplace_back("not restored"); }
  void OnRestorePurchaseSuccess(int count) override { heard.push_back(fmt::format("restored {}", count)); }

  std::vector<std::string> heard;
  bool throws = false;
};

class StoreTest : public MonetisationTest {
 protected:
  void LogIn() {
    CoreHandler::Ins()->Init();
    Await(CoreHandler::Ins()->DoLogin());
  }

  // An order made before this fails, because the manager knows no products yet.
  void OpenStore() {
    IAPManager::Ins()->Init();
    Step(2);
  }

  // Presses a checkout or reward button once the dialog has had half a second to appear. The
  // second that follows is enough for a prompt store report; with reportSeconds at 2 or more, the
  // purchase is still unreported on return.
  void Answer(const char* button) {
    Run(0.5);
    Tap(button);
    Run(1);
  }

  static double Diamonds() { return UserCurrency::Get("Diamond")->Value(); }
};

class PurchasesTest : public StoreTest {
 protected:
  // The balance is read after the login and only here, not in Begin, so a crash does not move the
  // starting point.
  PurchasesTest() {
    Author("IAPPackageAsset", kPackages);
    Begin();
    atFirst = Diamonds();
  }

  // Also runs after a crash, where the new player has neither the prices nor the listener. Both
  // are in place before OpenStore initialises the manager.
  void Begin() {
    Launch();
    Assets::Override("store/products.yaml", kProducts);
    LogIn();
    IAPManager::Ins()->AddListener(&listener);
  }

  void CrashAndReopen() {
    Crash();
    Begin();
    OpenStore();
  }

  static void Order(int packageId) { IAPManager::Ins()->DoPurchase(UserStore::Ins().Find(packageId)); }

  // Delivers a purchase as the store would, without an order or a checkout. An id that the manager
  // does not know goes out on a blank Product, which lets a test see how it is turned down.
  static PurchaseProcessingResult Report(std::string productId) {
    const Product* known = IAPManager::Ins()->GetProduct(productId);
    Product product = known ? *known : Product();
    product.definition.id = std::move(productId);
    return IAPManager::Ins()->ProcessPurchase({product});
  }

  // Adds up over all crashes of one test, because atFirst stays as it was.
  double Gained() const { return Diamonds() - atFirst; }

  Listener listener;
  double atFirst = 0;
};

TEST_F(PurchasesTest, APackageIsGrantedOnceAndDoubledOnlyTheFirstTime) {
  OpenStore();
  Order(11);
  // Ordered while the first checkout is open, so it is ignored: the listener hears no begin for
  // it.
  Order(23);
  Answer("CheckoutBuyButton");
  EXPECT_EQ(Gained(), 200);
  Order(11);
  Answer("CheckoutBuyButton");
  CrashAndReopen();
  // 200 for the doubled first purchase and 100 for the second. The reopening adds nothing.
  EXPECT_EQ(Gained(), 300);
  EXPECT_THAT(listener.heard, ElementsAre("begin", "small", "begin", "small"));
  EXPECT_EQ(Sent("iap_sdk"), 2);
  EXPECT_EQ(Sent("in_app_purchase_1"), 1);
}

TEST_F(PurchasesTest, ACancelledOrDeclinedPurchaseIsNeverGranted) {
  Order(23);
  // The error names cheap and not big, because the promotion is running. The listener hears
  // nothing of this attempt, so its record below starts with the second order.
  EXPECT_THAT(TakeErrors(), ElementsAre("No product has id cheap"));
  OpenStore();
  Order(23);
  Answer("CheckoutCloseButton");
  StoreController::Ins().script.acceptsPayment = false;
  Order(23);
  Answer("CheckoutBuyButton");
  CrashAndReopen();
  EXPECT_EQ(Gained(), 0);
  EXPECT_THAT(listener.heard, ElementsAre("begin", "UserCancelled", "begin", "PaymentDeclined"));
}

TEST_F(PurchasesTest, AnotherProductIsNotGrantedAsTheOneThatWasOrdered) {
  OpenStore();
  Order(23);
  Run(0.5);
  // Package 23 waits at the checkout when this arrives. The grant follows the reported product, so
  // 7 is gained and not 5000.
  Report("once");
  EXPECT_EQ(Gained(), 7);
  Answer("CheckoutCloseButton");
  Report("once");  // Sold out by now, but it has been paid for.
  EXPECT_EQ(Gained(), 14);
  // A product without a package grants nothing, stays Pending and reaches the listener as a
  // failure.
  EXPECT_EQ(Report("unheard of"), PurchaseProcessingResult::Pending);
  EXPECT_EQ(listener.heard.back(), "ProductUnavailable");
}

TEST_F(PurchasesTest, APurchaseInterruptedByAKillIsGrantedAtTheNextStartOnly) {
  OpenStore();
  // Far longer than Answer runs, so the crash falls between the tap on the buy button and the
  // store's report.
  StoreController::Ins().script.reportSeconds = 100;
  Order(11);
  Answer("CheckoutBuyButton");
  EXPECT_EQ(Gained(), 0);
  // The listener now breaks during the grant at the next start. The 200 must stand all the same,
  // with one error logged, and the second reopening must not pay again.
  listener.throws = true;
  CrashAndReopen();
  EXPECT_EQ(Gained(), 200);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
  CrashAndReopen();
  EXPECT_EQ(Gained(), 200);
}

TEST_F(PurchasesTest, AGrantThatTheStoreNeverHeardOfIsConfirmedAndNotRepeated) {
  OpenStore();
  StoreController::Ins().script.reportSeconds = 2;
  Order(11);
  Answer("CheckoutBuyButton");
  // The store's ledger from before the report, which comes after 2 seconds while Answer has run
  // only 1. Written back after the grant, it puts the store in the state of not having heard of
  // it, while the player already has the 200.
  const std::string unconfirmed = platform::SaveStore::Ins().Load("store-ledger");
  Run(2);
  EXPECT_EQ(Gained(), 200);
  platform::SaveStore::Ins().Save("store-ledger", unconfirmed);
  CrashAndReopen();
  EXPECT_EQ(Gained(), 200);

  // A new order of the same product must still pay, so it may not be mistaken for the repeated
  // one. It adds 100, as the doubling is used up.
  Order(11);
  Answer("CheckoutBuyButton");
  EXPECT_EQ(Gained(), 300);
}

TEST_F(PurchasesTest, OnlyAppleRestoresAndThenOnlyWhatLasts) {
  OpenStore();
  // Off Apple this ends in a warning, and the listener hears no restore.
  IAPManager::Ins()->RestoreTransaction();
  EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("Linux")));

  *platform::runtimePlatform = platform::RuntimePlatform::Apple;
  IAPManager::Ins()->RestoreTransaction();
  Report("small");
  Report("once");
  // Ends the restore in place of Apple's answer. The count of 2 takes in both reports, but only
  // once is NonConsumable, so it alone is granted and heard.
  StoreController::Ins().extensions.apple.onRestored(true, "");
  EXPECT_EQ(Gained(), 7);
  EXPECT_THAT(listener.heard, ElementsAre("restore", "once", "restored 2"));
}

TEST_F(PurchasesTest, OddReceiptsAndStoredListsAnswerFalse) {
  for (const char* receipt : {"", "[", "[]", R"({"Store":"AppleAppStore"})",
                              R"({"Store":"MacAppStore","Payload":null})", R"({"Store":"GooglePlay","Payload":"{"})",
                              R"({"Store":"GooglePlay","Payload":[]})", R"({"Store":"Other","Payload":"x"})"}) {
    EXPECT_FALSE(CanCreateSubscriptionManager(receipt)) << receipt;
  }
  // The GooglePlay payload is JSON within a string, so a lone brace fails above although the
  // receipt around it is well formed. The payload of AppleAppStore may be plain text.
  EXPECT_TRUE(CanCreateSubscriptionManager(R"({"Store":"GooglePlay","Payload":"{\"json\":1}"})"));
  EXPECT_TRUE(CanCreateSubscriptionManager(R"({"Store":"AppleAppStore","Payload":"x"})"));

  // A stored list that cannot be parsed counts as empty, and the next AddProduct replaces it
  // whole.
  Preferences::SetText("dedavez-products", "[1, oops");
  EXPECT_FALSE(PurchasedProducts::ExistProduct("a"));
  PurchasedProducts::AddProduct("a");
  EXPECT_TRUE(PurchasedProducts::ExistProduct("a"));
  EXPECT_EQ(Preferences::GetText("dedavez-products"), R"(["a"])");
}

TEST_F(PurchasesTest, SoldOutPackagesRefuseTheClickAndSinkInTheList) {
  Node& list = PutOnCanvas(R"(
extends: shop/package_list
UIIAPPackageGroup: {groupId: 20, statusSort: true}
children: {Row: {extends: shop/package_row, UIIAPPackage: {hideWhenUnavailable: false}}}
)");
  PutOnCanvas("{extends: shop/buy_button, with: {packageId: 21}, position: [0, -800]}", "Once");
  list.SetActive(false);  // Its first cards are destroyed while they wait for the store.
  list.SetActive(true);
  OpenStore();
  Tap("Once");
  Answer("CheckoutBuyButton");
  Tap("Once");
  // Clicked twice, so that the free gift is taken once and every further click meets a sold out
  // package.
  for (int click = 0; click < 2; ++click) {
    Tap(*list.Child(1).FindChild("BuyButton"));
    Tap(*list.Child(2).FindChild("BuyButton"));
  }
  Run(1);
  EXPECT_FALSE(CanTap("CheckoutBuyButton"));
  // 7 from package 21 and 3 from the gift, each with a quantity of 1.
  EXPECT_EQ(Gained(), 10);

  // Package 23 can still be bought and comes first; the two that are sold out have sunk below it.
  std::vector<int> order;
  for (const auto& card : list.GetAllInChildren<UIIAPPackage>()) order.push_back(card->GetInStorePackage()->DetailId());
  EXPECT_THAT(order, ElementsAre(23, 22, 21));
}

TEST_F(PurchasesTest, ACardFollowsTheEndOfItsPromotion) {
  OpenStore();
  const auto card = PutOnCanvas("{extends: shop/package_row, with: {packageId: 23}}").Get<UIIAPPackage>();
  EXPECT_EQ(card->priceText->Text(), "$4.50");
  // The promotion is over by then, and the open card changes from the price of cheap to that of
  // big by itself.
  Run(62);
  EXPECT_EQ(card->priceText->Text(), "$9.05");
}

class ShopPageTest : public StoreTest {
 protected:
  // The page is built last, when the login, the ads and the store are ready for it.
  ShopPageTest() {
    Launch();
    LogIn();
    Ads::Init();
    OpenStore();
    page = PutOnCanvas("{extends: lobby/shop_page, active: true}");
    Run(1);
  }

  // Brings the node to the middle of the screen.
  Node& ScrollTo(std::string_view name) {
    Node& content = *page->FindDescendant("Content");
    Node& node = *page->FindDescendant(name);
    // Shifts the content by what the node lacks to half the screen height: a node whose y is 300
    // less moves it by +300. The x stays.
    content.SetPosition(content.Position() + Vec2(0, kScreenHeight / 2 - node.Position().y));
    Run(1);
    return node;
  }

  Ref<Node> page;
};

TEST_F(StoreTest, TheContentCheckWantsAPriceForEveryPaidPackage) {
  Launch();
  EXPECT_THAT(ContentCheck::Run(), testing::IsEmpty());
  Restart();
  Launch();
  // The first run found nothing in the project's content, so what is found now comes from the
  // missing prices alone.
  Assets::Override("store/products.yaml", "{}");
  EXPECT_THAT(ContentCheck::Run(),
              testing::Contains(testing::ContainsRegex("IAPPackageAsset.yaml:[0-9]+: .*removeads")));
}

TEST_F(ShopPageTest, EveryTextFitsInEveryLanguage) {
  for (const std::string& language : Localization::Languages()) {
    Localization::SetCurrentLanguage(language);
    Step(2);
    for (const auto& label : page->GetAllInChildren<Label>()) EXPECT_FALSE(label->Overflows()) << label->Text();
  }
}

TEST_F(ShopPageTest, TheGiftComesOnceADayAndThePassOnceASeason) {
  Tap("GiftButton");
  EXPECT_EQ(UserStore::Ins().TotalBuy(), 1);
  Answer("RewardsCloseButton");
  EXPECT_FALSE(CanTap("GiftButton"));
  // A whole day always lands on the next date, whatever the hour at which the test runs.
  GetClock().Skip(24 * 3600);
  Run(3);
  EXPECT_TRUE(CanTap("GiftButton"));

  ScrollTo("PremiumPass");
  Tap("PremiumPass/BuyButton");
  Answer("CheckoutBuyButton");
  EXPECT_FALSE(CanTap("PremiumPass/BuyButton"));
  // Taking the stat back puts the pass on sale again at once, without a step in between.
  EXPECT_TRUE(UserData::SetStat("PassPremium", 0));
  EXPECT_TRUE(CanTap("PremiumPass/BuyButton"));
}

}  // namespace
}  // namespace korvel
