/*
 * Applies the chosen profile's settings to the log, the screen and the display.
 * ChooseLaunchProfile picks a profile by name, ApplyLaunchProfile puts the configured one into
 * effect, and ScaleResolution lowers the render scale.
 */
#include "app/boot/launch_profile.h"

#include <algorithm>

#include "content/config/global_config.h"
#include "engine/window/display.h"
#include "platform/device/desktop.h"
#include "playerdata/core_handler.h"
#include "ui/display/fps_display.h"

namespace korvel {
namespace {

constexpr int kNeverSleep = -1;

void LogResolution() {
  const Display& display = Display::Current();
  // The size really drawn: 1920 pixels at a scale of 0.5 give 960.
  const auto drawn = [&](int pixels) { return static_cast<int>(static_cast<float>(pixels) * display.renderScale); };
  LogInfo("{} - {} - {} - {}", drawn(display.width), drawn(display.height), display.width, display.height);
}

void ShowFrameRate() {
  Node& node = Node::Create("FPS Display");
  node.KeepAcrossScenes();
  node.AddComponent<FPSDisplay>();
}

}  // namespace

void ChooseLaunchProfile(std::string_view name) {
  std::string known;
  for (const auto& profile : Profiles::Ins()->profiles) {
    if (profile->name == name) {
      GlobalConfig::Ins()->selectedProfileId = profile->id;
      return;
    }
    // Collects the names passed over, so that the error can list every profile.
    known += (known.empty() ? "" : ", ") + profile->name;
  }
  throw std::invalid_argument(fmt::format("there is no profile \"{}\"; there are {}", name, known));
}

void ApplyLaunchProfile() {
  // Has to come first, as the settings below are read from the configuration it selects.
  GlobalConfig::SelectAuthoredProfile();
  if (GlobalConfig::DebugLog()) ShowFrameRate();
  platform::Desktop::Ins().KeepScreenAwake(GlobalConfig::Ins()->screenSleepMode == kNeverSleep);
  if (!GlobalConfig::VerboseLog() && !GlobalConfig::DebugLog()) World::Current().log.SetConsoleEnabled(false);
}

Task<> ScaleResolution() {
  LogResolution();
  Display& display = Display::Current();
  // A target of 160 on a 320 dpi display gives 0.5. The cap of 1 keeps a display below the target
  // from being scaled up.
  display.renderScale =
      std::min(static_cast<float>(GlobalConfig::Ins()->targetDPI) / static_cast<float>(display.dpi), 1.0f);
  *CoreHandler::ScaleFactor = display.renderScale;
  co_await NextFrame();
  LogResolution();
}

}  // namespace korvel
