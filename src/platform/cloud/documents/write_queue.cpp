#include "platform/cloud/documents/write_queue.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "backend/base/parse_integer.h"
#include "engine/base/errors.h"
#include "engine/world.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/documents/document_cache.h"
#include "platform/cloud/documents/wire_format.h"
#include "platform/cloud/sessions.h"
#include "platform/save/save_store.h"

namespace platform {
namespace {

using engine::DataTree;
using engine::Task;

std::string Prefix() { return CloudIdentifier("write:"); }

Task<DataTree> Commit(const DocumentWrite& write) {
  DataTree request;
  request.Set("writes", DataTree::MakeList()).Push(write.ToWire());
  return Sessions::Ins().Post(DocumentsUrl("", ":commit"), engine::ToJson(request));
}

void ApplyToCache(const std::string& caller, const DocumentWrite& write) {
  const DocumentCache cache(caller);
  DocumentState document = cache.FindDocument(write.Path());
  write.ApplyTo(document);
  cache.KeepDocument(write.Path(), document);
}

// A write that cannot be kept is still worth sending, and one that cannot be forgotten is only sent again.
void TryStore(const std::function<void(SaveStore&)>& work) {
  engine::Guarded("The queue of cloud writes", [&] { work(SaveStore::Ins()); });
}

// Damaged saves can go back in time, to when writes were queued that have long been delivered. Sent again, those would
// take the cloud documents back too. So a spare keeps the number below which all have left the queue.
std::string FloorIdentifier() { return CloudIdentifier("first-write"); }

std::int64_t LoadFloor() {
  return backend::ParseInteger<std::int64_t>(SaveStore::Ins().LoadSpare(FloorIdentifier()).value_or("")).value_or(0);
}

// A write goes as its own caller's, and one queued while nobody was signed in also as a guest's, who takes over all
// that is on the device: else it would wait for the device to sign out, which a guest never does.
bool GoesAs(const std::string& queuedBy, const std::string& caller) {
  if (queuedBy == caller) return true;
  const std::optional<Session>& guest = Sessions::Ins().SignedIn();
  return queuedBy.empty() && guest && guest->user.userId == caller && guest->user.IsAnonymous();
}

std::optional<std::int64_t> NumberOf(std::string_view identifier) {
  return backend::ParseInteger<std::int64_t>(identifier.substr(Prefix().size()));
}

}  // namespace

WriteQueue& WriteQueue::Ins() { return engine::Local<WriteQueue>(); }

WriteQueue::WriteQueue() {
  nextNumber = floor = LoadFloor();
  // By number, whatever the order of the listing: a batch of saves of earlier builds put "write:10" before "write:9".
  std::vector<std::pair<std::int64_t, std::string>> stored;
  for (std::string& identifier : SaveStore::Ins().Identifiers(Prefix())) {
    if (const std::optional<std::int64_t> number = NumberOf(identifier)) {
      stored.emplace_back(*number, std::move(identifier));
    } else {
      SetAside(identifier, "its name has no number");
    }
  }
  std::ranges::sort(stored);
  for (const auto& [number, identifier] : stored) Restore(number, identifier);
  SaveStore::Ins().onBatchEnded.Add(this, &WriteQueue::EndBatch);
  engine::World::Current().On(engine::Phase::Late).Add(this, &WriteQueue::RetryWhenDue);
}

void WriteQueue::Restore(std::int64_t number, const std::string& identifier) {
  try {
    if (number < floor) throw SaveError("the saves are older than its delivery");
    nextNumber = std::max(nextNumber, number + 1);
    const DataTree stored = engine::ParseJson(SaveStore::Ins().Load(identifier));
    entries.push_back({identifier, number, stored.At("caller").AsText(), DocumentWrite::FromStored(stored)});
  } catch (const std::exception& error) {
    SetAside(identifier, error.what());
  }
}

void WriteQueue::SetAside(const std::string& identifier, std::string_view reason) {
  engine::LogWarning("A queued cloud write is set aside: {}", reason);
  TryStore([&](SaveStore& store) { store.SetAside(identifier); });
}

Task<> WriteQueue::Add(DocumentWrite write) {
  const std::int64_t number = nextNumber++;
  const std::string identifier = Prefix() + std::to_string(number);
  const std::string caller = Sessions::Ins().Caller();
  DataTree stored = write.ToStored();
  stored.Set("caller", caller);
  TryStore([&](SaveStore& store) { store.Save(identifier, engine::ToJson(stored)); });

  const engine::TaskSource<> waiter;
  entries.push_back({identifier, number, caller, std::move(write), waiter, SaveStore::Ins().Gathering()});
  Flush();
  return waiter.GetTask();
}

// A write that a batch of saves still holds waits for the end of the frame, by which the batch is in the store: sent at
// once, it could reach the cloud, which wins at the next start, while a crash or a failure drops the rest of the batch.
void WriteQueue::Flush() {
  if (SaveStore::Ins().Gathering()) {
    retryTime = 0;
  } else if (!draining) {
    Drain();
  }
}

std::vector<const DocumentWrite*> WriteQueue::Pending(const std::string& caller) const {
  std::vector<const DocumentWrite*> writes;
  for (const Entry& entry : entries) {
    if (GoesAs(entry.caller, caller)) writes.push_back(&entry.write);
  }
  return writes;
}

void WriteQueue::RetryWhenDue() {
  if (!entries.empty() && engine::RealTime() >= retryTime) Flush();
}

Task<> WriteQueue::Drain() {
  draining = true;
  for (bool reachable = true; reachable;) {
    const auto next = std::ranges::find_if(
        entries, [caller = Sessions::Ins().Caller()](const Entry& entry) { return GoesAs(entry.caller, caller); });
    // What follows a held write is held too.
    if (next == entries.end() || next->held) break;
    reachable = co_await Deliver(next);
  }
  RaiseFloor();
  retryTime = engine::RealTime() + kRetrySeconds;
  draining = false;
  ReleaseWaiters();
}

Task<bool> WriteQueue::Deliver(std::list<Entry>::iterator entry) {
  std::exception_ptr refusal;
  const std::string caller = Sessions::Ins().Caller();
  try {
    co_await Commit(entry->write);
    ApplyToCache(caller, entry->write);
  } catch (const CloudError& error) {
    if (error.IsUnavailable()) co_return false;
    engine::LogWarning("The write to {} was refused: {}", entry->write.Path(), error.what());
    refusal = std::current_exception();
  } catch (const std::exception& error) {
    engine::LogWarning("The write to {} has to wait: {}", entry->write.Path(), error.what());
    co_return false;
  }
  TryStore([&](SaveStore& store) { store.Delete(entry->identifier); });
  const std::optional<engine::TaskSource<>> waiter = std::move(entry->waiter);
  entries.erase(entry);
  if (waiter) refusal ? waiter->SetError(refusal) : waiter->SetResult();
  co_return true;
}

// A dropped batch takes its writes along, so that the cloud never gets a change that the saves on the device lost. They
// were numbered last, and nothing of them is in the store, so the next write takes the first of their numbers.
void WriteQueue::EndBatch(bool committed) {
  std::vector<engine::TaskSource<>> dropped;
  for (auto entry = entries.begin(); entry != entries.end();) {
    if (!entry->held) {
      ++entry;
    } else if (committed) {
      entry++->held = false;
    } else {
      nextNumber = std::min(nextNumber, entry->number);
      if (entry->waiter) dropped.push_back(*entry->waiter);
      entry = entries.erase(entry);
    }
  }
  for (const auto& waiter : dropped) waiter.SetError(engine::CancelledError());
}

// To the lowest number still queued, which may be any caller's.
void WriteQueue::RaiseFloor() {
  const std::int64_t first = entries.empty() ? nextNumber : std::ranges::min(entries, {}, &Entry::number).number;
  if (std::exchange(floor, first) != first)
    TryStore([&](SaveStore& store) { store.SaveSpare(FloorIdentifier(), std::to_string(first)); });
}

void WriteQueue::ReleaseWaiters() {
  // Gathered first, because a waiter may go on to write again. A held write is not saved yet.
  std::vector<engine::TaskSource<>> waiters;
  for (Entry& entry : entries) {
    if (entry.waiter && !entry.held) waiters.push_back(*std::exchange(entry.waiter, std::nullopt));
  }
  for (const auto& waiter : waiters) waiter.SetResult();
}

}  // namespace platform
