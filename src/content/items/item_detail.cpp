/*
 * Builds a catalogue item from its kind and serves two things lazily: its unlock content and a
 * view node to copy. The constructor turns each property definition of the kind into a detail of
 * the item's own, through the same Add methods that are open to callers. Both lazy results are
 * kept in mutable members, so const getters can fill them.
 */
#include "content/items/item_detail.h"

#include "content/items/item_asset.h"
#include "content/items/ui_item_detail.h"
#include "content/progress/unlock_content_asset.h"

namespace korvel {
namespace {

// Dereferencing this const holder still gives a mutable reference, through which
// EnsureTemplateContainer stores the node it creates.
const WorldLocal<Ref<Node>> uiTemplateContainer;

// The views are there to be copied, not seen.
constexpr Vec2 kOutOfSight{-5000, -5000};

}  // namespace

// The amount and capacity are copied, so a later change to the kind's `init` or `capacity` does
// not reach items already built.
ItemDetail::ItemDetail(const ItemDefinition& definition)
    : BaseDetail(definition), initAmount(definition.init), capacity(definition.capacity) {
  for (const auto& stat : definition.stats) AddStat(*stat);
  for (const auto& attribute : definition.attributes) AddAttr(*attribute);
  for (const auto& reference : definition.refs) AddRef(*reference);
  for (const auto& asset : definition.assetRefs) AddAssetReference(*asset);
  for (const auto& property : definition.enums) AddEnum(*property);
}

std::shared_ptr<ItemDefinition> ItemDetail::GetDefinition(int kindId) const {
  return ItemAsset::Ins()->FindDefinition(kindId);
}

void ItemDetail::AddStat(const StatDefinition& stat) { stats.push_back(std::make_shared<StatDetail>(stat)); }
// The detail is found by the definition's id, so another definition object with the same id
// removes it just as well. The other Remove methods work the same way.
void ItemDetail::RemoveStat(const StatDefinition& stat) { RemoveFirst(stats, Stat(stat)); }

void ItemDetail::AddAttr(const AttributeDefinition& attribute) {
  attributes.push_back(std::make_shared<AttributeDetail>(attribute));
}
void ItemDetail::RemoveAttr(const AttributeDefinition& attribute) { RemoveFirst(attributes, Attr(attribute)); }

void ItemDetail::AddRef(const ReferenceDefinition& reference) {
  refs.push_back(std::make_shared<ReferenceDetail>(reference));
}
void ItemDetail::RemoveRef(const ReferenceDefinition& reference) { RemoveFirst(refs, Reference(reference)); }

void ItemDetail::AddAssetReference(const AssetRefDefinition& asset) {
  assetReferences.push_back(std::make_shared<AssetRefDetail>(asset));
}
void ItemDetail::RemoveAssetReference(const AssetRefDefinition& asset) {
  RemoveFirst(assetReferences, AssetReference(asset));
}

void ItemDetail::AddEnum(const EnumPropertyDefinition& property) {
  // The qualification is needed: inside this class, plain EnumDetail means the lookup method,
  // which RemoveEnum calls.
  enums.push_back(std::make_shared<korvel::EnumDetail>(property));
}
void ItemDetail::RemoveEnum(const EnumPropertyDefinition& property) { RemoveFirst(enums, EnumDetail(property.id)); }

std::shared_ptr<UnlockContentDetail> ItemDetail::UnlockContent() const {
  // The catalogue is asked only while nothing is held. A miss leaves the pointer null, so the next
  // call asks again.
  if (const auto kind = Definition(); !unlockContent && kind && kind->unlockedByProgress) {
    unlockContent = UnlockContentAsset::Ins()->FindContent(unlockContentId);
  }
  return unlockContent;
}

void ItemDetail::SetUnlockContent(std::shared_ptr<UnlockContentDetail> content) {
  // The id must be read before the move, which leaves `content` null. Null content resets the id
  // to kNoId.
  unlockContentId = content ? content->id : kNoId;
  unlockContent = std::move(content);
}

Ref<Node> ItemDetail::UITemplate() const {
  const auto kind = Definition();
  // Tested before the kept view, so an item whose kind has lost its template gives null even if a
  // view was built earlier.
  if (!kind || !kind->uiTemplate) return nullptr;
  if (view) return view;
  auto& itemView = kind->uiTemplate.Instantiate<UIItemDetail>(&EnsureTemplateContainer());
  itemView.GetNode().name = name;
  // Runs only when the view is built, so later changes to the item are not passed to it from here.
  // The view is stored after this step, so an exception here leaves none stored.
  itemView.SetItemDetail(*this);
  view = itemView.GetNode();
  return view;
}

Template ItemDetail::ViewTemplate() const {
  const Ref<Node> node = UITemplate();
  return node ? Template(*node) : Template();
}

Node& ItemDetail::EnsureTemplateContainer() {
  Ref<Node>& container = *uiTemplateContainer;
  if (!container) {
    container = Node::Create("ItemViewTemplates");
    container->SetPosition(kOutOfSight);
    // Items hold on to their views between calls, so the parent of those views has to outlast a
    // scene change.
    container->KeepAcrossScenes();
  }
  return *container;
}

}  // namespace korvel
