#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/prelude.h"
#include "platform/http/http_message.h"

namespace korvel {

// Names and values in order: {{"id", id}, {"maxRow", 25}}. A null value is a missing one.
using Pairs = DataTree::Map;
using WebForm = platform::HttpFields;

namespace WebRequestBuilder {

// The address always gets its "?", and nothing is escaped: pass only ids and numbers.
std::string ParseQueries(std::string_view url, const Pairs& queries);
platform::HttpRequest Get(std::string_view url, const Pairs& queries);
platform::HttpRequest Post(std::string_view url, const WebForm& form, const Pairs& queries);

// A text stays as it is, an enumeration gives its member's name, and anything else its JSON. None for a missing value.
std::optional<std::string> TrySerialize(const DataTree& value);
template <class Enum>
  requires std::is_enum_v<Enum>
std::optional<std::string> TrySerialize(Enum value) {
  return EnumName(value);
}

// A missing value is logged, and gives an empty form or "{}".
WebForm BuilForm(const Pairs& data);
WebForm BuilForm(const OrderedMap<std::string, DataTree>& dict);
// Every value travels as a JSON string, numbers and lists too: the services expect that.
std::string ToJsonString(const Pairs& datas);
// Stops at a repeated name.
OrderedMap<std::string, DataTree> ToDict(const Pairs& data);

// The fields "data", which is the pairs' JSON under XXTEA in Base64, and "enc". An empty key throws.
WebForm BuilFormWithEncryptByKey(std::string_view xxteakey, const Pairs& datas);
WebForm BuilFormWithEncrypt(const Pairs& datas);
inline WorldLocal<std::string> xxteaKey;

}  // namespace WebRequestBuilder
}  // namespace korvel
