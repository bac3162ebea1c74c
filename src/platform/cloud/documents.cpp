#include "platform/cloud/documents.h"

#include <algorithm>

#include "platform/cloud/cloud_error.h"
#include "platform/cloud/documents/document_cache.h"
#include "platform/cloud/documents/document_query.h"
#include "platform/cloud/documents/wire_format.h"
#include "platform/cloud/documents/write_queue.h"
#include "platform/cloud/sessions.h"
#include "platform/crypto.h"

// Reads and commits share a lane, so when a read is answered, every write that has left the queue is in the answer.
// What is still queued is laid over it.
namespace platform::Documents {
namespace {

using engine::DataTree;
using engine::Task;

constexpr size_t kAutomaticIdLength = 20;

// Unlike a plain GET, this tells a missing document from an address that leads nowhere.
Task<DocumentState> Fetch(std::string path) {
  const DataTree request = DataTree::MakeMap({{"documents", DataTree::MakeList({DocumentName(path)})}});
  const DataTree answer = co_await Sessions::Ins().Post(DocumentsUrl("", ":batchGet"), engine::ToJson(request));
  const DataTree& result = answer.Items().at(0);
  if (result.Has("missing")) co_return DocumentState{true};
  co_return DocumentState{true, FromTypedFields(result.At("found")["fields"])};
}

void ApplyPending(const std::string& caller, const std::string& path, DocumentState& document) {
  for (const DocumentWrite* write : WriteQueue::Ins().Pending(caller)) {
    if (write->Path() == path) write->ApplyTo(document);
  }
}

void ApplyToListing(const DocumentWrite& write, const DocumentCache& cache, std::vector<Document>& documents) {
  const std::string id(LastStepOf(write.Path()));
  const auto listed = std::ranges::find(documents, id, &Document::id);
  DocumentState document =
      listed != documents.end() ? DocumentState{true, listed->fields} : cache.FindDocument(write.Path());
  write.ApplyTo(document);
  if (listed == documents.end()) {
    if (document.fields) documents.push_back({id, *std::move(document.fields)});
  } else if (document.fields) {
    listed->fields = *std::move(document.fields);
  } else {
    documents.erase(listed);
  }
}

Task<DataTree> RunOrRecall(DocumentQuery query, DocumentCache cache) {
  const std::string key = query.collection + query.Json();
  try {
    DataTree answer = co_await Sessions::Ins().Post(query.Url(), query.Json());
    cache.Keep(key, answer);
    co_return answer;
  } catch (const CloudError& error) {
    std::optional<DataTree> recalled = error.IsUnavailable() ? cache.Find(key) : std::nullopt;
    if (!recalled) throw;
    co_return *std::move(recalled);
  }
}

}  // namespace

Task<std::optional<DataTree>> Get(std::string path) {
  const std::string caller = Sessions::Ins().Caller();
  const DocumentCache cache(caller);
  DocumentState document;
  std::exception_ptr outage;
  try {
    document = co_await Fetch(path);
    cache.KeepDocument(path, document);
  } catch (const CloudError& error) {
    if (!error.IsUnavailable()) throw;
    outage = std::current_exception();
    // That it was absent once says nothing of now, and whoever hears "absent" goes on to overwrite it.
    if (DocumentState cached = cache.FindDocument(path); cached.fields) document = std::move(cached);
  }
  ApplyPending(caller, path, document);
  if (!document.known) std::rethrow_exception(outage);
  co_return std::move(document.fields);
}

Task<std::vector<Document>> List(std::string collection, std::vector<Ordering> order, std::optional<int> limit,
                                 std::optional<Range> range) {
  const std::string caller = Sessions::Ins().Caller();
  const DocumentCache cache(caller);
  const DocumentQuery query{std::move(collection), std::move(order), limit, std::move(range)};
  std::vector<Document> documents = DocumentQuery::ReadResults(co_await RunOrRecall(query, cache));
  for (const DocumentWrite* write : WriteQueue::Ins().Pending(caller)) {
    if (ParentOf(write->Path()) == query.collection) ApplyToListing(*write, cache, documents);
  }
  query.Arrange(documents);
  co_return documents;
}

Task<> Set(std::string path, DataTree fields) {
  return WriteQueue::Ins().Add(DocumentWrite::Set(std::move(path), std::move(fields)));
}

Task<> Merge(std::string path, DataTree fields) {
  return WriteQueue::Ins().Add(DocumentWrite::Merge(std::move(path), std::move(fields)));
}

Task<> Update(std::string path, DataTree valuesByPath) {
  return WriteQueue::Ins().Add(DocumentWrite::Update(std::move(path), valuesByPath));
}

Task<> Delete(std::string path) { return WriteQueue::Ins().Add(DocumentWrite::Delete(std::move(path))); }

Task<std::string> Add(std::string collection, DataTree fields) {
  const std::string id = SecureRandomId(kAutomaticIdLength);
  co_await Set(collection + "/" + id, std::move(fields));
  co_return id;
}

}  // namespace platform::Documents
