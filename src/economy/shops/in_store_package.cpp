/*
 * Activates a store package, draws its rewards and gives them out as one bundle. Activation and
 * RefreshRewards share DrawRewards, which may pick a bundle and then settle its random items. The
 * draw works on copies, so the catalogue's rewards stay as they are, and RewardDetail caches the
 * result until the next draw.
 */
#include "economy/shops/in_store_package.h"

#include "content/items/item_asset.h"
#include "core/collections/list_ext.h"
#include "economy/common/scopes.h"
#include "economy/shops/user_store.h"

namespace korvel {
namespace {

SharedList<BaseReward> CopyRewards(const std::shared_ptr<RewardDetail>& bundle) {
  if (!bundle) return {};
  return ListExt::Map(bundle->Rewards(), [](const auto& reward) { return CloneOf(*reward->OriginReward()); });
}

// Turns a random item into the one that its table gives. False if it gives none.
bool Resolve(BaseReward& reward) {
  auto* item = dynamic_cast<ItemReward*>(&reward);
  if (!item || item->type != ItemRewardType::Random) return true;
  const auto drawn = ItemAsset::Ins()->DrawFrom(item->contentId);
  if (!drawn) return false;
  item->type = ItemRewardType::Specific;
  item->contentId = drawn->contentId;
  item->stats = drawn->stats;
  return true;
}

}  // namespace

// The promotion end lies before today, so no promotion runs until Activate sets one.
InStorePackage::InStorePackage(const IAPPackage& package)
    : DataObject(package), promotionEndTime(LocalNow().Date().AddDays(-1)), quantity(package.quantity) {
  if (package.activeOnLoad) Activate();
}

std::shared_ptr<IAPPackage> InStorePackage::GetDetail() const { return IAPPackageAsset::Ins()->Find(detailId); }

std::shared_ptr<InStorePackageGroup> InStorePackage::Group() const { return UserStore::Ins().FindGroup(GroupId()); }

bool InStorePackage::Activate() {
  if (active) return false;
  active = true;
  if (Detail()->promotedOnActive) promotionEndTime = LocalNow() + std::chrono::minutes(Detail()->promotionDuration);
  DrawRewards();
  return true;
}

void InStorePackage::UpdateBuy() {
  ++purchaseCount;
  // A stock of 3 becomes 2, while 0 and the unlimited -1 stay as they are.
  if (quantity > 0) --quantity;
}

SharedList<RewardDetail> InStorePackage::Bundles() const {
  const auto group = Group();
  return group ? group->GetRewards(*Detail()) : Detail()->rewards;
}

std::shared_ptr<RewardDetail> InStorePackage::RewardDetail() const {
  if (bundle) return bundle;
  const auto authored = Bundles();
  // With nothing drawn, the first authored bundle is shared as it is. If there is none either, an
  // empty one is made.
  return bundle =
             rewards.empty() && !authored.empty() ? authored.front() : std::make_shared<korvel::RewardDetail>(rewards);
}

void InStorePackage::RefreshRewards() {
  DrawRewards();
  UserStore::Ins().DirtyAndNotify({IdScope(detailId)});
}

void InStorePackage::DrawRewards() {
  // Without this, RewardDetail would go on returning the previous draw.
  bundle = nullptr;
  if (Detail()->useMultiRewards) UpdateMultiRewards();
  if (Detail()->randomOnActive) RandomItemOnActive();
}

void InStorePackage::UpdateMultiRewards() { rewards = CopyRewards(ListExt::Random(Bundles())); }

void InStorePackage::RandomItemOnActive() {
  // With useMultiRewards the bundle has been picked and copied already.
  if (const auto authored = Bundles(); !Detail()->useMultiRewards && !authored.empty())
    rewards = CopyRewards(authored.front());
  // Rewards whose table gives nothing are dropped.
  rewards = ListExt::FindAll(rewards, [](const auto& reward) { return Resolve(*reward); });
}

}  // namespace korvel
