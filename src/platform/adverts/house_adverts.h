#pragma once

#include <set>
#include <string>

#include "engine/async/task.h"
#include "engine/base/event.h"
#include "platform/device/journal.h"

namespace platform {

enum class FullScreenFormat { Interstitial, Rewarded, AppOpen };

// What both advert networks serve here: the game's own test adverts, which come from nowhere and earn nothing.
class HouseAdverts : public engine::Object {
 public:
  // The logical screen stands for a phone of this density.
  static constexpr float kScreenDpi = 384;
  static constexpr float kRewardSeconds = 5;
  static constexpr const char* kSourceName = "house";

  // How the networks behave. A test changes it.
  struct Script {
    bool starts = true;
    bool fills = true;
    std::set<std::string> unitsWithoutFill;
    bool displays = true;
    float loadSeconds = 0.2f;
  };

  static HouseAdverts& Ins();

  // Whether an advert came. It takes real time, and at least a frame.
  engine::Task<bool> Load(std::string unitId);

  // Only one advert fills the screen at a time.
  bool CanPlay() const { return script.displays && !playing; }
  // Fills the screen, in real time, until the player closes it. Gives whether a reward was earned.
  engine::Task<bool> Play(FullScreenFormat format, engine::Handler<> onClick = {});

  Script script;
  Journal<std::string> loads;  // Unit ids.

 private:
  bool playing = false;
};

}  // namespace platform
