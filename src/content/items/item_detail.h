#pragma once

#include <map>

#include "content/base/flexible_asset.h"
#include "content/items/item_definition.h"

namespace korvel {

class UnlockContentDetail;

// One item of the catalogue.
class ItemDetail : public BaseDetail<ItemDefinition> {
 public:
  ItemDetail() = default;
  // With the initial value of each of the kind's properties.
  explicit ItemDetail(const ItemDefinition& definition);

  std::shared_ptr<ItemDefinition> GetDefinition(int kindId) const override;

  // The item's value for a property, or null.
  std::shared_ptr<StatDetail> Stat(int statId) const { return FirstWithId(stats, statId); }
  std::shared_ptr<StatDetail> Stat(const StatDefinition& stat) const { return Stat(stat.id); }
  std::shared_ptr<AttributeDetail> Attr(int attrId) const { return FirstWithId(attributes, attrId); }
  std::shared_ptr<AttributeDetail> Attr(const AttributeDefinition& attribute) const { return Attr(attribute.id); }
  std::shared_ptr<ReferenceDetail> Reference(int refId) const { return FirstWithId(refs, refId); }
  std::shared_ptr<ReferenceDetail> Reference(const ReferenceDefinition& reference) const {
    return Reference(reference.id);
  }
  std::shared_ptr<AssetRefDetail> AssetReference(int refId) const { return FirstWithId(assetReferences, refId); }
  std::shared_ptr<AssetRefDetail> AssetReference(const AssetRefDefinition& asset) const {
    return AssetReference(asset.id);
  }
  std::shared_ptr<korvel::EnumDetail> EnumDetail(int enumId) const { return FirstWithId(enums, enumId); }

  void AddStat(const StatDefinition& stat);
  void RemoveStat(const StatDefinition& stat);
  void AddAttr(const AttributeDefinition& attribute);
  void RemoveAttr(const AttributeDefinition& attribute);
  void AddRef(const ReferenceDefinition& reference);
  void RemoveRef(const ReferenceDefinition& reference);
  void AddAssetReference(const AssetRefDefinition& asset);
  void RemoveAssetReference(const AssetRefDefinition& asset);
  void AddEnum(const EnumPropertyDefinition& property);
  void RemoveEnum(const EnumPropertyDefinition& property);

  // The value of an enumeration property, by T's ENUM_NAMES; zero if it is missing or T has no such name.
  template <class T>
  T Type(int enumId) const {
    if (const auto cached = enumValues.find(enumId); cached != enumValues.end()) return static_cast<T>(cached->second);
    const auto detail = EnumDetail(enumId);
    const std::optional<T> value = detail ? EnumFromName<T>(detail->name) : std::nullopt;
    if (value) enumValues[enumId] = static_cast<int>(*value);
    return value.value_or(T{});
  }

  // Null unless the kind is unlocked by progress.
  std::shared_ptr<UnlockContentDetail> UnlockContent() const;
  void SetUnlockContent(std::shared_ptr<UnlockContentDetail> content);

  // A view of this item to make copies of, built on first use; absent if the kind has no `uiTemplate`.
  Ref<Node> UITemplate() const;
  // The same view as a template.
  Template ViewTemplate() const;
  // The node that holds those views.
  static Node& EnsureTemplateContainer();

  std::string displayName;
  Sprite icon;
  int initAmount = 0;
  int capacity = -1;   // 0 or less is no limit.
  bool active = true;  // The inventory has a record of it from the start.
  int unlockContentId = kNoId;
  SharedList<StatDetail> stats;
  SharedList<ReferenceDetail> refs;
  SharedList<AttributeDetail> attributes;
  SharedList<AssetRefDetail> assetReferences;
  SharedList<korvel::EnumDetail> enums;
  FlexibleAsset<DataTree> extendConfig;

 private:
  mutable std::map<int, int> enumValues;
  mutable std::shared_ptr<UnlockContentDetail> unlockContent;
  mutable Ref<Node> view;

  FIELDS(ItemDetail, (BaseDetail), displayName, icon, initAmount, capacity, active, unlockContentId, stats, refs,
         attributes, assetReferences, enums, extendConfig)
};

}  // namespace korvel
