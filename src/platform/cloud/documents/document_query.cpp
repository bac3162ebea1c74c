#include "platform/cloud/documents/document_query.h"

#include <algorithm>

#include "platform/cloud/documents/wire_format.h"

namespace platform {
namespace {

using engine::DataTree;

bool IsLess(const DataTree& a, const DataTree& b) {
  if (a.IsNumber() && b.IsNumber()) return a.AsDouble() < b.AsDouble();
  if (a.GetKind() != b.GetKind()) return a.GetKind() < b.GetKind();
  if (a.IsText()) return a.AsText() < b.AsText();
  if (a.IsBool()) return a.AsBool() < b.AsBool();
  return a.GetKind() == DataTree::Kind::Time && a.AsTime() < b.AsTime();
}

}  // namespace

std::vector<Document> DocumentQuery::ReadResults(const DataTree& answer) {
  std::vector<Document> documents;
  for (const DataTree& result : answer.Items()) {
    const DataTree* document = result.Find("document");
    if (document)
      documents.push_back(
          {std::string(LastStepOf(document->At("name").AsText())), FromTypedFields((*document)["fields"])});
  }
  return documents;
}

std::string DocumentQuery::Url() const { return DocumentsUrl(ParentOf(collection), ":runQuery"); }

std::string DocumentQuery::Json() const {
  DataTree query;
  query.Set("from", DataTree::MakeList()).Push(DataTree::MakeMap({{"collectionId", LastStepOf(collection)}}));
  DataTree& orderBy = query.Set("orderBy", DataTree::MakeList());
  for (const auto& [field, descending] : order) {
    orderBy.Push(DataTree::MakeMap({{"field", DataTree::MakeMap({{"fieldPath", field}})},
                                    {"direction", descending ? "DESCENDING" : "ASCENDING"}}));
  }
  if (limit) query.Set("limit", *limit);
  return engine::ToJson(DataTree::MakeMap({{"structuredQuery", query}}));
}

void DocumentQuery::Arrange(std::vector<Document>& documents) const {
  std::erase_if(documents, [&](const Document& document) {
    return !std::ranges::all_of(order, [&](const Ordering& ordering) { return document.fields.Has(ordering.field); });
  });
  std::ranges::stable_sort(documents, [&](const Document& a, const Document& b) {
    for (const auto& [field, descending] : order) {
      if (IsLess(a.fields[field], b.fields[field])) return !descending;
      if (IsLess(b.fields[field], a.fields[field])) return descending;
    }
    return false;
  });
  if (limit && std::ssize(documents) > *limit) documents.resize(std::max(*limit, 0));
}

}  // namespace platform
