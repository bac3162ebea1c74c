#pragma once

#include "playerdata/remote/base_remote_data_factory.h"

namespace korvel::remotedata {

// The factory over the cloud's document store, for classes derived from BaseFirestoreData.
class Firestore : public BaseRemoteDataFactory {
 public:
  Task<std::shared_ptr<BaseRemoteData>> Create(DocumentType type, std::string key, std::string userId) override;
  Task<std::shared_ptr<BaseRemoteData>> Get(DocumentType type, std::string key, std::string userId) override;
  Task<> Delete(const BaseRemoteData& document) override;
};

}  // namespace korvel::remotedata
