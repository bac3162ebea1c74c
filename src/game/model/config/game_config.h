#pragma once

#include <string>
#include <vector>

#include "core/singleton_asset.h"
#include "game/model/config/elo_config.h"
#include "game/model/config/game_event_name_config.h"
#include "game/model/config/match_rules.h"
#include "game/model/config/price_configs.h"
#include "game/model/config/profiles_config.h"
#include "game/model/config/progress_config.h"
#include "game/model/config/troops_config.h"

namespace brontel {

// The game's balance, from assets/GameAssets/GameConfig.yaml. A troop id is the number of a TroopClass.
class GameConfig : public SingletonAsset<GameConfig> {
 public:
  // -1 for a value that is no class.
  static int GetTroopClassIndex(TroopClass troopClass);
  static std::vector<int> GetTroopIdList();

  // Null when there is none.
  const TroopsConfig::TroopConfig* GetTroopConfig(TroopClass troopClass) const;
  const TroopsConfig::TroopConfig* GetTroopConfig(int troopId) const;
  // These three throw for a class that is not configured.
  const TroopsConfig::TroopConfig& RequireTroopConfig(TroopClass troopClass) const;
  const std::string& GetTroopName(TroopClass troopClass) const;
  int GetTroopPower(TroopClass troopClass, int troopLevel) const;

  // The price of the next level; null when there is none.
  const UpgradeTroopCostConfig::CostConfig* GetTroopUpgradeCost(int currentTroopLevel) const;
  int GetLevelMax() const;
  // Any number gives an icon, for it may come from another player's profile.
  const Sprite& GetIconSprite(int index) const;
  const ProgressConfig::SubMilestoneReward* GetSubMilestoneReward(int rewardId) const;

  TroopsConfig troopsConfig;
  RewardConfig rewardConfig;
  UpgradeTroopCostConfig upgradeTroopCostConfig;
  CardRuleConfig cardRuleConfig;
  FormationRuleConfig formationRuleConfig;
  EngagementRuleConfig engagementRuleConfig;
  GameEventNameConfig gameEventNameConfig;
  ProfilesConfig profilesConfig;
  ProgressConfig progressConfig;
  EloConfig eloConfig;
  IAPConfig iapConfig;
  // Whether the card selection has a native advert.
  bool ActiveAdsCardSelectionPopup = true;
  // An interstitial advert may follow every so many matches.
  int TriggerInterstitialCounter = 5;

  FIELDS(GameConfig, (SingletonAsset), troopsConfig, rewardConfig, upgradeTroopCostConfig, cardRuleConfig,
         formationRuleConfig, engagementRuleConfig, gameEventNameConfig, profilesConfig, progressConfig, eloConfig,
         iapConfig, ActiveAdsCardSelectionPopup, TriggerInterstitialCounter)
};

}  // namespace brontel
