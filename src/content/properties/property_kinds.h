/*
 * Holds the authored records that describe properties: identity from the base, display data, a
 * value type and, for stats and attributes, a starting value. Each FIELDS list names the base and
 * the fields that are read and stored, so a field left out of it lives in memory only. The detail
 * types copy id, name and other starting data from these records when constructed, so later edits
 * to a record do not reach details that already exist.
 */
#pragma once

#include "content/base/base_data.h"
#include "content/base/shared_asset_load.h"
#include "content/properties/attribute_value.h"
#include "content/properties/stat_value.h"

// The kinds of property that an item or the player can have. `deletable`, `colWidth` and the like only serve authors.
namespace korvel {

inline constexpr int kDefaultColWidth = 80;

enum class StatProgressType { Passive, Active };
ENUM_NAMES(StatProgressType, Passive, Active)

struct StatDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  std::string displayName;
  Sprite displayIcon;
  StatValueType type = StatValueType::Int;
  // Carries a kind of its own, which a change of `type` does not convert; both start as Int.
  StatValue initValue;
  // The player's value is then held in SafeStatData, whose constructor casts strictly to int and
  // throws for a Float.
  bool safe = false;
  bool deletable = true;
  bool sync = true;  // With the cloud document.
  bool layer = false;
  bool progress = false;
  StatProgressType progressType = StatProgressType::Passive;
  bool lockContent = false;
  bool savable = false;   // The player's item keeps a value of its own.
  bool distinct = false;  // Tells items of one entry apart.
  int colWidth = kDefaultColWidth;

  FIELDS(StatDefinition, (BaseDefinition), displayName, displayIcon, type, initValue, safe, deletable, sync, layer,
         progress, progressType, lockContent, savable, distinct, colWidth)
};

struct StatListDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  std::string displayName;
  Sprite displayIcon;
  StatValueType type = StatValueType::Int;

  FIELDS(StatListDefinition, (BaseDefinition), displayName, displayIcon, type)
};

struct AttributeDefinition : BaseData {
  AttributeDefinition() = default;
  AttributeDefinition(std::string name, AttributeType type) : BaseData(std::move(name)), type(type) {}

  std::string displayName;
  Sprite displayIcon;
  bool deletable = true;
  bool sync = true;
  AttributeType type = AttributeType::String;
  AttributeValue initValue;
  int colWidth = kDefaultColWidth;

  FIELDS(AttributeDefinition, (BaseData), displayName, displayIcon, deletable, sync, type, initValue, colWidth)
};

struct ReferenceDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  int itemDefinitionId = 0;  // The kind of item that it refers to.
  int colWidth = kDefaultColWidth;

  FIELDS(ReferenceDefinition, (BaseDefinition), itemDefinitionId, colWidth)
};

struct AssetRefDefinition : BaseData {
  using BaseData::BaseData;

  std::string displayName;
  Sprite displayIcon;
  AssetType type = AssetType::Sprite;
  int colWidth = kDefaultColWidth;

  FIELDS(AssetRefDefinition, (BaseData), displayName, displayIcon, type, colWidth)
};

// One of the enumerations of GameDefinitionAsset.
struct EnumDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  // The first string is what a new EnumDetail starts at, so the order matters. Details store the
  // chosen string itself, so renaming one here does not update them.
  std::vector<std::string> stringList;
  int colWidth = kDefaultColWidth;

  FIELDS(EnumDefinition, (BaseDefinition), stringList, colWidth)
};

// Has no starting value of its own, unlike a stat: that comes from the enumeration's list.
class EnumPropertyDefinition : public BaseData {
 public:
  using BaseData::BaseData;

  std::shared_ptr<EnumDefinition> Definition() const;

  // The id of the EnumDefinition. Set it before Definition() first succeeds, because the result is
  // kept.
  int definitionId = 0;
  bool savable = false;
  bool distinct = false;
  int colWidth = kDefaultColWidth;

 private:
  // Filled by the const Definition(), hence mutable. It is absent from FIELDS, so only
  // `definitionId` is stored.
  mutable std::shared_ptr<EnumDefinition> definition;

  FIELDS(EnumPropertyDefinition, (BaseData), definitionId, savable, distinct, colWidth)
};

struct SynchronizableTimeDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  std::string displayName;
  Sprite displayIcon;
  bool deletable = true;
  bool sync = true;
  int colWidth = kDefaultColWidth;

  FIELDS(SynchronizableTimeDefinition, (BaseDefinition), displayName, displayIcon, deletable, sync, colWidth)
};

}  // namespace korvel
