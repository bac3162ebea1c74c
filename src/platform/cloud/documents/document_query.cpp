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

DataTree Comparison(const Range& range, const char* op, std::int64_t value) {
  return DataTree::MakeMap(
      {{"fieldFilter", DataTree::MakeMap({{"field", DataTree::MakeMap({{"fieldPath", range.field}})},
                                          {"op", op},
                                          {"value", DataTree::MakeMap({{"integerValue", std::to_string(value)}})}})}});
}

bool IsInRange(const Document& document, const Range& range) {
  const DataTree* value = document.fields.Find(range.field);
  return value && value->IsNumber() && value->AsDouble() >= static_cast<double>(range.least) &&
         value->AsDouble() <= static_cast<double>(range.most);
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
  if (range) {
    query.Set("where",
              DataTree::MakeMap(
                  {{"compositeFilter",
                    DataTree::MakeMap({{"op", "AND"},
                                       {"filters", DataTree::MakeList({
                                                       Comparison(*range, "GREATER_THAN_OR_EQUAL", range->least),
                                                       Comparison(*range, "LESS_THAN_OR_EQUAL", range->most),
                                                   })}})}}));
  }
  if (limit) query.Set("limit", *limit);
  return engine::ToJson(DataTree::MakeMap({{"structuredQuery", query}}));
}

void DocumentQuery::Arrange(std::vector<Document>& documents) const {
  std::erase_if(documents, [&](const Document& document) {
    return !std::ranges::all_of(order, [&](const Ordering& ordering) { return document.fields.Has(ordering.field); }) ||
           (range && !IsInRange(document, *range));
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
