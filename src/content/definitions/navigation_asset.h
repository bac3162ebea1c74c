#pragma once

#include "content/base/base_data.h"
#include "core/singleton_asset.h"

namespace korvel {

struct NavigationPath : BaseData {
  using BaseData::BaseData;

  int gameEventId = 0;
  float delayTime = 0;  // Seconds to wait before sending it; 0 is one frame.

  FIELDS(NavigationPath, (BaseData), gameEventId, delayTime)
};

// A series of game events that takes the player to some screen.
struct NavigationData : BaseData {
  using BaseData::BaseData;

  SharedList<NavigationPath> paths;

  FIELDS(NavigationData, (BaseData), paths)
};

class NavigationAsset : public SingletonAsset<NavigationAsset> {
 public:
  std::shared_ptr<NavigationData> FindNavigationData(int id) const { return FirstWithId(navigationDatas, id); }

  SharedList<NavigationData> navigationDatas;

  FIELDS(NavigationAsset, (), navigationDatas)
};

}  // namespace korvel
