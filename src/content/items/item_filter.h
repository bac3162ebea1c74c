/*
 * Describes the conditions by which an item list is narrowed: a search name, stat comparisons and
 * enumeration values. The lists of filters are the data that is stored, while the maps beside them
 * serve lookups and are rebuilt from the lists by OnAfterDeserialize. Both hold the same shared
 * objects, so a filter changed through a getter is changed in the list too.
 */
#pragma once

#include <map>

#include "content/properties/comparable_value_int.h"
#include "content/properties/property_details.h"

namespace korvel {

// Only declared, because item_detail.h reaches this header through item_definition.h and including
// it here would form a circle.
class ItemDetail;

enum class MatchType { Or, Must };
ENUM_NAMES(MatchType, Or, Must)

struct StatFilter {
  StatFilter() = default;
  // Sets just the name; `type` stays None, so the new filter passes every stat until a comparison
  // is chosen.
  explicit StatFilter(std::string name) : name(std::move(name)) {}

  // Only equality can be asked of a float.
  bool Satify(const StatDetail& stat) const;

  std::string name;
  CompareFunc type = CompareFunc::None;
  StatValue value;

  FIELDS(StatFilter, (), name, type, value)
};

struct EnumFilter {
  EnumFilter() = default;
  // Keeps ids rather than the definition, so the filter does not hold the property alive.
  explicit EnumFilter(const EnumPropertyDefinition& property) : id(property.id), definitionId(property.definitionId) {}

  int id = 0;
  int definitionId = 0;
  std::string value;
  MatchType matchType = MatchType::Or;

  FIELDS(EnumFilter, (), id, definitionId, value, matchType)
};

// Which items of a kind an author's list shows. Of two filters with one key, the later is found.
class ItemFilter {
 public:
  ItemFilter() = default;
  explicit ItemFilter(int itemDefinitionId) : itemDefininitionId(itemDefinitionId) {}

  // This is a copy of the list: adding to it registers nothing, so use AddStatFilter. The filters
  // in it are still the shared ones.
  SharedList<StatFilter> StatFilters() const { return statFilters; }
  void AddStatFilter(std::shared_ptr<StatFilter> filter);
  void RemoveStatFilter(const std::string& name);
  // Null when there is none; the Get forms throw std::out_of_range.
  std::shared_ptr<StatFilter> TryGetStatFilter(const std::string& name) const;
  std::shared_ptr<StatFilter> GetStatFilter(const std::string& name) const { return statFilterMap.at(name); }

  SharedList<EnumFilter> EnumFilters() const { return enumFilters; }
  void AddEnumFilter(std::shared_ptr<EnumFilter> filter);
  void RemoveEnumFilter(int id);
  std::shared_ptr<EnumFilter> TryGetEnumFilter(int id) const;
  std::shared_ptr<EnumFilter> GetEnumFilter(int id) const { return enumFilterMap.at(id); }

  // Needed after loading and before any lookup by key; until then a loaded filter is in the list,
  // but TryGet gives null for it.
  void OnAfterDeserialize();

  std::string searchName;
  int itemDefininitionId = kNoId;
  bool show = false;
  // Not among the FIELDS, so unlike the filters it is not part of the stored data.
  SharedList<ItemDetail> filteredItems;

 private:
  SharedList<StatFilter> statFilters;
  SharedList<EnumFilter> enumFilters;
  std::map<std::string, std::shared_ptr<StatFilter>> statFilterMap;
  // Keyed by the filter's `id`, which is the property's id and not its `definitionId`.
  std::map<int, std::shared_ptr<EnumFilter>> enumFilterMap;

  FIELDS(ItemFilter, (), statFilters, enumFilters, searchName, itemDefininitionId, show)
};

}  // namespace korvel
