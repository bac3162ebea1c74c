#pragma once

#include <cstdint>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/async/task.h"
#include "platform/cloud/documents/document_write.h"

namespace platform {

// The writes that the server has not yet acknowledged, kept in the save store and sent one at a time, in order. Those
// of an account that has signed out wait for it to sign in again; those queued while nobody was signed in go with a
// guest too. One queued inside a batch of saves waits for the
// batch to reach the store, and is dropped with it, its awaiters getting CancelledError.
class WriteQueue : public engine::Object {
 public:
  static constexpr double kRetrySeconds = 2;

  static WriteQueue& Ins();

  WriteQueue();

  engine::Task<> Add(DocumentWrite write);
  // Starts sending now, unless that is under way.
  void Flush();

  // The writes of that caller, oldest first.
  std::vector<const DocumentWrite*> Pending(const std::string& caller) const;

 private:
  struct Entry {
    std::string identifier;
    std::int64_t number = 0;
    std::string caller;
    DocumentWrite write;
    std::optional<engine::TaskSource<>> waiter;
    // Queued inside a batch of saves that is still open.
    bool held = false;
  };

  void Restore(std::int64_t number, const std::string& identifier);
  static void SetAside(const std::string& identifier, std::string_view reason);
  void RetryWhenDue();
  engine::Task<> Drain();
  // False if the server is out of reach.
  engine::Task<bool> Deliver(std::list<Entry>::iterator entry);
  void EndBatch(bool committed);
  void RaiseFloor();
  void ReleaseWaiters();

  // Oldest first, which is also by number; the held ones last.
  std::list<Entry> entries;
  std::int64_t nextNumber = 0;
  // The writes with lower numbers have left the queue.
  std::int64_t floor = 0;
  bool draining = false;
  double retryTime = 0;
};

}  // namespace platform
