#pragma once

#include <vector>

#include "core/collections/list_ext.h"

// How groups of quests, goods and offers are drawn from the definitions of their catalogues.
namespace korvel {

// One for each slot, in the order in which the slots first appear.
template <class Pointer>
std::vector<Pointer> DrawOnePerSlot(const std::vector<Pointer>& candidates) {
  std::vector<Pointer> drawn;
  for (const auto& [slot, ofSlot] : ListExt::ToListMap(candidates, [](const Pointer& entry) { return entry->slot; })) {
    drawn.push_back(ListExt::Random(ofSlot));
  }
  return drawn;
}

// Adds different candidates to `drawn` until it holds `count`.
template <class Pointer>
std::vector<Pointer> FillUpAtRandom(std::vector<Pointer> drawn, std::vector<Pointer> candidates, int count) {
  while (std::ssize(drawn) < count && !candidates.empty()) drawn.push_back(ListExt::PopRandom(candidates));
  return drawn;
}

// All that show always, even past `count`, and then random others.
template <class Pointer>
std::vector<Pointer> DrawUpTo(std::vector<Pointer> candidates, int count) {
  auto always = ListExt::RemoveAll(candidates, [](const Pointer& entry) { return entry->showAlways; });
  return FillUpAtRandom(std::move(always), std::move(candidates), count);
}

}  // namespace korvel
