#pragma once

#include <vector>

#include "core/prelude.h"
#include "engine/draw/sprite.h"
#include "online/http/game_service_api.h"
#include "online/promotion/igp_game_info.h"

// Cross-promotion: the maker's other games. This game never calls Init, so its list stays empty.
namespace korvel::IGP {

template <class T>
Task<T> Get(const std::string& request) {
  return GameServiceAPI::Get<T>("/igp/" + request);
}

// Fetches the list once the cloud back end has started, and then its pictures.
void Init();
bool Fetching();
// Raised when the fetch has ended, with or without a list.
inline WorldLocal<Event<>> OnFetchDone;

const std::vector<IGPGameInfo>& GameSelectionInfos();
// A panel needs two games.
bool HaveGameSelection();

// None if the picture cannot be had.
Task<Sprite> GetGameImageAsync(IGPGameInfo gameInfo);
Task<Sprite> GetGameIconAsync(IGPGameInfo gameInfo);

void OpenStore(const IGPGameInfo& gameInfo);

}  // namespace korvel::IGP
