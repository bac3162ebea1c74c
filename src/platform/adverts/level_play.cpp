#include "platform/adverts/level_play.h"

#include "engine/async/waits.h"
#include "engine/world_local.h"
#include "platform/adverts/house_adverts.h"

namespace platform::levelplay {

Agent& Agent::Ins() { return engine::Local<Agent>(); }

engine::Task<> Agent::Init(std::string key, std::string user, std::vector<AdFormat> adFormats) {
  appKey = std::move(key);
  userId = std::move(user);
  formats = std::move(adFormats);
  co_await engine::NextFrame();
  if (HouseAdverts::Ins().script.starts) {
    onInitSuccess();
  } else {
    onInitFailed("The advert network did not start");
  }
}

}  // namespace platform::levelplay
