/*
 * Describes chests by the currencies and items inside them, and keeps them in a singleton
 * catalogue. Ask GetActualChestContent for what a chest holds, since reading the content field
 * directly passes over the active layer.
 */
#pragma once

#include "content/layers/layered.h"
#include "content/rewards/reward_detail.h"
#include "core/singleton_asset.h"

namespace korvel {

struct ChestLayer;

struct ChestContent {
  std::shared_ptr<ChestContent> Clone() const {
    // Clones each reward too, so that changing one content leaves the other alone.
    return std::make_shared<ChestContent>(ChestContent{CloneAll(currencies), CloneAll(items)});
  }

  SharedList<CurrencyReward> currencies;
  SharedList<ItemReward> items;

  FIELDS(ChestContent, (), currencies, items)
};

struct ChestDetail : BaseData {
  ChestDetail() = default;
  explicit ChestDetail(const std::string& name) : BaseData(name), displayName(name) {}

  std::string displayName;
  Sprite icon;
  Sprite keyIcon;
  // Made anew for each constructed chest, but copying a ChestDetail copies just the pointer.
  std::shared_ptr<ChestContent> content = std::make_shared<ChestContent>();
  // While this is false, a layer's entry for the chest has no effect.
  bool layerEnabled = false;
  std::string trackingId;

  FIELDS(ChestDetail, (BaseData), displayName, icon, keyIcon, content, layerEnabled, trackingId)
};

class ChestAsset : public SingletonAsset<ChestAsset>, public Layered {
 public:
  std::shared_ptr<ChestDetail> Find(int chestId) const { return FirstWithId(chests, chestId); }
  // The active layer's content for the chest, or else its own.
  std::shared_ptr<ChestContent> GetActualChestContent(const ChestDetail& chest) const;
  static std::shared_ptr<ChestLayer> GetChestLayer(const std::shared_ptr<LayerDetail>& layer, const ChestDetail& chest);

  SharedList<ChestDetail> chests;

  FIELDS(ChestAsset, (Layered), chests)
};

}  // namespace korvel
