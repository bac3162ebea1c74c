#include "online/promotion/igp.h"

#include "facades/firebase_manager.h"
#include "online/promotion/igp_resource_manager.h"
#include "platform/device/desktop.h"

namespace korvel::IGP {
namespace {

using IGPResourceManager::LoadTextureAsync;
using IGPResourceManager::PictureKind;

struct State {
  bool fetching = false;
  std::vector<IGPGameInfo> games;
  std::map<std::pair<PictureKind, std::string>, Sprite> pictures;
};

WorldLocal<State> state;

Task<> GetGameSelectionAsync() {
  try {
    const auto reply = co_await Get<std::optional<IGPGameInfos>>("game-selections");
    if (!reply) throw DataError("The list of promoted games is no object");
    state->games = reply->data;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
}

// Only the large picture's age counts. An error ends the pass and is logged, as nobody awaits it.
Task<> PrecacheResources(std::vector<IGPGameInfo> games) {
  for (const IGPGameInfo& game : games) {
    if (IGPResourceManager::IsAvailableCached(game, PictureKind::Image)) continue;
    co_await WhenAll(
        std::vector{LoadTextureAsync(game, PictureKind::Image), LoadTextureAsync(game, PictureKind::Icon)});
  }
}

Task<> Init_Internal() {
  co_await GetGameSelectionAsync();
  PrecacheResources(state->games);
  state->fetching = false;
  (*OnFetchDone)();
}

void OnFirebaseInitialized() {
  FirebaseManager::onInitialized->Remove(OnFirebaseInitialized);
  Init_Internal();
}

Task<Sprite> GetPicture(IGPGameInfo gameInfo, PictureKind kind) {
  const auto key = std::pair(kind, gameInfo.Id);
  if (state->pictures.contains(key)) co_return state->pictures.at(key);
  const Sprite picture = co_await LoadTextureAsync(gameInfo, kind);
  if (picture) state->pictures[key] = picture;
  co_return picture;
}

}  // namespace

void Init() {
  state->fetching = true;
  if (FirebaseManager::Initialized()) {
    Init_Internal();
  } else {
    FirebaseManager::onInitialized->Add(OnFirebaseInitialized);
  }
}

bool Fetching() { return state->fetching; }

const std::vector<IGPGameInfo>& GameSelectionInfos() { return state->games; }

bool HaveGameSelection() { return state->games.size() > 1; }

Task<Sprite> GetGameImageAsync(IGPGameInfo gameInfo) { return GetPicture(std::move(gameInfo), PictureKind::Image); }

Task<Sprite> GetGameIconAsync(IGPGameInfo gameInfo) { return GetPicture(std::move(gameInfo), PictureKind::Icon); }

void OpenStore(const IGPGameInfo& gameInfo) {
  if (gameInfo.Identifier.empty()) return;
  platform::Desktop::Ins().OpenUrl("market://details?" + backend::EncodeForm({{"id", gameInfo.Identifier}}));
}

}  // namespace korvel::IGP
