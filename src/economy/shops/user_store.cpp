/*
 * Manages the offers sold for money: activation, purchase counts, remembered transactions and the
 * redrawing of groups that refresh. Login and the start of a new day lead such groups to
 * RefreshGroupAsync, which asks for the group's time and, once the deadline has passed, replaces
 * its offers and requests the next deadline. OnLoad connects the events to the handlers that write
 * the remote document, so each event is raised after the change it reports.
 */
#include "economy/shops/user_store.h"

#include "economy/common/draws.h"
#include "economy/common/scopes.h"
#include "economy/common/unless_offline.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

SharedList<IAPPackageGroup> RefreshingGroups() {
  return ListExt::FindAll(IAPPackageAsset::Ins()->Groups(),
                          [](const auto& group) { return group->refreshConfig.enabled; });
}

}  // namespace

void UserStore::OnLoad() {
  CatalogueRecords::OnLoad();
  onGroupUpdated.Add(this, &UserStore::OnGroupUpdated);
  onGroupRefreshed.Add(this, &UserStore::OnGroupRefreshed);
  onPackageUpdated.Add(this, &UserStore::OnPackageUpdated);
}

std::shared_ptr<InStorePackage> UserStore::CreateNew(const IAPPackage& package) {
  return std::make_shared<InStorePackage>(package);
}

std::shared_ptr<InStorePackageGroup> UserStore::CreateNewGroup(const IAPPackageGroup& groupDetail) {
  return std::make_shared<InStorePackageGroup>(groupDetail);
}

SharedList<InStorePackage> UserStore::FindActiveInGroup(int groupId) {
  return FindByGroup(groupId, &InStorePackage::Active);
}

bool UserStore::HaveFreePackage(int groupId) {
  return ListExt::HaveAny(FindByGroup(groupId),
                          [](const auto& offer) { return offer->Available() && offer->Detail()->free; });
}

// The offer is returned even if Activate() gives false; only then are the notification and the
// event left out. An unknown id gives null.
std::shared_ptr<InStorePackage> UserStore::FindAndActive(int packageId) {
  const auto offer = Find(packageId);
  if (offer && offer->Activate()) {
    DirtyAndNotify({IdScope(packageId)});
    onPackageUpdated(*offer);
  }
  return offer;
}

void UserStore::UpdateBuyPackage(std::shared_ptr<InStorePackage> offer) {
  if (!offer) return;
  // Must precede the event below, whose handler writes totalBuy to the document.
  ++totalBuy;
  offer->UpdateBuy();
  Notify({IdScope(offer->DetailId()), IdScope(offer->GroupId())});
  onPackageUpdated(*offer);
  Save();
}

// Holds at most 32 ids, oldest first, so the 33rd pushes out the first. Empty ids are ignored. The
// record is only marked dirty here, not saved.
void UserStore::MarkGranted(std::string transactionId) {
  constexpr std::size_t kRemembered = 32;
  if (transactionId.empty()) return;
  if (grantedTransactions.size() >= kRemembered) grantedTransactions.erase(grantedTransactions.begin());
  grantedTransactions.push_back(std::move(transactionId));
  dirty = true;
}

bool UserStore::WasGranted(const std::string& transactionId) const {
  return ListExt::Contains(grantedTransactions, transactionId);
}

void UserStore::UpdateLogin() {
  for (const auto& groupDetail : RefreshingGroups()) {
    if (const auto group = FindGroup(groupDetail->id)) {
      UnlessOffline(group->refreshTime.GetTime(UserData::UserId()));
      // Only an unlimited group can be topped up. Under a limit, a package without an offer may
      // simply not have been drawn.
      if (groupDetail->refreshConfig.limit.type == LimitType::Unlimit) AddMissingOffers(*groupDetail);
    } else {
      // A group without a record gets one here and then goes through the usual deadline check.
      RefreshGroupAsync(GetOrCreateGroup(*groupDetail));
    }
  }
}

void UserStore::AddMissingOffers(const IAPPackageGroup& groupDetail) {
  for (const auto& package : FindDetailsByGroup(groupDetail.id)) {
    if (Contains(package->id)) continue;
    const auto offer = CreateNew(*package);
    Add(offer);
    onPackageUpdated(*offer);
  }
}

void UserStore::UpdateNewDayLogin() {
  for (const auto& groupDetail : RefreshingGroups()) RefreshGroupAsync(GetOrCreateGroup(*groupDetail));
}

// While the server cannot be reached, the deadline that it last gave decides.
Task<> UserStore::RefreshGroupAsync(std::shared_ptr<InStorePackageGroup> group) {
  co_await UnlessOffline(group->refreshTime.GetTime(UserData::UserId()));
  // With 10 seconds left the offers stay and observers are merely notified; at 0 or below the
  // group is drawn anew.
  if (group->LastSeconds() > 0) {
    Notify({IdScope(group->Id())});
  } else {
    RefreshGroup(*group);
    UpdateRefreshTimeAndNotify(group);
  }
}

void UserStore::RefreshGroup(InStorePackageGroup& group) {
  group.UpdateLayer();
  // The old offers must go before the new ones are added, since the same package may be drawn
  // again. Its offer then starts afresh. With ByAmount and a value of 3, a group of ten packages
  // yields at most three offers; other limit types take them all.
  RemoveByGroup(group.Id());
  const LimitConfig& limit = group.Detail()->refreshConfig.limit;
  SharedList<IAPPackage> drawn = FindDetailsByGroup(group.Id());
  if (limit.type == LimitType::ByAmount) drawn = DrawUpTo(drawn, limit.value);
  for (const auto& package : drawn) Add(CreateNew(*package));
}

// Announces the draw before waiting for the new deadline, so the new offers are visible even if
// that request fails. Only a success raises onGroupUpdated. Taking the pointer by value keeps the
// group alive during the wait.
Task<> UserStore::UpdateRefreshTimeAndNotify(std::shared_ptr<InStorePackageGroup> group) {
  DirtyAndNotifyRefreshGroup(*group);
  if (!co_await UnlessOffline(group->refreshTime.UpdateTime(UserData::UserId(), group->Detail()->refreshConfig.period)))
    co_return;
  DirtyAndNotify({IdScope(group->Id())});
  onGroupUpdated(*group);
}

void UserStore::DirtyAndNotifyRefreshGroup(InStorePackageGroup& group) {
  DirtyAndNotify({IdScope(group.Id()), RefreshScope(group.Id())});
  onGroupRefreshed(group);
}

}  // namespace korvel
