#include "platform/adverts/house_adverts.h"

#include <cmath>

#include "engine/async/waits.h"
#include "engine/draw/image.h"
#include "engine/time/clock.h"
#include "engine/world_local.h"
#include "platform/overlay.h"

namespace platform {
namespace {

void ShowCountdown(const Overlay& advert, float secondsLeft) {
  advert.Part("Countdown").SetActive(secondsLeft > 0);
  advert.Part("AdvertClaimButton").SetActive(secondsLeft <= 0);
  advert.Text("SecondsLeft").SetParameter("seconds", std::to_string(static_cast<int>(std::ceil(secondsLeft))));
  advert.Part("Countdown/Bar/Fill").Get<engine::Image>()->SetFillAmount(1 - secondsLeft / HouseAdverts::kRewardSeconds);
}

}  // namespace

HouseAdverts& HouseAdverts::Ins() { return engine::Local<HouseAdverts>(); }

engine::Task<bool> HouseAdverts::Load(std::string unitId) {
  loads.Note(unitId);
  co_await engine::RealSeconds(script.loadSeconds);
  co_return script.fills && !script.unitsWithoutFill.contains(unitId);
}

engine::Task<bool> HouseAdverts::Play(FullScreenFormat format, engine::Handler<> onClick) {
  const bool offersReward = format == FullScreenFormat::Rewarded;
  const Overlay advert("adverts/full_screen");
  const auto closed = std::make_shared<bool>(false);
  for (const char* button : {"AdvertCloseButton", "AdvertClaimButton", "AdvertSkipButton"}) {
    advert.OnClick(button, [closed] { *closed = true; });
  }
  advert.OnClick("AdvertPicture", std::move(onClick));
  advert.Part("AdvertSkipButton").SetActive(!offersReward);

  playing = true;
  float secondsLeft = kRewardSeconds;
  while (!*closed) {
    if (offersReward) ShowCountdown(advert, secondsLeft);
    co_await engine::NextFrame();
    secondsLeft -= engine::RealDeltaTime();
  }
  playing = false;
  co_return offersReward&& secondsLeft <= 0;
}

}  // namespace platform
