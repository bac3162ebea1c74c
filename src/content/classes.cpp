/*
 * Ties the names of the content classes to their C++ types, so that an object can be made from its
 * class name. RegisterContentClasses is the one way in: it registers the core classes, then the
 * assets, the records they hold, and last UIItemDetail. The split into functions is for reading,
 * as each is called once from there. A class that is new to the content needs its line here as
 * well as its own header.
 */
#include "content/classes.h"

#include "content/ads/placement_names.h"
#include "content/catalogues/achievement_asset.h"
#include "content/catalogues/arena_asset.h"
#include "content/catalogues/chest_asset.h"
#include "content/catalogues/gatcha_asset.h"
#include "content/catalogues/iap_package_asset.h"
#include "content/catalogues/iap_trigger.h"
#include "content/catalogues/online_reward_asset.h"
#include "content/catalogues/quest_asset.h"
#include "content/catalogues/reward_asset.h"
#include "content/catalogues/rewarded_ad_asset.h"
#include "content/catalogues/shop_asset.h"
#include "content/config/global_config.h"
#include "content/config/profiles.h"
#include "content/config/third_party_config.h"
#include "content/config/tracking_config.h"
#include "content/definitions/action_definition.h"
#include "content/definitions/currency_definition.h"
#include "content/definitions/feature_config.h"
#include "content/definitions/game_definition_asset.h"
#include "content/definitions/navigation_asset.h"
#include "content/definitions/user_property_asset.h"
#include "content/items/item_asset.h"
#include "content/items/item_definition.h"
#include "content/items/item_detail.h"
#include "content/items/random_detail.h"
#include "content/items/ui_item_detail.h"
#include "content/layers/layer_asset.h"
#include "content/layers/layer_helper.h"
#include "content/layers/layer_overrides.h"
#include "content/progress/progress_detail.h"
#include "content/progress/stat_progress_asset.h"
#include "content/progress/unlock_content_asset.h"
#include "content/properties/base_object_definition.h"
#include "content/properties/property_kinds.h"
#include "content/rewards/reward_detail.h"
#include "content/rewards/reward_kinds.h"
#include "core/classes.h"

namespace korvel {
namespace {

// The names leave out the namespace: ads::AdsPlacementName is registered as plain
// "AdsPlacementName". Two classes that differ just in their namespace would thus claim the same
// name, so a new one must be checked against the whole list, not just its neighbours.
void RegisterSettings() {
  RegisterClass<ads::AdsPlacementNameDefine>("AdsPlacementNameDefine");
  RegisterClass<ads::AdsPlacementName>("AdsPlacementName");
  RegisterClass<ProfileConfig>("ProfileConfig");
  RegisterClass<tracking::VendorConfig>("VendorConfig");
}

// Type and name are given separately, and nothing here compares them. A line with the right type
// and a neighbour's name still compiles, so both parts must be changed together when a class is
// renamed.
void RegisterDefinitions() {
  RegisterClass<ActionDefinition>("ActionDefinition");
  RegisterClass<CurrencyDefinition>("CurrencyDefinition");
  RegisterClass<CurrencyDetail>("CurrencyDetail");
  RegisterClass<FeatureConfig>("FeatureConfig");
  RegisterClass<GameEvent>("GameEvent");
  RegisterClass<LocationDefinition>("LocationDefinition");
  RegisterClass<NavigationPath>("NavigationPath");
  RegisterClass<NavigationData>("NavigationData");
  RegisterClass<UserPropertyDefinition>("UserPropertyDefinition");
  RegisterClass<ItemDefinition>("ItemDefinition");
  RegisterClass<ItemDetail>("ItemDetail");
  RegisterClass<RandomDetail>("RandomDetail");
  // The base has a line of its own beside the kinds of property that follow, as each class is
  // registered under its own name.
  RegisterClass<BaseObjectDefinition>("BaseObjectDefinition");
  RegisterClass<StatDefinition>("StatDefinition");
  RegisterClass<StatListDefinition>("StatListDefinition");
  RegisterClass<AttributeDefinition>("AttributeDefinition");
  RegisterClass<ReferenceDefinition>("ReferenceDefinition");
  RegisterClass<AssetRefDefinition>("AssetRefDefinition");
  RegisterClass<EnumDefinition>("EnumDefinition");
  RegisterClass<EnumPropertyDefinition>("EnumPropertyDefinition");
  RegisterClass<SynchronizableTimeDefinition>("SynchronizableTimeDefinition");
}

// The layer classes stand beside the records that they override, such as RewardDetail and
// ProgressDetail, and each has its own line. A clone of a layer must come out as that layer, not
// as a plainer record.
void RegisterRewardsAndProgress() {
  RegisterClass<LayerGroup>("LayerGroup");
  RegisterClass<LayerDetail>("LayerDetail");
  RegisterClass<LayerRewardDetail>("LayerRewardDetail");
  RegisterClass<ChestLayer>("ChestLayer");
  RegisterClass<QuestLayer>("QuestLayer");
  RegisterClass<QuestGroupLayer>("QuestGroupLayer");
  RegisterClass<ShopLayer>("ShopLayer");
  RegisterClass<IAPPackageLayer>("IAPPackageLayer");
  RegisterClass<IAPPackageGroupLayer>("IAPPackageGroupLayer");
  RegisterClass<BattlePassLevelLayer>("BattlePassLevelLayer");
  RegisterClass<OnlineRewardLayer>("OnlineRewardLayer");
  RegisterClass<ProgressDetail>("ProgressDetail");
  RegisterClass<StatProgressGroupDetail>("StatProgressGroupDetail");
  RegisterClass<UnlockConditionDetail>("UnlockConditionDetail");
  RegisterClass<UnlockConditionGroup>("UnlockConditionGroup");
  RegisterClass<UnlockContentDetail>("UnlockContentDetail");
  RegisterClass<RewardDetail>("RewardDetail");
  // BaseReward is listed as well as the four kinds of reward. A new kind needs a line here, and
  // also a check of its contentId in ContentCheck::OptionalReward or Contents, which go through
  // the kinds one by one.
  RegisterClass<BaseReward>("BaseReward");
  RegisterClass<CurrencyReward>("CurrencyReward");
  RegisterClass<ItemReward>("ItemReward");
  RegisterClass<ChestReward>("ChestReward");
  RegisterClass<StatReward>("StatReward");
}

// These are the entries of the catalogues; the assets that hold them are registered in
// RegisterAssets. Adding a catalogue therefore takes a line in both functions.
void RegisterCatalogues() {
  RegisterClass<AchievementDetail>("AchievementDetail");
  RegisterClass<AchievementGroupDetail>("AchievementGroupDetail");
  RegisterClass<LeagueDetail>("LeagueDetail");
  RegisterClass<BattlePassSeason>("BattlePassSeason");
  RegisterClass<ChestDetail>("ChestDetail");
  RegisterClass<SpinItemConfig>("SpinItemConfig");
  RegisterClass<LuckyBoxConfig>("LuckyBoxConfig");
  RegisterClass<SpinDetail>("SpinDetail");
  RegisterClass<LuckyBoxesDetail>("LuckyBoxesDetail");
  RegisterClass<IAPPackage>("IAPPackage");
  RegisterClass<IAPPackageGroup>("IAPPackageGroup");
  RegisterClass<IAPTriggerTargetedContent>("IAPTriggerTargetedContent");
  RegisterClass<IAPTrigger>("IAPTrigger");
  RegisterClass<OnlineRewardDetail>("OnlineRewardDetail");
  RegisterClass<QuestDetail>("QuestDetail");
  RegisterClass<QuestGroupDetail>("QuestGroupDetail");
  RegisterClass<QuestGroupDefinition>("QuestGroupDefinition");
  RegisterClass<InviteReward>("InviteReward");
  RegisterClass<RewardedAdConfig>("RewardedAdConfig");
  RegisterClass<RewardedAdGroup>("RewardedAdGroup");
  RegisterClass<ShopDefinition>("ShopDefinition");
  RegisterClass<ShopDetail>("ShopDetail");
  RegisterClass<ShopItemDetail>("ShopItemDetail");
}

// The content check asks for its places by these same names, such as "QuestAsset" or "ShopAsset".
// Renaming an asset here means looking at the At calls of the rules too, as the compiler can't
// connect the strings.
void RegisterAssets() {
  RegisterClass<GlobalConfig>("GlobalConfig");
  RegisterClass<Profiles>("Profiles");
  RegisterClass<ThirdPartyConfig>("ThirdPartyConfig");
  RegisterClass<GameDefinitionAsset>("GameDefinitionAsset");
  RegisterClass<UserPropertyAsset>("UserPropertyAsset");
  RegisterClass<NavigationAsset>("NavigationAsset");
  RegisterClass<ItemAsset>("ItemAsset");
  RegisterClass<UnlockContentAsset>("UnlockContentAsset");
  RegisterClass<LayerAsset>("LayerAsset");
  RegisterClass<ChestAsset>("ChestAsset");
  RegisterClass<GatchaAsset>("GatchaAsset");
  RegisterClass<QuestAsset>("QuestAsset");
  RegisterClass<AchievementAsset>("AchievementAsset");
  RegisterClass<RewardedAdAsset>("RewardedAdAsset");
  RegisterClass<RewardAsset>("RewardAsset");
  RegisterClass<ShopAsset>("ShopAsset");
  RegisterClass<IAPPackageAsset>("IAPPackageAsset");
  RegisterClass<ArenaAsset>("ArenaAsset");
  RegisterClass<OnlineRewardAsset>("OnlineRewardAsset");
  RegisterClass<StatProgressAsset>("StatProgressAsset");
}

}  // namespace

// Records are here so that Clone can make one of the same class.
void RegisterContentClasses() {
  // The core classes come first, ahead of the content that is built on them.
  RegisterCoreClasses();
  RegisterAssets();
  RegisterSettings();
  RegisterDefinitions();
  RegisterRewardsAndProgress();
  RegisterCatalogues();
  RegisterClass<UIItemDetail>("UIItemDetail");
}

}  // namespace korvel
