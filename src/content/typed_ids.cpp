/*
 * Turns an authored name or number into an entry's id by searching the catalogue's data.
 */
#include "content/typed_ids.h"

#include "content/base/base_data.h"
#include "engine/data/assets.h"

namespace korvel {
namespace {

// The entries are taken from the file, since a catalogue that is still loading may name its own.
std::vector<const DataTree*> Entries(const DataTree& list, std::string_view innerList) {
  // A map holds the inner list directly. A list is walked instead, joining the inner lists of its
  // items.
  if (list.IsMap()) return Entries(list[innerList], "");
  std::vector<const DataTree*> entries;
  for (const DataTree& item : list.Items()) {
    if (innerList.empty()) {
      entries.push_back(&item);
    } else {
      std::ranges::copy(Entries(item[innerList], ""), std::back_inserter(entries));
    }
  }
  return entries;
}

}  // namespace

int IdCatalogue::Resolve(const DataTree& nameOrNumber) const {
  if (nameOrNumber.IsNull()) return kNoId;
  const bool named = nameOrNumber.IsText();
  const std::string path = fmt::format("GameAssets/{}", asset);
  // Numbers up to 0, such as -1 for none, pass unchecked, as do numbers that were not authored or
  // whose catalogue has no file. Names are always searched for.
  if (!named && (nameOrNumber.AsInt() <= 0 || !nameOrNumber.IsAuthored() || !Assets::Exists(path + ".yaml"))) {
    return nameOrNumber.AsInt();
  }
  for (const DataTree* entry : Entries(Assets::Load(path)[list], innerList)) {
    // The first match wins, and its `id` is returned whichever key was compared.
    if ((*entry)[named ? "name" : "id"] == nameOrNumber) return entry->At("id").AsInt();
  }
  nameOrNumber.Fail(fmt::format("'{}' is not among the {} of {}", nameOrNumber.AsText(),
                                innerList.empty() ? list : innerList, asset));
}

}  // namespace korvel
