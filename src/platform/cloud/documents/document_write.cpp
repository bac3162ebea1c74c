#include "platform/cloud/documents/document_write.h"

#include <algorithm>

#include "engine/data/codec.h"
#include "platform/cloud/documents/wire_format.h"

namespace platform {
namespace {

using engine::DataTree;
using FieldPath = std::vector<std::string>;

FieldPath SplitAtDots(std::string_view text) {
  FieldPath names(1);
  for (const char c : text) {
    if (c == '.') {
      names.emplace_back();
    } else {
      names.back() += c;
    }
  }
  return names;
}

// Every name is quoted, since most of ours are numbers, which must be.
std::string Spell(const FieldPath& names) {
  std::string text;
  for (const std::string& name : names) {
    text += text.empty() ? "`" : ".`";
    for (const char c : name) {
      if (c == '`' || c == '\\') text += '\\';
      text += c;
    }
    text += '`';
  }
  return text;
}

bool IsWithin(const FieldPath& inner, const FieldPath& outer) {
  return outer.size() <= inner.size() && std::equal(outer.begin(), outer.end(), inner.begin());
}

const DataTree& ValueAt(const DataTree& fields, const FieldPath& names) {
  const DataTree* value = &fields;
  for (const std::string& name : names) value = &(*value)[name];
  return *value;
}

// Makes the maps on the way.
DataTree& PlaceAt(DataTree& fields, const FieldPath& names) {
  DataTree* place = &fields;
  for (const std::string& name : names) {
    if (!place->IsMap()) *place = DataTree::MakeMap();
    place = place->Has(name) ? place->Find(name) : &place->Set(name, {});
  }
  return *place;
}

void CollectLeaves(const DataTree& map, const FieldPath& above, std::vector<FieldPath>& leaves) {
  for (const auto& [name, value] : map.Members()) {
    FieldPath names = above;
    names.push_back(name);
    if (value.IsMap() && !value.Members().empty()) {
      CollectLeaves(value, names, leaves);
    } else {
      leaves.push_back(std::move(names));
    }
  }
}

}  // namespace

DocumentWrite DocumentWrite::Set(std::string path, DataTree fields) {
  return {Kind::Set, std::move(path), std::move(fields)};
}

DocumentWrite DocumentWrite::Merge(std::string path, DataTree fields) {
  DocumentWrite write(Kind::Merge, std::move(path), std::move(fields));
  CollectLeaves(write.fields, {}, write.mask);
  return write;
}

DocumentWrite DocumentWrite::Update(std::string path, const DataTree& valuesByPath) {
  DocumentWrite write(Kind::Update, std::move(path));
  for (const auto& [dotted, value] : valuesByPath.Members()) {
    const FieldPath names = SplitAtDots(dotted);
    PlaceAt(write.fields, names) = value;
    if (std::ranges::any_of(write.mask, [&](const FieldPath& masked) { return IsWithin(names, masked); })) continue;
    std::erase_if(write.mask, [&](const FieldPath& masked) { return IsWithin(masked, names); });
    write.mask.push_back(names);
  }
  return write;
}

DocumentWrite DocumentWrite::Delete(std::string path) { return {Kind::Delete, std::move(path)}; }

DocumentWrite DocumentWrite::FromStored(const DataTree& stored) {
  DocumentWrite write(static_cast<Kind>(stored.At("kind").AsInt()), stored.At("path").AsText(),
                      FromTypedFields(stored["fields"]));
  engine::ReadInto(stored.At("mask"), write.mask);
  return write;
}

DataTree DocumentWrite::ToStored() const {
  DataTree stored =
      DataTree::MakeMap({{"kind", static_cast<int>(kind)}, {"path", path}, {"mask", engine::ToTree(mask)}});
  stored.Set("fields", ToTypedFields(fields));
  return stored;
}

DataTree DocumentWrite::ToWire() const {
  if (kind == Kind::Delete) return DataTree::MakeMap({{"delete", DocumentName(path)}});
  DataTree wire;
  wire.Set("update", DataTree::MakeMap({{"name", DocumentName(path)}})).Set("fields", ToTypedFields(fields));
  if (kind == Kind::Set) return wire;
  DataTree& fieldPaths = wire.Set("updateMask", {}).Set("fieldPaths", DataTree::MakeList());
  for (const FieldPath& names : mask) fieldPaths.Push(Spell(names));
  if (kind == Kind::Update) wire.Set("currentDocument", DataTree::MakeMap({{"exists", true}}));
  return wire;
}

void DocumentWrite::ApplyTo(DocumentState& document) const {
  if (kind == Kind::Set || kind == Kind::Delete) {
    document = {true, kind == Kind::Set ? std::optional(DataTree::MakeMap(fields.Members())) : std::nullopt};
    return;
  }
  if (!document.known || (kind == Kind::Update && !document.fields)) return;
  if (!document.fields) document.fields = DataTree::MakeMap();
  for (const FieldPath& names : mask) PlaceAt(*document.fields, names) = ValueAt(fields, names);
}

}  // namespace platform
