#pragma once

#include <memory>
#include <string>
#include <typeinfo>

#include "core/prelude.h"
#include "playerdata/remote/base_remote_data.h"

namespace korvel::remotedata {

// A class of documents, as a value.
struct DocumentType {
  template <std::derived_from<BaseRemoteData> T>
  static DocumentType Of() {
    return {&typeid(T), []() -> std::shared_ptr<BaseRemoteData> { return std::make_shared<T>(); }};
  }

  std::string Name() const { return TypeName(*info); }
  bool operator==(const DocumentType& other) const { return *info == *other.info; }

  const std::type_info* info;
  std::shared_ptr<BaseRemoteData> (*make)();
};

// Creates, reads and deletes the documents of one store.
class BaseRemoteDataFactory {
 public:
  virtual ~BaseRemoteDataFactory() = default;

  // Stores a document of defaults, in place of any that is there.
  virtual Task<std::shared_ptr<BaseRemoteData>> Create(DocumentType type, std::string key, std::string userId) = 0;
  // Null only when the store says that there is none; a failed read throws.
  virtual Task<std::shared_ptr<BaseRemoteData>> Get(DocumentType type, std::string key, std::string userId) = 0;
  virtual Task<> Delete(const BaseRemoteData& document) = 0;
};

}  // namespace korvel::remotedata
