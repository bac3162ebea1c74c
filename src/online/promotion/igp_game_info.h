#pragma once

#include <string>
#include <vector>

#include "engine/data/fields.h"

namespace korvel {

// One promoted game. The names are the service's.
struct IGPGameInfo {
  std::string Id;
  std::string Name;
  std::string Excludes;
  bool Show = false;
  // The game's package name in the store.
  std::string Identifier;
  std::string IosAppId;
  std::string IconUrl;
  std::string ImageUrl;
  float IosRankPoint = 0;
  float AndroidRankPoint = 0;
  std::string PolicyLink;

  FIELDS(IGPGameInfo, (), Id, Name, Excludes, Show, Identifier, IosAppId, IconUrl, ImageUrl, IosRankPoint,
         AndroidRankPoint, PolicyLink)
};

// The two games of one panel.
struct IGPGameSelection {
  IGPGameInfo Game1;
  IGPGameInfo Game2;
};

struct IGPGameInfos {
  int result = 0;
  std::vector<IGPGameInfo> data;

  FIELDS(IGPGameInfos, (), result, data)
};

}  // namespace korvel
