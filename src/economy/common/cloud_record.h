#pragma once

#include "content/base/base_data.h"
#include "playerdata/document/firestore_user_data.h"
#include "playerdata/records/local_data.h"
#include "playerdata/remote/remotable_user_data.h"

namespace korvel {

using UserDocument = remotedata::FirestoreUserData;

// A record that is mirrored in the user's cloud document. Its writers do nothing while no document is loaded.
using CloudRecord = remotedata::RemotableUserData<UserDocument>;

// A document may lack any of its maps and lists.
template <class T>
T& OrCreated(std::optional<T>& field) {
  return field ? *field : field.emplace();
}

// Null when the document lacks the map or the entry.
template <class Record>
std::shared_ptr<Record> EntryOf(const std::optional<remotedata::RecordMap<Record>>& map, int id) {
  return map ? map->Get(id) : nullptr;
}

}  // namespace korvel
