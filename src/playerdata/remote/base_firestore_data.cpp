#include "playerdata/remote/base_firestore_data.h"

#include <utility>

#include "platform/cloud/documents.h"

namespace korvel::remotedata {

// The store applies the paths in order, so one that is queued again goes to the end.
void BaseFirestoreData::Queue(const std::string& path, std::function<DataTree()> value) {
  requests.erase(path);
  requests.try_emplace(path, std::move(value));
}

void BaseFirestoreData::UploadData() {
  if (requests.empty()) return;
  DataTree changes = DataTree::MakeMap();
  for (const auto& [path, value] : std::exchange(requests, {})) {
    Guarded(path, [&] { changes.Set(path, value()); });
  }
  platform::Documents::Update(Document, std::move(changes));
}

Task<> BaseFirestoreData::UploadAll() const { return platform::Documents::Set(Document, WriteFields()); }

}  // namespace korvel::remotedata
