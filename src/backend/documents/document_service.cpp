/*
 * Answers the HTTP calls on documents by turning JSON requests into table operations, and
 * documents back into JSON. ServeDocuments picks the operation from the method and the path and
 * runs it on a DocumentCall, which holds the caller, the database and a read budget for that one
 * call. The operations check the caller's access and do their reading or writing inside a database
 * transaction, as the document table requires. Requests that break a rule end in a thrown Refusal.
 */
#include "backend/documents/document_service.h"

#include <fmt/format.h>

#include <algorithm>

#include "backend/base/calendar.h"
#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/documents/access_rules.h"
#include "backend/documents/document_table.h"
#include "backend/documents/field_mask.h"
#include "backend/documents/read_budget.h"
#include "backend/documents/structured_query.h"
#include "backend/documents/typed_value.h"

namespace backend {
namespace {

constexpr int kMaxPageSize = 300;
constexpr size_t kMaxBatchSize = 500;

Json Describe(Document document) {
  return {{"name", document.path.Name()},
          {"fields", std::move(document.fields)},
          {"createTime", FormatTimestamp(document.created)},
          {"updateTime", FormatTimestamp(document.updated)}};
}

const Json& BatchOf(const Json& request, std::string_view name) {
  const Json& batch = ArrayMember(request, name);
  if (batch.size() > kMaxBatchSize) throw Refusal(fmt::format("\"{}\" may hold {} at most", name, kMaxBatchSize));
  return batch;
}

// Without "currentDocument" a write goes ahead whether or not the document exists. With it,
// "exists" must be given: true asks for an update, false for a creation.
void CheckPrecondition(const Json& write, bool exists) {
  if (!FindMember(write, "currentDocument")) return;
  const Json& condition = ObjectMember(write, "currentDocument");
  // What a transaction checks of the documents that it read.
  RefuseUnimplemented(condition, {"updateTime"});
  RequireOnly(condition, "currentDocument", {"exists"});
  const Json* mustExist = FindMember(condition, "exists");
  if (!mustExist || !mustExist->is_boolean()) throw Refusal("\"exists\" must be true or false");
  if (*mustExist == true && !exists) throw Refusal(Status::NotFound, "No document to update");
  if (*mustExist == false && exists) throw Refusal(Status::Conflict, "Document already exists");
}

// Without a mask the new fields replace the old ones entirely. With one, they are worked into the
// current fields, or into an empty object if there is no document yet.
Json FieldsAfter(const Json& write, std::optional<Document> current) {
  Json update = CheckedFields(ObjectMember(write, "update"));
  if (!FindMember(write, "updateMask")) return update;
  Json fields = current ? std::move(current->fields) : Json::object();
  ApplyMask(fields, update, ArrayMember(ObjectMember(write, "updateMask"), "fieldPaths"));
  return fields;
}

// One signed-in call.
struct DocumentCall {
  Database& database;
  const Call& call;
  std::string_view caller;
  // Shared by the finds of one call, so that a batch of up to 500 documents is limited as a whole
  // and not just document by document.
  ReadBudget budget{};

  std::optional<Document> Find(const Path& path) {
    std::optional<Document> document = FindDocument(database, path);
    if (document) budget.Spend(document->storedBytes);
    return document;
  }

  Json Get(const Path& path) const {
    // Comes before the lookup, so that a caller without access gets the same refusal whether or
    // not the document exists.
    RequireReadAccess(path, caller);
    std::optional<Document> document = database.Read([&] { return FindDocument(database, path); });
    if (!document) throw Refusal(Status::NotFound, fmt::format("Document \"{}\" not found.", path.Name()));
    return Describe(*std::move(document));
  }

  Json List(const Path& collection) const {
    RequireReadAccess(collection, caller);
    const int asked = call.query.Find("pageSize") ? call.query.Number<int>("pageSize") : kMaxPageSize;
    // A size of 0 becomes 1, and 1000 becomes 300.
    const int size = std::clamp(asked, 1, kMaxPageSize);
    const bool continues = !call.query.Find("pageToken").value_or("").empty();
    const std::int64_t after = continues ? call.query.Number<std::int64_t>("pageToken") : 0;
    // One document more than the page holds shows whether another page follows. With a size of 2
    // and arrivals 4, 7 and 9, the third is dropped and the token is "7", after which the next
    // call goes on. If nothing is found, the page has no "documents" at all.
    std::vector<Document> documents =
        database.Read([&] { return ListDocuments(database, collection, after, size + 1); });
    Json page = Json::object();
    if (std::ssize(documents) > size) {
      documents.pop_back();
      page["nextPageToken"] = std::to_string(documents.back().arrival);
    }
    for (Document& document : documents) page["documents"].push_back(Describe(std::move(document)));
    return page;
  }

  Json BatchGet(const Json& request) {
    RefuseUnimplemented(request, {"transaction", "newTransaction", "readTime", "mask"});
    // One transaction for the whole batch, so that the answers show the same state of the
    // database. They keep the order of the request. A document that does not exist is an answer
    // like others, but one that the caller may not read refuses the batch.
    return database.Read([&] {
      Json answers = Json::array();
      for (const Json& name : BatchOf(request, "documents")) {
        const Path path = Path::OfDocumentName(AsText(name, "documents"));
        RequireReadAccess(path, caller);
        std::optional<Document> document = Find(path);
        answers.push_back(document ? Json{{"found", Describe(*std::move(document))}} : Json{{"missing", name}});
        answers.back()["readTime"] = FormatTimestamp(call.now);
      }
      return answers;
    });
  }

  Json Commit(const Json& request) {
    RefuseUnimplemented(request, {"transaction"});
    const Json& writes = BatchOf(request, "writes");
    // The writes run in order in one transaction, so a later one sees what an earlier one did: a
    // batch may create a document and then update it with "exists" true.
    database.Write([&] {
      for (size_t index = 0; index < writes.size(); ++index) Apply(writes[index], fmt::format("writes[{}]", index));
    });
    const std::string time = FormatTimestamp(call.now);
    // Each write, deletions included, gets the same time, that of the call.
    return {{"writeResults", Json(writes.size(), Json{{"updateTime", time}})}, {"commitTime", time}};
  }

  void Apply(const Json& write, std::string_view what) {
    // Ignoring a transform would give a wrong result that looks right.
    RefuseUnimplemented(write, {"transform", "updateTransforms", "verify"});
    RequireOnly(write, what, {"update", "updateMask", "delete", "currentDocument"});
    const std::optional<std::string> deleted = OptionalTextMember(write, "delete");
    const Path path = Path::OfDocumentName(deleted ? *deleted : TextMember(ObjectMember(write, "update"), "name"));
    // Looked up first, because write access can depend on whether the document exists. Access is
    // checked before the precondition, so that the precondition's answers go only to callers who
    // may write.
    std::optional<Document> current = Find(path);
    RequireWriteAccess(database, path, current.has_value(), caller);
    CheckPrecondition(write, current.has_value());
    if (deleted) {
      DeleteDocument(database, path);
    } else {
      SaveDocument(database, path, FieldsAfter(write, std::move(current)), call.now, caller);
    }
  }

  Json RunQuery(const Path& parent, const Json& request) const {
    RefuseUnimplemented(request, {"transaction", "newTransaction", "readTime", "explainOptions"});
    const Json& structured = ObjectMember(request, "structuredQuery");
    const DocumentQuery query = ReadStructuredQuery(structured);
    const Json& from = ArrayMember(structured, "from");
    // The parent is the root or a document. With the parent Users/ann and "saves" as the
    // "collectionId", the query reads Users/ann/saves.
    if (from.size() != 1 || parent.IsCollection()) throw Refusal("A query reads one collection");
    RequireOnly(from.front(), "from", {"collectionId"});
    const Path collection = parent.Child(TextMember(from.front(), "collectionId"));
    RequireReadAccess(collection, caller);

    const std::string time = FormatTimestamp(call.now);
    Json answers = Json::array();
    for (Document& document : database.Read([&] { return QueryDocuments(database, collection, query); })) {
      answers.push_back({{"document", Describe(std::move(document))}, {"readTime", time}});
    }
    // A query without results still gets one answer, which holds just the time.
    if (answers.empty()) answers.push_back({{"readTime", time}});
    return answers;
  }
};

// "" or "/Users/ann"
Path PathBelowRoot(const Call& call, std::string_view text) {
  // Empty text stands for the root. Other text must start with a slash, which is cut off before
  // parsing.
  if (!text.empty() && !text.starts_with('/')) call.RefusePath();
  return Path::Parse(text.substr(text.empty() ? 0 : 1));
}

}  // namespace

HttpResponse ServeDocuments(Database& database, const Call& call, std::string_view caller) {
  constexpr std::string_view kRunQuery = ":runQuery";
  DocumentCall documents{database, call, caller};
  if (call.request.method == "GET") {
    const Path path = PathBelowRoot(call, call.path);
    if (path.Steps().empty()) call.RefusePath();
    return JsonResponse(path.IsCollection() ? documents.List(path) : documents.Get(path));
  }
  call.RequireMethod("POST");
  const Json request = ParseObject(call.request.body);
  if (call.path == ":batchGet") return JsonResponse(documents.BatchGet(request));
  if (call.path == ":commit") return JsonResponse(documents.Commit(request));
  // Known operations, so they are refused as unimplemented and not as a wrong path.
  if (call.path == ":beginTransaction" || call.path == ":rollback" || call.path.ends_with(":runAggregationQuery"))
    throw Refusal(Status::Unimplemented,
                  fmt::format("\"{}\" is not supported by this server", call.path.substr(call.path.rfind(':') + 1)));
  if (!call.path.ends_with(kRunQuery)) call.RefusePath();
  // "/Users/ann:runQuery" leaves "/Users/ann" as the parent, and ":runQuery" alone leaves the
  // root.
  const Path parent = PathBelowRoot(call, call.path.substr(0, call.path.size() - kRunQuery.size()));
  return JsonResponse(documents.RunQuery(parent, request));
}

}  // namespace backend
