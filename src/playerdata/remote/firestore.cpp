/*
 * Keeps each document in the cloud's store under "key/userId". MakeDocument builds an instance and
 * gives it its path; Create then stores its defaults, while Get fills it from the stored fields.
 */
#include "playerdata/remote/firestore.h"

#include "platform/cloud/documents.h"
#include "playerdata/remote/base_firestore_data.h"

namespace korvel::remotedata {
namespace {

std::string PathOf(const std::string& key, const std::string& userId) { return key + "/" + userId; }

std::shared_ptr<BaseFirestoreData> MakeDocument(DocumentType type, const std::string& key, const std::string& userId) {
  // DocumentType::Of takes any BaseRemoteData, so the cast turns away classes without the path and
  // field methods used here.
  auto document = std::dynamic_pointer_cast<BaseFirestoreData>(type.make());
  if (!document) {
    throw std::invalid_argument(fmt::format("Can not create {0}. {0} must be sub class of {1}", type.Name(),
                                            TypeName(typeid(BaseFirestoreData))));
  }
  document->Document = PathOf(key, userId);
  return document;
}

}  // namespace

Task<std::shared_ptr<BaseRemoteData>> Firestore::Create(DocumentType type, std::string key, std::string userId) {
  const auto document = MakeDocument(type, key, userId);
  co_await document->UploadAll();
  co_return document;
}

Task<std::shared_ptr<BaseRemoteData>> Firestore::Get(DocumentType type, std::string key, std::string userId) {
  const auto document = MakeDocument(type, key, userId);
  try {
    const std::optional<DataTree> fields = co_await platform::Documents::Get(document->Document);
    if (!fields) co_return nullptr;
    document->ReadFields(*fields);
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    // A failed read must not end as null: Load takes null for a missing document and would store
    // defaults over the real one.
    throw;
  }
  co_return document;
}

Task<> Firestore::Delete(const BaseRemoteData& document) {
  // Load fills in key and id, so only a document that it has finished loading leads to the right
  // path.
  return platform::Documents::Delete(PathOf(document.key, document.id));
}

}  // namespace korvel::remotedata
