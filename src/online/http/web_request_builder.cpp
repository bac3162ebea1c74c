#include "online/http/web_request_builder.h"

#include "online/http/rest_api.h"
#include "platform/crypto.h"

namespace korvel::WebRequestBuilder {
namespace {

std::string PlainText(const DataTree& value) {
  if (value.IsBool()) return value.AsBool() ? "True" : "False";
  return TrySerialize(value).value_or("");
}

std::optional<WebForm> SerializeAll(const Pairs& pairs) {
  WebForm fields;
  std::vector<std::string> elements;
  for (const auto& [name, value] : pairs) {
    std::optional<std::string> text = TrySerialize(value);
    if (!text) {
      LogInfo("Failed To Serialize ");
      return std::nullopt;
    }
    fields.emplace_back(name, *std::move(text));
    elements.insert(elements.end(), {name, PlainText(value)});
  }
  RestAPI::LogRequest("BuilForm", fmt::format("{}", fmt::join(elements, " ")));
  return fields;
}

}  // namespace

std::string ParseQueries(std::string_view url, const Pairs& queries) {
  std::vector<std::string> pairs;
  for (const auto& [name, value] : queries) pairs.push_back(name + '=' + PlainText(value));
  return fmt::format("{}?{}", url, fmt::join(pairs, "&"));
}

platform::HttpRequest Get(std::string_view url, const Pairs& queries) { return {.url = ParseQueries(url, queries)}; }

platform::HttpRequest Post(std::string_view url, const WebForm& form, const Pairs& queries) {
  return platform::HttpRequest::Form(ParseQueries(url, queries), form);
}

std::optional<std::string> TrySerialize(const DataTree& value) {
  if (value.IsNull()) return std::nullopt;
  return value.IsText() ? value.AsText() : ToJson(value);
}

WebForm BuilForm(const Pairs& data) { return SerializeAll(data).value_or(WebForm()); }

WebForm BuilForm(const OrderedMap<std::string, DataTree>& dict) {
  WebForm form;
  for (const auto& [name, value] : dict) {
    std::optional<std::string> text = TrySerialize(value);
    if (!text) {
      LogInfo("Failed To Serialize ({}, ", name);
      return {};
    }
    form.emplace_back(name, *std::move(text));
  }
  return form;
}

std::string ToJsonString(const Pairs& datas) {
  DataTree object = DataTree::MakeMap();
  for (const auto& [name, text] : BuilForm(datas)) object.Set(name, text);
  return ToJson(object);
}

OrderedMap<std::string, DataTree> ToDict(const Pairs& data) {
  OrderedMap<std::string, DataTree> dict;
  for (const auto& [name, value] : data) {
    if (dict.try_emplace(name, value).second) continue;
    LogInfo("Failed To Serialize {}", PlainText(value));
    break;
  }
  return dict;
}

WebForm BuilFormWithEncryptByKey(std::string_view xxteakey, const Pairs& datas) {
  if (xxteakey.empty()) throw std::invalid_argument("There is no key to encipher the form with");
  return BuilForm(
      Pairs{{"data", platform::Base64Encode(platform::XxteaEncrypt(ToJsonString(datas), xxteakey))}, {"enc", 1}});
}

WebForm BuilFormWithEncrypt(const Pairs& datas) { return BuilFormWithEncryptByKey(*xxteaKey, datas); }

}  // namespace korvel::WebRequestBuilder
