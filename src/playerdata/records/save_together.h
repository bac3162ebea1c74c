#pragma once

#include <string>

#include "platform/save/save_store.h"

namespace korvel {

// What is saved while it lives, records and all, reaches the store in one transaction as it ends: after a failure or a
// kill, either all of it is there or none. For a change that spans records, such as a payment and what it pays for.
// A failure is reported, and the records stay dirty; an exception that passes through it drops the lot.
class SaveTogether {
 public:
  explicit SaveTogether(std::string name);
  SaveTogether(const SaveTogether&) = delete;
  SaveTogether& operator=(const SaveTogether&) = delete;
  ~SaveTogether();

 private:
  std::string name;
  platform::SaveStore::Batch batch;
  int exceptions;
};

}  // namespace korvel
