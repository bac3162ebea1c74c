#pragma once

#include "content/layers/layered.h"
#include "content/progress/progress_detail.h"
#include "core/singleton_asset.h"

namespace korvel {

struct BattlePassLevelLayer;

struct BattlePassLevel {
  BattlePassLevel() = default;
  explicit BattlePassLevel(int level) : level(level) {}

  std::shared_ptr<BattlePassLevel> Clone() const;
  std::string ToString() const { return fmt::format("Level {}", level); }

  int level = 0;
  int requireValue = 0;  // The experience that it takes to pass this level.
  std::shared_ptr<RewardDetail> reward = EmptyReward("Reward");
  std::shared_ptr<RewardDetail> premiumReward = EmptyReward("Premium Reward");

  FIELDS(BattlePassLevel, (), level, requireValue, reward, premiumReward)
};

struct LeagueDetail : Cloneable {
  LeagueDetail() = default;
  explicit LeagueDetail(const ProgressDetail& milestone)
      : name(milestone.name), displayName(milestone.displayName), statValue(milestone.statValue) {}

  std::string name;
  std::string displayName;
  int league = 0;
  int statValue = 0;  // The exact value of the league stat.
  std::shared_ptr<RewardDetail> reward;

  FIELDS(LeagueDetail, (Cloneable), name, displayName, league, statValue, reward)
};

// The levels of a season pass and the stats that drive it.
struct BattlePass {
  // The final level's number, or -1 if there is none.
  int MaxLevel() const { return finalLevel ? finalLevel->level : -1; }
  // Not the final level.
  std::shared_ptr<BattlePassLevel> FindLevel(int level) const {
    return FirstWith(levels, &BattlePassLevel::level, level);
  }

  int requireStatId = kNoId;       // Its gains are the experience.
  int premiumStatId = kNoId;       // 1 while the premium rewards are paid for.
  std::string requireDescription;  // With {0} for the experience needed.
  SharedList<BattlePassLevel> levels;
  std::shared_ptr<BattlePassLevel> finalLevel;  // Its reward can be won again and again.

  FIELDS(BattlePass, (), requireStatId, premiumStatId, requireDescription, levels, finalLevel)
};

struct BattlePassSeason : BaseData, BattlePass {
  BattlePassSeason() = default;
  explicit BattlePassSeason(std::string name) : BaseData(std::move(name)) {
    finalLevel = std::make_shared<BattlePassLevel>(-1);
  }

  FIELDS(BattlePassSeason, (BaseData, BattlePass))
};

// The season pass, and the leagues that are rewarded when a season ends.
class ArenaAsset : public SingletonAsset<ArenaAsset>, public BattlePass, public Layered {
 public:
  std::shared_ptr<LeagueDetail> FindLeague(int league) const {
    return FirstWith(leagues, &LeagueDetail::league, league);
  }
  std::shared_ptr<LeagueDetail> FindLeagueByStatValue(int value) const {
    return FirstWith(leagues, &LeagueDetail::statValue, value);
  }
  // Follows one link to another layer, and no more.
  std::shared_ptr<BattlePassLevelLayer> GetLevelLayer(std::shared_ptr<LayerDetail> layer, int level) const;

  int leagueStatId = kNoId;
  int seasonDuration = 30;  // Days, when the device counts the seasons.
  SharedList<LeagueDetail> leagues;

  FIELDS(ArenaAsset, (BattlePass, Layered), leagueStatId, seasonDuration, leagues)
};

}  // namespace korvel
