#pragma once

#include <string>

namespace korvel::remotedata {

// A document of the cloud, as held on the device.
class BaseRemoteData {
 public:
  BaseRemoteData() = default;
  BaseRemoteData(const BaseRemoteData&) = delete;
  BaseRemoteData& operator=(const BaseRemoteData&) = delete;
  virtual ~BaseRemoteData() = default;

  // Sends the changes that are waiting.
  virtual void UploadData() = 0;

  std::string key;  // The collection.
  std::string id;
};

}  // namespace korvel::remotedata
