/*
 * Keeps a slot for each class of document and carries the document from its factory to the
 * updaters that wait for it. A factory must be set before Load, and Get throws until Load has put
 * the document in its slot. From then on Update sends the document's queued changes, also on pause
 * and quit.
 */
#include "playerdata/remote/remote_data_manager.h"

#include <algorithm>
#include <list>

namespace korvel::remotedata::RemoteDataManager {
namespace {

struct Slot {
  DocumentType type;
  std::shared_ptr<BaseRemoteDataFactory> factory;
  std::shared_ptr<BaseRemoteData> document;
  std::vector<Ref<BaseRemoteDataUpdater>> updaters;
};

struct Registry : Object {
  // The world raises these after the records' own pause and quit hooks, which may still queue changes.
  Registry() {
    World::Current().onPause.Add(this, [](bool paused) {
      if (paused) Update();
    });
    World::Current().onQuit.Add(this, Update);
  }

  // A list, as Load holds a Slot& across its waits while SlotOf may append slots for other
  // classes; a vector could move them.
  std::list<Slot> slots;
};

WorldLocal<Registry> registry;

// Adds an empty slot for a class it has not met, even when called by Find, so a slot may lack a
// factory or a document.
Slot& SlotOf(DocumentType type) {
  const auto found = std::ranges::find(registry->slots, type, &Slot::type);
  return found != registry->slots.end() ? *found : registry->slots.emplace_back(type);
}

// The document is loaded only once, so one updater's error must not leave the others unsynchronised.
void TellUpdaters(DocumentType type, bool created) {
  // GetUpdaters returns a copy, so a hook may register updaters or call CleanUp without upsetting
  // this loop.
  for (const Ref<BaseRemoteDataUpdater>& updater : untyped::GetUpdaters(type)) {
    if (updater) Guarded("A cloud document's hook", [&] { created ? updater->OnCreated() : updater->OnSync(); });
  }
}

}  // namespace

void untyped::SetFactory(DocumentType type, std::shared_ptr<BaseRemoteDataFactory> factory) {
  if (Slot& slot = SlotOf(type); !slot.factory) slot.factory = std::move(factory);
}

void untyped::RegisterUpdater(DocumentType type, BaseRemoteDataUpdater& updater) {
  auto& updaters = SlotOf(type).updaters;
  // RemoteBinding::Bind registers the same updater again when repeated; a second entry would run
  // its hooks twice.
  if (std::ranges::count(updaters, &updater, &Ref<BaseRemoteDataUpdater>::Get) == 0) updaters.emplace_back(&updater);
}

std::vector<Ref<BaseRemoteDataUpdater>> untyped::GetUpdaters(DocumentType type) { return SlotOf(type).updaters; }

BaseRemoteData* untyped::Find(DocumentType type) { return SlotOf(type).document.get(); }

BaseRemoteData& untyped::Get(DocumentType type) {
  BaseRemoteData* document = untyped::Find(type);
  if (!document) throw std::invalid_argument(fmt::format("RemoteData with type {} does not exist!", type.Name()));
  return *document;
}

Task<> untyped::Load(DocumentType type, std::string key, std::string userId) {
  Slot& slot = SlotOf(type);
  if (slot.document) co_return;
  if (!slot.factory) throw std::invalid_argument("Can not find Factory with " + type.Name());
  std::shared_ptr<BaseRemoteData> document = co_await slot.factory->Get(type, key, userId);
  const bool created = !document;
  // Create replaces what is stored, so it is skipped when an overlapping call has filled the slot
  // during the read.
  if (created && !slot.document) document = co_await slot.factory->Create(type, key, userId);
  if (slot.document) co_return;  // A second call was quicker.
  if (!document) throw NullReferenceError("Can not create instance of " + type.Name());
  // The slot is filled before the updaters are told, because RemoteDataUpdater fetches the
  // document through Get, which throws on an empty slot.
  slot.document = document;
  TellUpdaters(type, created);
  document->key = std::move(key);
  document->id = std::move(userId);
}

void Update() {
  for (const Slot& slot : registry->slots) {
    if (slot.document) slot.document->UploadData();
  }
}

// Changes still queued in a document are out of Update's reach afterwards, so send them first if
// they matter.
void CleanUp() {
  for (Slot& slot : registry->slots) {
    slot.document = nullptr;
    slot.updaters.clear();
  }
}

Task<> DeleteAll() {
  for (const Slot& slot : registry->slots) {
    // A document gets into its slot only through that slot's factory, so the factory is set here.
    if (slot.document) co_await slot.factory->Delete(*slot.document);
  }
}

}  // namespace korvel::remotedata::RemoteDataManager
