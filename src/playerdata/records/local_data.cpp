/*
 * Keeps one live record per class and moves it between memory and the save store as JSON. A
 * request returns the cached record, or reads the stored entry, or makes a fresh record when there
 * is none or it cannot be read. The frame, pause and quit hooks walk the cache and write records
 * back. Each record is cached before its own hooks run, so hooks may request it or other records.
 */
#include "playerdata/records/local_data.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/crypto.h"
#include "platform/save/save_store.h"

namespace korvel {
namespace {

using platform::SaveStore;

struct Entry {
  const ClassInfo* info;
  std::unique_ptr<BaseUserData> record;
};

// Outside the component, so that those who are destroyed after it can still reach their records.
WorldLocal<std::vector<Entry>> userDatas;

BaseUserData* FindCached(const std::type_info& type) {
  const auto found =
      std::ranges::find_if(*userDatas, [&](const Entry& entry) { return *entry.info->fields->type == type; });
  return found == userDatas->end() ? nullptr : found->record.get();
}

// A record is cached before its hooks run, as they may ask for it.
BaseUserData& CacheNew(const ClassInfo& info) {
  std::unique_ptr<BaseUserData> record(static_cast<BaseUserData*>(info.create().release()));
  const auto found = std::ranges::find(*userDatas, &info, &Entry::info);
  // A class that already has an entry gets its record replaced, not a second entry. This happens
  // when reading fails after caching: the fresh record takes the place of the half-read one.
  Entry& entry = found == userDatas->end() ? userDatas->emplace_back(&info) : *found;
  entry.record = std::move(record);
  return *entry.record;
}

// By index, as a hook may load further records.
void ForEachRecord(const std::function<void(BaseUserData&)>& action) {
  for (size_t i = 0; i < userDatas->size(); ++i) {
    const Entry& entry = (*userDatas)[i];
    // The lambda holds the record, not the entry. A hook that loads another class can make the
    // vector reallocate, which moves the entries but leaves the records where they are on the
    // heap.
    Guarded(entry.info->name, [&action, &record = *entry.record] { action(record); });
  }
}

BaseUserData& ReadStored(const ClassInfo& info, const std::string& stored) {
  const DataTree tree = ParseJson(stored);
  // Checked before CacheNew, so an entry that is not a map leaves nothing in the cache.
  if (!tree.IsMap()) throw DataError("the entry holds no record");
  BaseUserData& record = CacheNew(info);
  info.Read(tree, record);
  record.OnLoad();
  return record;
}

BaseUserData& CreateNew(const ClassInfo& info, bool mayOverwrite) {
  BaseUserData& record = CacheNew(info);
  // Turned off before the Save below, which would otherwise overwrite an entry that could not be
  // set aside.
  if (!mayOverwrite) record.saveLocally = false;
  record.OnInit();
  record.OnLoad();
  record.Save();
  return record;
}

}  // namespace

BaseUserData& LocalData::Load(const std::type_info& type) {
  if (BaseUserData* cached = FindCached(type)) return *cached;
  const ClassInfo* info = FindClass(type);
  if (!info || !info->create) throw std::logic_error(TypeName(type) + " is not in the class table");
  Ins();
  const std::string identifier = EncodeString(info->name);
  if (!SaveStore::Ins().Exists(identifier)) return CreateNew(*info, true);
  try {
    return ReadStored(*info, SaveStore::Ins().Load(identifier));
  } catch (const std::exception& error) {
    LogWarning("LocalData failed to {} data with Exeception: {}", info->name, error.what());
  }
  // The unreadable entry must be moved first, as CreateNew saves under the same identifier.
  const bool oldEntryIsSafe = Guarded(info->name, [&] { SaveStore::Ins().SetAside(identifier); });
  return CreateNew(*info, oldEntryIsSafe);
}

void LocalData::Save(BaseUserData& record) {
  if (!record.saveLocally) return;
  const ClassInfo& info = ClassOf(record);
  SaveStore& store = SaveStore::Ins();
  // If this throws, the line that updates dirty is not reached and the record keeps its mark.
  store.Save(EncodeString(info.name), ToJson(info.Write(record)));
  // A batch may yet drop it, so it is written again with the next dirty ones.
  record.dirty = store.Gathering();
}

void LocalData::SaveAll(bool forced) {
  if (!*s_allowSave) return;
  ForEachRecord([forced](BaseUserData& record) {
    // Save catches store errors itself, so one failed record does not stop the loop.
    if (forced || record.dirty) record.Save();
  });
}

void LocalData::DeleteAll() {
  // The records to delete are listed first because OnWillDeleted may load others and so change
  // userDatas during the walk.
  std::vector<BaseUserData*> doomed;
  for (const Entry& entry : *userDatas) {
    if (!entry.record->preventDelete) doomed.push_back(entry.record.get());
  }
  for (BaseUserData* record : doomed) {
    // The hook runs while the record is still alive and cached. The stored entry goes afterwards,
    // so a save made by the hook does not outlive the deletion, and the erase then destroys the
    // record.
    record->OnWillDeleted();
    SaveStore::Ins().Delete(EncodeString(ClassOf(*record).name));
    std::erase_if(*userDatas, [record](const Entry& entry) { return entry.record.get() == record; });
  }
}

std::string LocalData::EncodeString(std::string_view className) {
#ifdef _WIN32
  // The suffix gives Windows its own identifiers: a class named Map is stored as "TWFw_win" there
  // and as "TWFw" elsewhere.
  return platform::Base64Encode(className) + "_win";
#else
  return platform::Base64Encode(className);
#endif
}

void LocalData::OnLateFrame() {
  if (LastSaveTime < RealTime()) SaveDirtyAndStartPeriod();
}

void LocalData::OnPause(bool paused) {
  if (!paused) return;
  // The hooks come before the save so that whatever they mark dirty is written in the same pass.
  ForEachRecord(&BaseUserData::OnPause);
  SaveDirtyAndStartPeriod();
}

void LocalData::OnQuit() {
  ForEachRecord(&BaseUserData::OnQuit);
  // Forced, so records that are not dirty are written too, though s_allowSave can still prevent
  // it.
  SaveAll(true);
}

void LocalData::SaveDirtyAndStartPeriod() {
  SaveAll(false);
  // This holds the next due time, not the time of the save: at 100 seconds with a frequency of 20
  // it becomes 120. A save on pause therefore also postpones the periodic one.
  LastSaveTime = RealTime() + SaveDataFrequency;
}

}  // namespace korvel
