/*
 * Walks from a spot in an authored file to the spots inside it and writes faults there; once a
 * step finds nothing, the place keeps its last tree and deeper steps find nothing either.
 */
#include "content/check/place.h"

namespace korvel {

Place Place::operator[](std::string_view key) const { return Enter(exact ? tree->Find(key) : nullptr); }

Place Place::Item(std::size_t index) const {
  return Enter(exact && tree->IsList() && index < tree->Items().size() ? &tree->Items()[index] : nullptr);
}

Place Place::Enter(const DataTree* inner) const {
  Place place = *this;
  place.exact = inner != nullptr;
  if (!inner) return place;
  place.tree = inner;
  // An inner spot without a name of its own keeps the entry name it came with.
  if (const DataTree& name = (*inner)["name"]; name.IsText()) place.entryName = name.AsText();
  return place;
}

void Place::Report(std::string_view problem) const {
  const std::string entry = entryName.empty() ? "" : fmt::format("'{}': ", entryName);
  faults->push_back(fmt::format("{}: {}{}", tree->Place(), entry, problem));
}

}  // namespace korvel
