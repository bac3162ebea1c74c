#pragma once

#include <memory>
#include <string>
#include <vector>

#include "playerdata/remote/base_remote_data_factory.h"

namespace korvel::remotedata {

// Is told when the document of its type has been read, or newly created.
class BaseRemoteDataUpdater : public Object {
 public:
  virtual void OnSync() = 0;
  virtual void OnCreated() = 0;
};

// Holds, for each class of document, its factory, its one document and its updaters. Changes that are waiting are
// sent by Update, and when the app is paused or quits.
namespace RemoteDataManager {

namespace untyped {
void SetFactory(DocumentType type, std::shared_ptr<BaseRemoteDataFactory> factory);
void RegisterUpdater(DocumentType type, BaseRemoteDataUpdater& updater);
std::vector<Ref<BaseRemoteDataUpdater>> GetUpdaters(DocumentType type);
BaseRemoteData* Find(DocumentType type);
BaseRemoteData& Get(DocumentType type);
Task<> Load(DocumentType type, std::string key, std::string userId);
}  // namespace untyped

// The first factory of a class stays.
template <class T>
void SetFactory(std::shared_ptr<BaseRemoteDataFactory> factory) {
  untyped::SetFactory(DocumentType::Of<T>(), std::move(factory));
}

template <class T>
void RegisterUpdater(BaseRemoteDataUpdater& updater) {
  untyped::RegisterUpdater(DocumentType::Of<T>(), updater);
}

template <class T>
std::vector<Ref<BaseRemoteDataUpdater>> GetUpdaters() {
  return untyped::GetUpdaters(DocumentType::Of<T>());
}

// Until the document is loaded, Find gives null and Get throws std::invalid_argument.
template <class T>
T* Find() {
  return static_cast<T*>(untyped::Find(DocumentType::Of<T>()));
}

template <class T>
T& Get() {
  return static_cast<T&>(untyped::Get(DocumentType::Of<T>()));
}

// Reads or creates the document and tells the updaters, once. After a failure it may be called again.
template <class T>
Task<T*> GetOrCreate(std::string key, std::string userId) {
  co_await untyped::Load(DocumentType::Of<T>(), std::move(key), std::move(userId));
  co_return &Get<T>();
}

void Update();
// Forgets the documents and the updaters, but not the factories.
void CleanUp();
// Deletes the loaded documents from their stores.
Task<> DeleteAll();

}  // namespace RemoteDataManager
}  // namespace korvel::remotedata
