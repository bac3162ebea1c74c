/*
 * Copies items and chest keys between the inventory and the player's cloud document. Going up, the
 * event handlers write one record into the document through Mirror and queue a request for that
 * id, while a document without items gets both maps whole. Coming down, OnRemoteDataSync lets the
 * document's values replace the local ones. Without a loaded document the handlers queue nothing.
 */
#include "economy/common/map_helpers.h"
#include "economy/inventory/user_inventory.h"

namespace korvel {
namespace {

constexpr char kItems[] = "Items";
constexpr char kChestKeys[] = "ChestKeys";

}  // namespace

// Stats that only the document has stay in it.
std::shared_ptr<remotedata::RemoteItem> UserInventory::Mirror(UserDocument& document, const Item& item) {
  auto& record = OrCreated(document.Items)[item.Id()];
  if (!record) record = std::make_shared<remotedata::RemoteItem>();
  record->Id = item.Id();
  record->DetailId = item.DetailId();
  record->Amount = item.Amount();
  record->Locked = item.Locked();
  for (const auto& [statId, value] : item.stats) OrCreated(record->Stats)[std::to_string(statId)] = value.AsInt();
  return record;
}

std::shared_ptr<remotedata::RemoteChestKey> UserInventory::Mirror(UserDocument& document, const ChestKey& key) {
  // Replaced whole, unlike an item's record, because the id and the amount are all that is passed
  // to it.
  return OrCreated(document.ChestKeys)[key.ChestId()] =
             std::make_shared<remotedata::RemoteChestKey>(key.ChestId(), key.Amount());
}

void UserInventory::OnItemUpdated(const Item& item) const {
  if (UserDocument* document = LoadedRemoteData()) document->AddRequest(kItems, item.Id(), Mirror(*document, item));
}

void UserInventory::OnChestKeyUpdated(const ChestKey& key) const {
  if (UserDocument* document = LoadedRemoteData())
    document->AddRequest(kChestKeys, key.ChestId(), Mirror(*document, key));
}

void UserInventory::OnRemoteDataCreated(UserDocument& document) {
  // Both maps start empty, so afterwards they hold just what the inventory has. One request for
  // each map then stands in for one per item or key.
  document.Items.emplace();
  document.ChestKeys.emplace();
  for (const auto& [id, item] : items) Mirror(document, *item);
  for (const auto& [id, key] : chestKeys) Mirror(document, *key);
  document.AddRequest(kItems, std::cref(document.Items));
  document.AddRequest(kChestKeys, std::cref(document.ChestKeys));
}

void UserInventory::OnRemoteDataSync(UserDocument& document) {
  if (!document.Items) return OnRemoteDataCreated(document);
  for (const auto& record : ValuesOf(*document.Items)) {
    const auto item = FindById(record->Id);
    // A record whose id is unknown here creates no item and is passed over.
    if (!item) continue;
    // Set on the fields directly, without raising onItemUpdated, so what was just read is not
    // queued again.
    item->amount = record->Amount;
    item->locked = record->Locked;
    for (auto& [statId, value] : item->stats) {
      // The document holds whole numbers only, so a float that agrees with it is kept.
      const int* stored = OrCreated(record->Stats).Find(std::to_string(statId));
      // A local 2.5 stays if the stored number equals its AsInt(), and is replaced if the number
      // differs.
      if (stored && *stored != value.AsInt()) value = *stored;
    }
  }
  for (const auto& record : ValuesOf(OrCreated(document.ChestKeys))) {
    // Unlike items, a missing key is created here, and a negative amount such as -2 becomes 0.
    FindOrCreateChestKey(record->ChestId)->amount = std::max(record->Amount, 0);
  }
}

}  // namespace korvel
