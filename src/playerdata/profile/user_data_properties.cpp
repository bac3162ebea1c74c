// The stats, attributes and timers of UserData.

#include "content/definitions/user_property_asset.h"
#include "playerdata/profile/user_data.h"

namespace korvel {
namespace {

// A saved entry that the schema no longer defines, or defines as the other kind of stat, stays unnamed. It is kept
// in case its definition returns, but cannot be reached.
template <class Entry>
Entry* FindEntry(OrderedMap<int, Entry>& entries, int id) {
  Entry* entry = entries.Find(id);
  // An unnamed entry counts as absent, so every lookup by id depends on BuildNameMaps having run.
  return entry && !entry->name.empty() ? entry : nullptr;
}

template <class Entry>
Entry* FindEntry(const std::map<std::string, Entry*, std::less<>>& entries, std::string_view name) {
  // The transparent comparator lets a string_view be looked up without building a std::string.
  const auto found = entries.find(name);
  return found == entries.end() ? nullptr : found->second;
}

// Ties a stored entry to its current definition and makes it reachable by name. The map keeps the
// entry's address, so the entry must not be moved or erased while the map is in use.
void NameEntry(auto& entry, const auto& definition, auto& nameMap) {
  entry.id = definition.id;
  entry.name = definition.name;
  entry.sync = definition.sync;
  nameMap[definition.name] = &entry;
}

// Templates are not stored in the profile: they always read as authored.
AttributeValue ValueOf(const AttributeData* stored, const std::shared_ptr<AttributeDefinition>& definition) {
  if (stored) return stored->Value();
  // Only a SceneNode definition stands in for an absent entry. An unknown attribute, or one of
  // another type without an entry, reads as an empty AttributeValue rather than its initial value.
  return definition && definition->type == AttributeType::SceneNode ? definition->initValue : AttributeValue();
}

}  // namespace

// try_emplace leaves an existing entry alone, so saved progress survives and initial values reach
// only new definitions. This must run before BuildNameMaps, which expects an entry for each stat
// and each attribute that is not a SceneNode.
void UserData::AddMissingProperties() {
  for (const auto& stat : propertyDefs->stats) {
    if (stat->safe) {
      safeStats.try_emplace(stat->id, stat->initValue);
    } else {
      stats.try_emplace(stat->id, stat->initValue);
    }
  }
  for (const auto& attribute : propertyDefs->attributes) {
    if (attribute->type != AttributeType::SceneNode) attrs.try_emplace(attribute->id, attribute->initValue);
  }
  for (const auto& time : propertyDefs->times) times.try_emplace(time->id, time->id);
}

// Walks the definitions, not the saved entries, so an entry without a definition gets no name
// here. A stat whose definition changed from plain to safe is named only in safeStats, and its old
// plain entry is not touched.
void UserData::BuildNameMaps() {
  for (const auto& stat : propertyDefs->stats) {
    if (stat->safe) {
      NameEntry(safeStats.at(stat->id), *stat, nameSafeStatMap);
    } else {
      NameEntry(stats.at(stat->id), *stat, nameStatMap);
    }
  }
  for (const auto& attribute : propertyDefs->attributes) {
    if (attribute->type != AttributeType::SceneNode) NameEntry(attrs.at(attribute->id), *attribute, nameAttrMap);
  }
}

// Plain stats are searched before safe ones, the same order that the lookups by id use.
std::optional<int> UserData::FindStatId(std::string_view name) const {
  if (const StatData* stat = FindEntry(nameStatMap, name)) return stat->id;
  if (const SafeStatData* stat = FindEntry(nameSafeStatMap, name)) return stat->id;
  return std::nullopt;
}

template <class Entry>
void UserData::Announce(const Entry& entry, const Event<const Entry&>& event) {
  // Observers can listen by id or by name: a change to stat 7 called "coins" notifies the scopes
  // "7" and "coins". The change is only marked dirty here, and LocalData writes it with its next
  // save.
  Notify({std::to_string(entry.id), entry.name});
  dirty = true;
  event(entry);
}

void UserData::SetValue(StatData& stat, StatValue value) {
  stat.value = value;
  Announce(stat, onStatUpdated);
}

void UserData::SetValue(SafeStatData& stat, StatValue value) {
  // A safe stat is kept as an int whatever number type the caller passes.
  stat.value = static_cast<int>(value);
  Announce(stat, onSafeStatUpdated);
}

template <class Value>
void UserData::SetValue(AttributeData* attribute, Value value) {
  // The setters pass their lookup result straight in, so an unknown attribute is ignored without a
  // notification or an event.
  if (!attribute) return;
  attribute->SetValue(std::move(value));
  Announce(*attribute, onAttributeUpdated);
}

// An unknown stat reads as 0, the same as a stat that is 0; HaveStat tells the two apart.
StatValue UserData::Stat(int id) {
  if (const StatData* stat = FindEntry(Ins().stats, id)) return stat->value;
  const SafeStatData* safeStat = FindEntry(Ins().safeStats, id);
  return safeStat ? safeStat->value : 0;
}

StatValue UserData::Stat(std::string_view name) {
  const auto id = Ins().FindStatId(name);
  return id ? Stat(*id) : StatValue();
}

bool UserData::HaveStat(int id) { return FindEntry(Ins().stats, id) || FindEntry(Ins().safeStats, id); }

bool UserData::HaveStat(std::string_view name) { return Ins().FindStatId(name).has_value(); }

// An unknown id gives the text "N/A", not an empty string.
std::string UserData::GetStatName(int id) {
  if (const StatData* stat = FindEntry(Ins().stats, id)) return stat->name;
  const SafeStatData* safeStat = FindEntry(Ins().safeStats, id);
  return safeStat ? safeStat->name : "N/A";
}

// Returns false when neither kind has the id; nothing is changed or announced then.
bool UserData::SetStat(int id, StatValue value) {
  UserData& user = Ins();
  if (StatData* stat = FindEntry(user.stats, id)) {
    user.SetValue(*stat, value);
    return true;
  }
  SafeStatData* safeStat = FindEntry(user.safeStats, id);
  if (safeStat) user.SetValue(*safeStat, value);
  return safeStat != nullptr;
}

bool UserData::SetStat(std::string_view name, StatValue value) {
  const auto id = Ins().FindStatId(name);
  return id && SetStat(*id, value);
}

// The sum goes through SetStat, so an addition is announced once, like any other change. With 5
// stored, adding 3 announces 8.
bool UserData::AddStat(int id, StatValue value) { return HaveStat(id) && SetStat(id, Stat(id) + value); }

bool UserData::AddStat(std::string_view name, StatValue value) {
  const auto id = Ins().FindStatId(name);
  return id && AddStat(*id, value);
}

// For callers that have no use for the result: a value that finds no stat is logged instead of
// vanishing silently.
void UserData::SetCheckedStat(int id, StatValue value) {
  if (!SetStat(id, value)) LogError("The profile has no stat {}, so its value {} is lost", id, value.ToString());
}

void UserData::AddCheckedStat(int id, StatValue value) {
  if (!AddStat(id, value)) LogError("The profile has no stat {}, so {} more of it is lost", id, value.ToString());
}

// The definition is looked up as well because SceneNode attributes have no reachable entry in
// attrs.
AttributeValue UserData::Attr(int id) {
  return ValueOf(FindEntry(Ins().attrs, id), Ins().propertyDefs->FindAttribute(id));
}

AttributeValue UserData::Attr(std::string_view name) {
  return ValueOf(FindEntry(Ins().nameAttrMap, name), Ins().propertyDefs->FindAttribute(name));
}

// Setting a SceneNode attribute has no effect, since BuildNameMaps names no entry for it and the
// lookup gives null.
void UserData::SetAttr(int id, std::string text) { Ins().SetValue(FindEntry(Ins().attrs, id), std::move(text)); }

void UserData::SetAttr(int id, Sprite sprite) { Ins().SetValue(FindEntry(Ins().attrs, id), std::move(sprite)); }

void UserData::SetAttr(std::string_view name, std::string text) {
  Ins().SetValue(FindEntry(Ins().nameAttrMap, name), std::move(text));
}

void UserData::SetAttr(std::string_view name, Sprite sprite) {
  Ins().SetValue(FindEntry(Ins().nameAttrMap, name), std::move(sprite));
}

// Timers have no name, so the map is searched directly, without the check that FindEntry makes.
// The pointer leads into the record's own map.
SynchronizableTime* UserData::Time(int id) { return Ins().times.Find(id); }

}  // namespace korvel
