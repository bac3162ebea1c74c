/*
 * Tests stat values against filters and keeps each filter both in a list and in a map by key.
 * Adding, removing and loading must update the two together, since lookups read only the maps.
 */
#include "content/items/item_filter.h"

namespace korvel {

bool StatFilter::Satify(const StatDetail& stat) const {
  if (type == CompareFunc::None) return true;
  if (type == CompareFunc::Equal) return stat.value == value;
  if (type == CompareFunc::NotEqual) return stat.value != value;
  // Orderings are decided on whole numbers, so a stat of 2.4 against a limit of 2.2 is compared as
  // 2 with 2.
  return ComparableValueInt{.compareType = type, .value = static_cast<int>(value)}.Compare(
      static_cast<int>(stat.value));
}

void ItemFilter::AddStatFilter(std::shared_ptr<StatFilter> filter) {
  // The map takes its copy first; after the move below, `filter` is null and its name could not be
  // read.
  statFilterMap[filter->name] = filter;
  statFilters.push_back(std::move(filter));
}

void ItemFilter::RemoveStatFilter(const std::string& name) {
  // The list entry is found through the map, so the map entry has to be erased last.
  RemoveFirst(statFilters, TryGetStatFilter(name));
  statFilterMap.erase(name);
}

std::shared_ptr<StatFilter> ItemFilter::TryGetStatFilter(const std::string& name) const {
  return statFilterMap.contains(name) ? GetStatFilter(name) : nullptr;
}

void ItemFilter::AddEnumFilter(std::shared_ptr<EnumFilter> filter) {
  enumFilterMap[filter->id] = filter;
  enumFilters.push_back(std::move(filter));
}

void ItemFilter::RemoveEnumFilter(int id) {
  RemoveFirst(enumFilters, TryGetEnumFilter(id));
  enumFilterMap.erase(id);
}

std::shared_ptr<EnumFilter> ItemFilter::TryGetEnumFilter(int id) const {
  return enumFilterMap.contains(id) ? GetEnumFilter(id) : nullptr;
}

void ItemFilter::OnAfterDeserialize() {
  for (const auto& filter : statFilters) statFilterMap[filter->name] = filter;
  for (const auto& filter : enumFilters) enumFilterMap[filter->id] = filter;
}

}  // namespace korvel
