/*
 * Keeps the settings as one map in memory and writes that map as a whole to a JSON file. The free
 * functions read and change it through the Store; a change only raises a flag, and Store::Save
 * writes when it finds the flag up.
 */
#include "engine/data/preferences.h"

#include <utility>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/data/data_tree.h"
#include "engine/world.h"

namespace engine::Preferences {
namespace {

class Store : public Object {
 public:
  Store() {
    World& world = World::Current();
    // Without a data folder `file` stays empty and no handler is added, so settings live only as
    // long as the store.
    if (world.options.dataFolder.empty()) return;
    file = world.options.dataFolder / "preferences.json";
    Load();
    world.On(Phase::End).Add(this, &Store::Save);
    world.onPause.Add(this, &Store::Save);
  }
  ~Store() override { Save(); }

  void Save() {
    if (!std::exchange(changed, false) || file.empty()) return;
    Guarded("Saving the preferences", [this] { ReplaceFile(file, ToJson(values), Durability::Process); });
  }

  DataTree values = DataTree::MakeMap();
  bool changed = false;

 private:
  void Load() {
    const auto text = ReadFile(file);
    if (!text) return;
    try {
      // Valid JSON that is no map, such as [1], throws DataError here too and is set aside.
      // `values` is then still the empty map.
      values.Members() = ParseJson(*text).Members();
    } catch (const DataError&) {
      LogWarning("The preferences are damaged; they were set aside as {}", SetAside(file).string());
    }
  }

  std::filesystem::path file;
};

const DataTree& Get(std::string_view key) { return Local<Store>().values[key]; }

void Set(std::string_view key, DataTree value) {
  if (Get(key) == value) return;
  Local<Store>().values.Set(key, std::move(value));
  Local<Store>().changed = true;
}

}  // namespace

bool Has(std::string_view key) { return !Get(key).IsNull(); }

int GetInt(std::string_view key, int fallback) {
  const DataTree& value = Get(key);
  // Adding a half makes the int range symmetric: 2147483647 and -2147483648 both end up at or
  // below 2147483647.5 and pass, while 2147483648 gives 2147483648.5 and yields the fallback.
  // AsInt would refuse it.
  return value.IsInt() && std::abs(value.AsDouble() + 0.5) < 0x1p31 ? value.AsInt() : fallback;
}

float GetFloat(std::string_view key, float fallback) {
  return Get(key).GetKind() == DataTree::Kind::Real ? Get(key).AsFloat() : fallback;
}

std::string GetText(std::string_view key, std::string_view fallback) {
  return Get(key).IsText() ? Get(key).AsText() : std::string(fallback);
}

void SetInt(std::string_view key, int value) { Set(key, value); }
void SetFloat(std::string_view key, float value) { Set(key, value); }
void SetText(std::string_view key, std::string_view value) { Set(key, value); }

void Delete(std::string_view key) {
  // Asked before the erase, while the key can still be found; deleting a missing key causes no
  // write.
  Local<Store>().changed |= Has(key);
  Local<Store>().values.Erase(key);
}

void DeleteAll() {
  Local<Store>().values = DataTree::MakeMap();
  Local<Store>().changed = true;
}

void Save() { Local<Store>().Save(); }

}  // namespace engine::Preferences
