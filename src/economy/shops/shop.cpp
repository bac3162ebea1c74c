/*
 * Rotates a shop's goods and takes sold-out ones off. A refresh passes from DoRefreshAsync, which
 * admits one at a time, through the check of the deadline to DoRefresh, which empties the shop,
 * obtains a new deadline and draws from the active layer. Changes to a good come back through its
 * OnUpdated event, and the shop either removes it or passes the news to UserShop.
 */
#include "economy/shops/shop.h"

#include "content/layers/layer_asset.h"
#include "core/math_ext.h"
#include "economy/common/draws.h"
#include "economy/common/map_helpers.h"
#include "economy/common/scopes.h"
#include "economy/common/unless_offline.h"
#include "economy/shops/user_shop.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

SharedList<ShopItemDetail> DrawGoods(const ShopDetail& shop, SharedList<ShopItemDetail> candidates) {
  if (shop.type == ShopType::Slot) return DrawOnePerSlot(candidates);
  if (shop.refreshConfig.maxSlot <= 0) return candidates;
  // At most one good of kind One is offered. With two of them, five others and a maxSlot of 4, one
  // of the two is picked and three others fill the rest.
  const auto singles = ListExt::RemoveAll(candidates, [](const auto& good) { return good->kind == ShopItemKind::One; });
  SharedList<ShopItemDetail> drawn;
  if (!singles.empty()) drawn.push_back(ListExt::Random(singles));
  return FillUpAtRandom(std::move(drawn), std::move(candidates), shop.refreshConfig.maxSlot);
}

}  // namespace

SharedList<ShopItem> Shop::ShopItems() const { return ValuesOf(shopItems); }

std::shared_ptr<ShopItem> Shop::FindShopItem(int detailId) const { return ValueOrNull(shopItems, detailId); }

bool Shop::HaveFreeItem() const {
  return ListExt::HaveAny(ShopItems(),
                          [](const auto& good) { return good->Quantity() > 0 && good->Price().value == 0; });
}

SharedList<ShopItemDetail> Shop::Candidates() const {
  const auto layered = ShopAsset::GetShopLayer(ShopAsset::Ins()->GetLayerById(layerId), *Detail());
  return layered ? layered->shopItems : ShopAsset::Ins()->FindByGroup(shopId);
}

int Shop::RotationSeconds() const {
  // A period of 60 minutes gives 3600; one too long for an int is capped and does not overflow.
  return MathExt::Saturate<int>(TotalSeconds(std::chrono::minutes(Detail()->refreshConfig.period)));
}

void Shop::OnLoad() {
  // Goods get their details back first, and those no longer among the candidates are dropped, so
  // the steps below see only goods with a detail.
  UpdateShopItemDetails();
  // Puts each good back under its own id, which changes nothing in the map, but subscribes the
  // shop to its updates.
  for (const auto& good : ShopItems()) Add(good);
  // A shop that rotates is left with what it drew; filling it up would undo the selection.
  if (Detail()->activeOnLoad && !RefreshEnabled()) AddMissingGoods();
}

void Shop::UpdateShopItemDetails() {
  const SharedList<ShopItemDetail> candidates = Candidates();
  KeepOnly(shopItems, [&](ShopItem& good) {
    good.SetDetail(FirstWithId(candidates, good.DetailId()));
    return good.Detail() != nullptr;
  });
}

void Shop::AddMissingGoods() {
  for (const auto& detail : Candidates()) {
    if (!shopItems.contains(detail->id) && !ListExt::Contains(soldOutIds, detail->id))
      Add(std::make_shared<ShopItem>(detail));
  }
}

void Shop::Add(std::shared_ptr<ShopItem> shopItem) {
  shopItem->OnUpdated.Add(this, &Shop::OnShopItemUpdated);
  shopItems[shopItem->DetailId()] = shopItem;
}

void Shop::Remove(std::shared_ptr<ShopItem> shopItem) {
  shopItem->OnUpdated.Remove(this, &Shop::OnShopItemUpdated);
  // The parameter holds the good, so it outlives its place in the map and can still be passed to
  // the notification.
  shopItems.erase(shopItem->DetailId());
  AddOnce(soldOutIds, shopItem->DetailId());
  UserShop::Ins().NotifyShopItemRemoved(*this, *shopItem);
}

void Shop::OnShopItemUpdated(ShopItem& shopItem) {
  const auto onOffer = FindShopItem(shopItem.DetailId());
  if (onOffer.get() != &shopItem) return;  // It is from before the last rotation.
  if (Detail()->removeItemOutStock && shopItem.Quantity() == 0) return Remove(onOffer);
  UserShop::Ins().NotifyShopItemUpdated(*this, shopItem);
}

void Shop::Notify() const { UserShop::Ins().Notify({IdScope(shopId)}); }

Task<> Shop::DoRefreshAsync(bool forced) {
  if (Refreshing()) co_return;
  // Held until the coroutine ends, so a call that overlaps returns at once.
  const BusyFlag::Hold busy = refreshing.Set();
  co_await UnlessOffline(RefreshIfDue(forced));
}

Task<> Shop::RefreshIfDue(bool forced) {
  // A forced rotation does not depend on the time left, so it skips the query.
  if (!forced) co_await refreshTime.GetTime(UserData::UserId());
  if (forced || LastSeconds() <= 0) {
    co_await DoRefresh();
  } else {
    Notify();
  }
}

Task<> Shop::DoRefresh() {
  const auto detail = Detail();
  shopItems.clear();
  soldOutIds.clear();
  layerId = kNoId;
  co_await refreshTime.UpdateTimeBySecond(UserData::UserId(), RotationSeconds());

  const auto layer = ShopAsset::Ins()->GetActiveLayer();
  // Must be settled before Candidates reads layerId. A layer without goods for this shop is not
  // noted, and the shop's own goods are drawn.
  if (const auto layered = ShopAsset::GetShopLayer(layer, *detail); layered && !layered->shopItems.empty())
    layerId = layer->id;
  for (const auto& drawn : DrawGoods(*detail, Candidates())) Add(std::make_shared<ShopItem>(drawn));
  UserShop::Ins().NotifyShopRefresh(*this);
}

}  // namespace korvel
