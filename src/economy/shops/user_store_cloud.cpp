/*
 * Copies the store's offers and purchase total between the local record and the user's remote
 * document. Each group is one record holding its deadline and its offers, and the event handlers
 * rewrite the whole record, the deadline alone or a single offer, depending on what changed. They
 * do nothing while no document is loaded. When a document arrives, its total, deadlines and offer
 * states replace the local ones, unless it has no store map, in which case it is filled from local
 * data.
 */
#include "economy/common/map_helpers.h"
#include "economy/shops/user_store.h"

namespace korvel {
namespace {

using remotedata::RemoteInStorePackage;
using remotedata::RemoteStore;

constexpr char kField[] = "Stores";
constexpr char kTotalField[] = "TotalPurchase";

// For group 12 this gives "Stores.12", the parent path for writes inside that group's record.
std::string StorePath(int groupId) { return fmt::format("{}.{}", kField, groupId); }

std::shared_ptr<RemoteInStorePackage> MirrorOffer(RemoteStore& record, const InStorePackage& offer) {
  return OrCreated(record.Packages)[offer.DetailId()] = std::make_shared<RemoteInStorePackage>(
             offer.DetailId(), offer.Active(), offer.Quantity(), offer.PurchaseCount(), offer.PromotionEndTime());
}

}  // namespace

// Replaces the group's record as a whole, so offers removed by a draw leave the document as well.
// The caller must still add the request.
std::shared_ptr<RemoteStore> UserStore::Mirror(UserDocument& document, const InStorePackageGroup& group) {
  const auto record = std::make_shared<RemoteStore>(group.Id(), group.layerId, group.refreshTime.LocalTime());
  record->Packages.emplace();
  for (const auto& offer : FindByGroup(group.Id())) MirrorOffer(*record, *offer);
  return OrCreated(document.Stores)[group.Id()] = record;
}

void UserStore::CreateRemoteStore(const InStorePackageGroup& group) {
  if (UserDocument* document = LoadedRemoteData()) document->AddRequest(kField, group.Id(), Mirror(*document, group));
}

void UserStore::CorrectSyncStores() {
  const UserDocument* document = LoadedRemoteData();
  if (!document) return;
  for (const auto& group : FindAllGroups()) {
    if (group->Detail()->sync && !EntryOf(document->Stores, group->Id())) CreateRemoteStore(*group);
  }
}

// A draw writes its group with the old deadline, and with or without `sync`; the next start would restore that one.
void UserStore::OnGroupUpdated(const InStorePackageGroup& group) const {
  UserDocument* document = LoadedRemoteData();
  const auto record = document ? EntryOf(document->Stores, group.Id()) : nullptr;
  // The refresh event, raised before the deadline request, is what writes a group's record;
  // without one there is no deadline to update.
  if (!record) return;
  record->NextRefreshTime = group.refreshTime.LocalTime();
  document->AddRequest(StorePath(group.Id()), "NextRefreshTime", record->NextRefreshTime);
}

// An offer that was bought while its group was drawn anew says nothing about the one that replaced it.
void UserStore::OnPackageUpdated(const InStorePackage& offer) const {
  UserDocument* document = LoadedRemoteData();
  if (!document) return;
  // The pointers are compared because ids cannot tell the two apart: a bought offer and its
  // replacement may both belong to package 5, but Find returns only the replacement.
  if (const auto record = EntryOf(document->Stores, offer.GroupId());
      record && Find(offer.DetailId()).get() == &offer) {
    document->AddRequest(StorePath(offer.GroupId()) + ".Packages", offer.DetailId(), MirrorOffer(*record, offer));
  }
  // Stands outside the check above, so buying an offer that has since been replaced still updates
  // the total.
  document->AddRequest(kTotalField, document->TotalPurchase = totalBuy);
}

void UserStore::OnRemoteDataCreated(UserDocument& document) {
  document.Stores.emplace();
  for (const auto& group : FindAllGroups()) {
    if (group->Detail()->sync) Mirror(document, *group);
  }
  document.AddRequest(kField, std::cref(document.Stores));
  document.AddRequest(kTotalField, document.TotalPurchase = totalBuy);
}

void UserStore::OnRemoteDataSync(UserDocument& document) {
  if (!document.Stores) return OnRemoteDataCreated(document);
  // The document wins even when it is lower: a local 5 becomes 3 if the document says 3.
  totalBuy = document.TotalPurchase;
  for (const auto& record : ValuesOf(*document.Stores)) {
    if (const auto groupDetail = FindGroupDetail(record->Id)) MergeGroup(*GetOrCreateGroup(*groupDetail), *record);
  }
}

void UserStore::MergeGroup(InStorePackageGroup& group, RemoteStore& record) {
  group.refreshTime.SetLocalTime(record.NextRefreshTime);
  for (const auto& entry : ValuesOf(OrCreated(record.Packages))) {
    const auto package = FindDetail(entry->Id);
    // Skips an entry whose package has left the catalogue or now belongs to another group.
    if (!package || package->groupId != group.Id()) continue;
    // Adding a missing offer first is what lets the next line dereference the result of Find.
    if (!Contains(package->id)) Add(CreateNew(*package));
    InStorePackage& offer = *Find(package->id);
    offer.active = entry->Active;
    offer.quantity = entry->Quantity;
    offer.purchaseCount = entry->PurchaseCount;
    offer.promotionEndTime = entry->PromotionEndTime;
  }
}

}  // namespace korvel
