/*
 * Boots the economy from small authored catalogues and checks what shop goods and store offers
 * keep across reboots, a change of device, an outage and a weekly deadline. Each case authors its
 * YAML before Boot, changes stock or purchases through the UserShop and UserStore singletons, and
 * then looks again. Good and Offer repeat the lookup on each call, so an assertion after a reboot
 * reads the reloaded state.
 */
#include "economy/economy_test.h"
#include "economy/shops/user_shop.h"
#include "economy/shops/user_store.h"

namespace korvel {
namespace {

using testing::AnyOf;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::UnorderedElementsAre;

class ShopTest : public EconomyTest {
 protected:
  static std::vector<int> GoodsOf(int shopId) { return DetailIds(UserShop::Ins().FindShopItems(shopId)); }
  static ShopItem& Good(int shopId, int goodId) { return *UserShop::Ins().Find(shopId)->FindShopItem(goodId); }
  static InStorePackage& Offer(int packageId) { return *UserStore::Ins().Find(packageId); }
};

TEST_F(ShopTest, ASoldOutGoodStaysOffAStaticShopWhileNewOnesAppear) {
  // The datas list is left open so that the first boot can close it and the second can append good
  // 13.
  const std::string shop =
      "groups: [{id: 10, removeItemOutStock: true}]\ndatas: [{id: 11, shopId: 10, quantity: 1}, {id: 12, shopId: 10}";
  Author("ShopAsset", shop + "]");
  Boot(Storage::Device);
  Good(10, 12).AddQuantity(-1);
  Good(10, 11).AddQuantity(-1);
  Author("ShopAsset", shop + ", {id: 13, shopId: 10}]");
  Reboot();
  EXPECT_THAT(GoodsOf(10), ElementsAre(12, 13));
  // Taking one from good 12, which has no authored quantity, leaves it unlimited.
  EXPECT_EQ(Good(10, 12).Quantity(), ShopItem::kUnlimited);
}

TEST_F(ShopTest, ARotatingShopKeepsItsStockUntilItsTimeAndRecoversFromAnOutage) {
  Author("ShopAsset", R"(
groups: [{id: 10, refreshConfig: {enabled: true, maxSlot: 4, period: 60}}]
datas: [{id: 11, shopId: 10, kind: One}, {id: 12, shopId: 10, kind: One},
        {id: 13, shopId: 10, quantity: 1, price: {value: 0}}, {id: 14, shopId: 10, type: Random, contentId: 1101}])");
  Boot(Storage::Cloud);
  // Goods 11 and 12 share kind One and only one of them is on show, so four authored goods fill
  // three slots.
  EXPECT_THAT(GoodsOf(10), UnorderedElementsAre(AnyOf(11, 12), 13, 14));
  const int drawnItem = Good(10, 14).ContentId();
  EXPECT_THAT(drawnItem, AnyOf(1001, 1002, 1003, 1004));
  Good(10, 13).AddQuantity(-5);
  Wait(0);

  SwitchDevice("tablet");
  Boot(Storage::Cloud);
  const auto shop = UserShop::Ins().Find(10);
  EXPECT_EQ(Good(10, 14).ContentId(), drawnItem);
  SetNetworkUp(false);
  Wait(3 * kHour);
  // Three periods of 60 have passed, yet the sold good 13 is not restocked until the network
  // returns; the shop then has nearly a whole hour left.
  EXPECT_FALSE(shop->HaveFreeItem());
  SetNetworkUp(true);
  Wait(0);
  EXPECT_TRUE(shop->HaveFreeItem());
  EXPECT_NEAR(shop->LastSeconds(), kHour, 3);
}

TEST_F(ShopTest, AnOfferKeepsWhatItDrewAndLeavesTheCatalogueAlone) {
  Author("IAPPackageAsset", R"(
groups: [{id: 10}]
datas:
  - {id: 11, groupId: 10, productId: full, promotionProductId: sale, promotedOnActive: true, promotionDuration: 30,
     randomOnActive: true, activeOnLoad: false,
     rewards: [{currencies: [{contentId: 101}], items: [{type: Random, contentId: 1101}, {type: Random, contentId: 77}]}]})");
  Boot(Storage::Device);
  EXPECT_THAT(UserStore::Ins().FindActiveInGroup(10), IsEmpty());
  const auto drawn = UserStore::Ins().FindAndActive(11)->RewardDetail();
  ASSERT_EQ(drawn->items.size(), 1u) << "a table that gives nothing is left out";
  EXPECT_EQ(drawn->items[0]->type, ItemRewardType::Specific);
  // The draw changes the offer's own reward to a Specific entry, while the authored entry still
  // names table 1101.
  EXPECT_EQ(Offer(11).Detail()->rewards[0]->items[0]->contentId, 1101);
  EXPECT_EQ(Offer(11).AvailableProductId(), "sale");

  Reboot(kHour);
  EXPECT_EQ(Offer(11).RewardDetail()->items.at(0)->contentId, drawn->items[0]->contentId);
  EXPECT_EQ(Offer(11).RewardDetail()->currencies.size(), 1u);
  EXPECT_EQ(Offer(11).AvailableProductId(), "full");
}

TEST_F(ShopTest, PurchasesAndAWeeklyDeadlineSurviveTheDocument) {
  Author("IAPPackageAsset", R"(
groups: [{id: 10, sync: true}, {id: 20, refreshConfig: {enabled: true, period: {type: Week}, limit: {type: ByAmount, value: 2}}}]
datas: [{id: 11, groupId: 10, quantity: 1},
        {id: 21, groupId: 20}, {id: 22, groupId: 20}, {id: 23, groupId: 20, showAlways: true, free: true, quantity: 1}])");
  Boot(Storage::Device);
  UserStore::Ins().UpdateBuyPackage(UserStore::Ins().Find(11));
  storage = Storage::CloudWithDeviceDates;
  Reboot(7 * kDay);
  Reboot();
  EXPECT_EQ(UserStore::Ins().TotalBuy(), 1);
  EXPECT_FALSE(Offer(11).Available());
  // Offer 23 is always shown and counts towards the limit of 2, which leaves one place for 21 or
  // 22.
  EXPECT_THAT(DetailIds(UserStore::Ins().FindActiveInGroup(20)), ElementsAre(23, AnyOf(21, 22)));

  UserStore::Ins().UpdateBuyPackage(UserStore::Ins().Find(23));
  // Six days and then one more bracket the weekly deadline: the free offer is still spent at day 6
  // and back at day 7.
  Reboot(6 * kDay);
  EXPECT_FALSE(UserStore::Ins().HaveFreePackage(20));
  Reboot(kDay);
  EXPECT_TRUE(UserStore::Ins().HaveFreePackage(20));
}

}  // namespace

}  // namespace korvel
