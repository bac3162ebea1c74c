#include "platform/cloud/documents/document_cache.h"

#include "engine/base/log.h"
#include "engine/world_local.h"
#include "platform/cloud/documents/wire_format.h"
#include "platform/cloud/sessions.h"
#include "platform/save/save_store.h"

namespace platform {
namespace {

using engine::DataTree;

constexpr size_t kMaxEntries = 1000;
constexpr int kWritesBetweenPrunings = 100;

const engine::WorldLocal<int> writeCount;

std::string Prefix() { return CloudIdentifier("cache:"); }

void Prune() {
  const std::vector<std::string> entries = SaveStore::Ins().Identifiers(Prefix());
  for (size_t i = 0; i + kMaxEntries < entries.size(); ++i) SaveStore::Ins().Delete(entries[i]);
}

}  // namespace

DocumentCache::DocumentCache(std::string_view caller) : prefix(fmt::format("{}{}:", Prefix(), caller)) {}

DocumentState DocumentCache::FindDocument(std::string_view path) const {
  const std::optional<DataTree> entry = Find(path);
  if (!entry) return {};
  return {true, entry->IsNull() ? std::nullopt : std::optional(FromTypedFields(*entry))};
}

void DocumentCache::KeepDocument(std::string_view path, const DocumentState& document) const {
  if (document.known) Keep(path, document.fields ? ToTypedFields(*document.fields) : DataTree());
}

std::optional<DataTree> DocumentCache::Find(std::string_view key) const {
  try {
    return engine::ParseJson(SaveStore::Ins().Load(prefix + std::string(key)));
  } catch (const SaveError&) {
    return std::nullopt;
  }
}

void DocumentCache::Keep(std::string_view key, const DataTree& value) const {
  try {
    if ((*writeCount)++ % kWritesBetweenPrunings == 0) Prune();
    SaveStore::Ins().Save(prefix + std::string(key), engine::ToJson(value));
  } catch (const SaveError& error) {
    engine::LogWarning("{}", error.what());
  }
}

}  // namespace platform
