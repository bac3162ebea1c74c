/*
 * Serves remotely set values as text, parsed into the wanted kind at each read. The fetched set
 * comes from the save store when the values are first used, and each fetch that differs replaces
 * it whole and saves it again. Reads look there first and then in the defaults, which live in
 * memory alone. So a key that vanishes from the server's answer falls back to its default.
 */
#include "platform/cloud/remote_values.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "engine/world_local.h"
#include "platform/cloud/cloud_error.h"
#include "platform/cloud/sessions.h"
#include "platform/http/transport.h"
#include "platform/save/save_store.h"
#include "platform/settings.h"

namespace platform::RemoteValues {
namespace {

using engine::DataTree;

std::string Identifier() { return CloudIdentifier("remote-values"); }

// A stored text that cannot be read costs a warning and leaves an empty map, so reads fall back to
// the defaults until the next fetch.
DataTree LoadFetched() {
  try {
    if (SaveStore::Ins().Exists(Identifier())) return engine::ParseJson(SaveStore::Ins().Load(Identifier()));
  } catch (const std::runtime_error& error) {
    engine::LogWarning("The stored remote values are lost: {}", error.what());
  }
  return DataTree::MakeMap();
}

struct Values {
  DataTree fetched = LoadFetched();
  DataTree defaults;
};

[[noreturn]] void Fail(std::string_view key, std::string_view problem) {
  throw engine::DataError(fmt::format("The remote value \"{}\" {}", key, problem));
}

template <class Number>
Number GetNumber(std::string_view key) {
  const std::string text = GetText(key);
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  // Parsing stops at the first character that does not fit, so the end is checked too: "2.5" read
  // as an integer stops at the point and fails rather than giving 2.
  if (error != std::errc() || end != text.data() + text.size()) Fail(key, "is not a number of that kind");
  return number;
}

}  // namespace

engine::Task<bool> FetchAndActivate() {
  const DataTree answer = ReadAnswer(co_await Transport::Ins().Send({.url = Settings::Ins().remoteConfigUrl}));
  const DataTree entries = DataTree::MakeMap(answer["entries"].Members());
  DataTree& fetched = engine::Local<Values>().fetched;
  // An unchanged answer is neither saved nor reported as a change.
  if (entries == fetched) co_return false;
  fetched = entries;
  SaveStore::Ins().Save(Identifier(), engine::ToJson(fetched));
  co_return true;
}

void SetDefault(std::string_view key, std::string text) { engine::Local<Values>().defaults.Set(key, std::move(text)); }

std::string GetText(std::string_view key) {
  const Values& values = engine::Local<Values>();
  // A fetched value wins even if its text is empty.
  const DataTree* value = values.fetched.Has(key) ? values.fetched.Find(key) : values.defaults.Find(key);
  if (!value) Fail(key, "does not exist");
  return value->AsText();
}

std::int64_t GetInt64(std::string_view key) { return GetNumber<std::int64_t>(key); }

double GetDouble(std::string_view key) { return GetNumber<double>(key); }

bool GetBool(std::string_view key) {
  std::string text = GetText(key);
  // The unsigned char matters: tolower is undefined for negative values other than EOF.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return std::tolower(c); });
  if (text == "true" || text == "yes" || text == "on" || text == "1") return true;
  if (text == "false" || text == "no" || text == "off" || text == "0") return false;
  Fail(key, "is neither true nor false");
}

}  // namespace platform::RemoteValues
