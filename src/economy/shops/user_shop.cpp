/*
 * Keeps the player's shops by id and copies them to and from the user's remote document. The
 * notify methods announce a local change to the scopes and then raise an event, and OnLoad
 * connects each event to the method that writes the matching part of the document. Those writers
 * do nothing while no document is loaded; CorrectSyncShops can later add synced shops that the
 * document lacks. In the other direction, a document that arrives is merged into the local shops.
 */
#include "economy/shops/user_shop.h"

#include "content/config/global_config.h"
#include "economy/common/map_helpers.h"
#include "economy/common/scopes.h"
#include "economy/common/unless_offline.h"
#include "playerdata/profile/user_data.h"
#include "playerdata/time/sync_date.h"

namespace korvel {
namespace {

using remotedata::RemoteShop;
using remotedata::RemoteShopItem;

constexpr char kField[] = "Shops";

}  // namespace

SharedList<Shop> UserShop::Shops() const { return ValuesOf(shops); }

std::shared_ptr<Shop> UserShop::Find(int shopId) const { return ValueOrNull(shops, shopId); }

SharedList<ShopItem> UserShop::FindShopItems(int shopId) const {
  const auto shop = Find(shopId);
  return shop ? shop->ShopItems() : SharedList<ShopItem>();
}

// A shop that is already stored wins: try_emplace then drops the new one, so repeated calls for
// one id return the same object with its state intact.
Shop& UserShop::GetOrCreate(const ShopDetail& detail) {
  return *shops.try_emplace(detail.id, std::make_shared<Shop>(detail)).first->second;
}

void UserShop::OnLoad() {
  // Shops without a catalogue entry must go first, because later code reads Detail() with no null
  // check.
  KeepOnly(shops, [](const Shop& shop) { return shop.Detail() != nullptr; });
  for (const auto& detail : ShopAsset::Ins()->Shops()) {
    // Shops that refresh are left to UpdateLogin, which creates them and starts their refresh in
    // one step.
    if (detail->activeOnLoad && !detail->refreshConfig.enabled) GetOrCreate(*detail);
  }
  for (const auto& shop : Shops()) shop->OnLoad();
  OnShopRefresh.Add(this, &UserShop::UpdateRemoteShopRefreshed);
  OnShopItemUpdated.Add(this, &UserShop::UpdateRemoteShopItem);
  OnShopItemRemoved.Add(this, &UserShop::RemoveRemoteShopItem);
}

void UserShop::UpdateLogin() {
  for (const auto& detail : ShopAsset::Ins()->Shops()) {
    if (detail->activeOnLoad && detail->refreshConfig.enabled) GetOrCreate(*detail).DoRefreshAsync(false);
  }
}

void UserShop::NotifyShopRefresh(Shop& shop) {
  DirtyAndNotify({IdScope(shop.Id())});
  OnShopRefresh(shop);
}

void UserShop::NotifyShopItemUpdated(Shop& shop, ShopItem& shopItem) {
  DirtyAndNotify({IdScope(shopItem.DetailId())});
  shop.Notify();
  OnShopItemUpdated(shop, shopItem);
}

void UserShop::NotifyShopItemRemoved(Shop& shop, ShopItem& shopItem) {
  DirtyAndNotify({IdScope(shop.Id())});
  OnShopItemRemoved(shop, shopItem);
}

// Builds a complete new record and puts it in place of the shop's earlier one, so goods that the
// shop has lost vanish from the document too. This changes only the loaded document; the caller
// still has to add the request.
std::shared_ptr<RemoteShop> UserShop::Mirror(UserDocument& document, const Shop& shop) {
  const auto record = std::make_shared<RemoteShop>(
      RemoteShop{.Id = shop.Id(), .NextRefreshTime = shop.refreshTime.LocalTime(), .LayerId = shop.layerId});
  auto& goods = record->ShopItems.emplace();
  for (const auto& [id, good] : shop.shopItems)
    goods[id] = std::make_shared<RemoteShopItem>(id, good->quantity, good->contentId);
  return OrCreated(document.Shops)[shop.Id()] = record;
}

void UserShop::CreateRemoteShop(const Shop& shop) const {
  if (UserDocument* document = LoadedRemoteData()) document->AddRequest(kField, shop.Id(), Mirror(*document, shop));
}

// Sends just the one good, for shop 7 under "Shops.7.ShopItems". A shop or good with no entry in
// the document is skipped, not created.
void UserShop::UpdateRemoteShopItem(const Shop& shop, const ShopItem& shopItem) const {
  UserDocument* document = LoadedRemoteData();
  const auto record = document ? EntryOf(document->Shops, shop.Id()) : nullptr;
  const auto entry = record ? EntryOf(record->ShopItems, shopItem.DetailId()) : nullptr;
  if (!entry) return;
  entry->Quantity = shopItem.quantity;
  entry->ContentId = shopItem.contentId;
  document->AddRequest(fmt::format("{}.{}.ShopItems", kField, shop.Id()), shopItem.DetailId(), entry);
}

void UserShop::RemoveRemoteShopItem(const Shop& shop, const ShopItem& shopItem) const {
  UserDocument* document = LoadedRemoteData();
  const auto record = document ? EntryOf(document->Shops, shop.Id()) : nullptr;
  // Nothing is sent if the good had no entry. Otherwise the whole shop record goes out, now
  // without it.
  if (record && OrCreated(record->ShopItems).erase(shopItem.DetailId()) > 0)
    document->AddRequest(kField, shop.Id(), record);
}

void UserShop::CorrectSyncShops() const {
  const UserDocument* document = LoadedRemoteData();
  if (!document) return;
  for (const auto& shop : Shops()) {
    // Only absence counts here: a record that exists is left alone even if its contents differ
    // from the local shop.
    if (shop->Detail()->sync && !EntryOf(document->Shops, shop->Id())) CreateRemoteShop(*shop);
  }
}

void UserShop::OnRemoteDataCreated(UserDocument& document) {
  document.Shops.emplace();
  for (const auto& shop : Shops()) {
    if (!shop->Detail()->sync) continue;
    Mirror(document, *shop);
    if (GlobalConfig::SyncDate())
      UnlessOffline(SyncDate::PushSeconds(UserData::UserId(), shop->Id(), shop->RotationSeconds()));
  }
  document.AddRequest(kField, std::cref(document.Shops));
}

void UserShop::OnRemoteDataSync(UserDocument& document) {
  // A document without the map is filled from the local shops. A map that exists but is empty
  // merges nothing.
  if (!document.Shops) return OnRemoteDataCreated(document);
  for (const auto& record : ValuesOf(*document.Shops)) {
    // This must be read before GetOrCreate, which adds the shop and would make the answer false
    // for every record.
    const bool isNew = !shops.contains(record->Id);
    if (const auto detail = ShopAsset::Ins()->FindShop(record->Id)) MergeShop(GetOrCreate(*detail), *record, isNew);
  }
}

// Goods are added only to a shop that was just created, and only if they are among its candidates.
// A known shop holding good 4, given entries for 4 and 9, updates 4 and ignores 9. Local goods
// that the record lacks are not removed here.
void UserShop::MergeShop(Shop& shop, RemoteShop& record, bool isNew) {
  shop.refreshTime.SetLocalTime(record.NextRefreshTime);
  shop.layerId = record.LayerId;
  const SharedList<ShopItemDetail> candidates = shop.Candidates();
  for (const auto& entry : ValuesOf(OrCreated(record.ShopItems))) {
    if (const auto detail = FirstWithId(candidates, entry->Id); isNew && detail)
      shop.Add(std::make_shared<ShopItem>(detail));
    if (const auto good = shop.FindShopItem(entry->Id)) {
      good->quantity = entry->Quantity;
      good->contentId = entry->ContentId;
    }
  }
}

}  // namespace korvel
