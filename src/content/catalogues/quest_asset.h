#pragma once

#include "content/base/base_group_asset.h"
#include "content/catalogues/refresh_config.h"
#include "content/definitions/requirements.h"
#include "content/layers/layered.h"
#include "content/rewards/reward_detail.h"

namespace korvel {

struct QuestGroupLayer;

enum class QuestRefeshType { None, OnTime, OnCompleted };
ENUM_NAMES(QuestRefeshType, None, OnTime, OnCompleted)

// When it is drawn, a List takes up to `maxQuest` quests, and a Slot group one for each slot.
enum class QuestGroupType { List, Slot };
ENUM_NAMES(QuestGroupType, List, Slot)

enum class DrawMethod { Table, Tab };
ENUM_NAMES(DrawMethod, Table, Tab)

struct QuestRefreshConfig {
  bool Enabled() const { return type != QuestRefeshType::None; }

  QuestRefeshType type = QuestRefeshType::None;
  PeriodConfig period;
  int maxQuest = -1;  // 0 or less is all of them.

  FIELDS(QuestRefreshConfig, (), type, period, maxQuest)
};

struct QuestDetail : BaseData {
  QuestDetail() = default;
  QuestDetail(std::string name, int groupId) : BaseData(std::move(name)), groupId(groupId) {}

  int groupId = 0;
  std::string displayName;
  std::string description;
  Sprite icon;
  bool activeOnLoad = true;  // Otherwise another quest brings it.
  bool removeOnClaimed = false;
  bool showAlways = false;  // Whatever else is drawn.
  int serverId = 0;
  ActionRequire require;
  ActionRequires requires_;
  bool useMultiActions = false;  // Picks `requires_`; else a stat, if one is named, comes before `require`.
  StatRequireDetail statRequire;
  std::shared_ptr<RewardDetail> reward = EmptyReward();
  std::vector<int> activeOnCompleteds;  // The quests of this group that its claim brings.
  int slot = 0;
  int point = 0;
  bool pointEnabled = false;
  bool silent = false;  // No notice of its progress.
  bool isNavigation = false;
  int navigationId = 0;

  FIELDS(QuestDetail, (BaseData), groupId, displayName, description, icon, activeOnLoad, removeOnClaimed, showAlways,
         serverId, require, requires_, useMultiActions, statRequire, reward, activeOnCompleteds, slot, point,
         pointEnabled, silent, isNavigation, navigationId)
};

struct QuestGroupDetail : BaseData {
  using BaseData::BaseData;

  QuestRefreshConfig refreshConfig;
  bool activeOnLoad = true;  // Otherwise another group brings it.
  bool removeOnCompleted = false;
  bool layerEnabled = false;
  int serverId = 0;
  QuestGroupType type = QuestGroupType::List;
  Sprite pointIcon;
  bool pointEnabled = false;
  bool pointRewardOnly = false;   // Claims give points and not the quest's reward.
  bool pointAutoClaimed = false;  // Quests with points are claimed as soon as they are done.
  SharedList<PointReward> pointRewards;
  std::vector<int> activeOnCompleteds;  // The groups that its completion brings.
  DrawMethod drawMethod = DrawMethod::Tab;
  bool silent = false;

  FIELDS(QuestGroupDetail, (BaseData), refreshConfig, activeOnLoad, removeOnCompleted, layerEnabled, serverId, type,
         pointIcon, pointEnabled, pointRewardOnly, pointAutoClaimed, pointRewards, activeOnCompleteds, drawMethod,
         silent)
};

struct QuestGroupDefinition : BaseDefinition {
  using BaseDefinition::BaseDefinition;

  int period = -1;

  FIELDS(QuestGroupDefinition, (BaseDefinition), period)
};

class QuestAsset : public BaseGroupAsset<QuestAsset, QuestDetail, QuestGroupDetail>, public Layered {
 public:
  int GetGroupId(const QuestDetail& quest) const override { return quest.groupId; }

  SharedList<QuestDetail> Quests() const { return Datas(); }
  std::shared_ptr<QuestGroupLayer> GetQuestGroupLayer(int layerId, int groupId) const;

  FIELDS(QuestAsset, (BaseGroupAsset, Layered))
};

}  // namespace korvel
