/*
 * Converts between JSON text and DataTree by way of nlohmann's ordered_json, which keeps object
 * keys in the order they were written. Reading parses the whole text first and then copies it into
 * a tree; writing builds a Json from the tree and dumps that. Both conversions recurse once per
 * level of nesting.
 */
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/data/data_tree.h"

namespace engine {
namespace {

using Json = nlohmann::ordered_json;

DataTree FromJson(const Json& json) {
  switch (json.type()) {
    case Json::value_t::boolean:
      return json.get<bool>();
    case Json::value_t::number_integer:
      return json.get<std::int64_t>();
    case Json::value_t::number_unsigned:
      return json.get<std::uint64_t>();
    case Json::value_t::number_float:
      return json.get<double>();
    case Json::value_t::string:
      return json.get<std::string>();
    case Json::value_t::array: {
      DataTree list = DataTree::MakeList();
      for (const Json& item : json) list.Push(FromJson(item));
      return list;
    }
    case Json::value_t::object: {
      DataTree::Map members;
      for (const auto& [key, value] : json.items()) members.push_back({key, FromJson(value)});
      return DataTree::MakeMap(std::move(members));
    }
    default:
      return {};
  }
}

Json AsJson(const DataTree& tree) {
  switch (tree.GetKind()) {
    case DataTree::Kind::Null:
      break;
    case DataTree::Kind::Bool:
      return tree.AsBool();
    case DataTree::Kind::Int:
      // Int covers int64 and also the uint64 values above it, which AsInt64 refuses, so values
      // from 0 up go through AsUInt64. 18446744073709551615 is thus written exactly; the double
      // serves only to tell the sign.
      return tree.AsDouble() < 0 ? Json(tree.AsInt64()) : Json(tree.AsUInt64());
    case DataTree::Kind::Real:
      return tree.AsDouble();
    case DataTree::Kind::Text:
      return tree.AsText();
    case DataTree::Kind::Time:
      return tree.AsTime().ToIso();
    case DataTree::Kind::List: {
      Json list = Json::array();
      for (const DataTree& item : tree.Items()) list.push_back(AsJson(item));
      return list;
    }
    case DataTree::Kind::Map: {
      Json map = Json::object();
      for (const auto& [key, value] : tree.Members()) map[key] = AsJson(value);
      return map;
    }
  }
  return nullptr;
}

}  // namespace

DataTree ParseJson(std::string_view text) {
  constexpr int kMaxDepth = 100;
  // Runs during the parse, so the limit holds before FromJson recurses. Its DataError is no
  // Json::exception and passes the catch below with its own message.
  const auto limitDepth = [](int depth, Json::parse_event_t, Json&) {
    if (depth > kMaxDepth) throw DataError("The JSON text is nested too deeply");
    return true;
  };
  try {
    return FromJson(Json::parse(text, limitDepth));
  } catch (const Json::exception&) {
    // The parser's own message quotes the text, which may hold a secret.
    throw DataError("The JSON text is malformed");
  }
}

// Invalid UTF-8 becomes the replacement character, where the library's default is to throw.
std::string ToJson(const DataTree& tree) { return AsJson(tree).dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace engine
