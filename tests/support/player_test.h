#pragma once

#include <map>
#include <string>

#include "engine/data/data_tree.h"
#include "support/device_test.h"

namespace support {

// A device on which the player's records work, with the game's own catalogues unless a test authors others.
class PlayerTest : public DeviceTest {
 protected:
  // Where deadlines are kept. The server's also come with an account and a cloud document.
  enum class Mode { Device, Server };

  // Begins a launch. Call it again after each Restart, Crash or SwitchDevice.
  void Start(Mode mode);
  // Stands for assets/GameAssets/<asset>.yaml from the next Start on.
  void Author(const std::string& asset, std::string yaml) { authored[asset] = std::move(yaml); }

  // Signs in to the test's one account, which it makes the first time.
  void SignInToAccount();
  // Sends what is queued, and gives the user's document as the store then has it.
  engine::DataTree StoredDocument();

  // From the next launch: an hour ahead of UTC, and two from 29 March to 25 October 2026.
  void UseSummerTime();

 private:
  std::map<std::string, std::string> authored;
  bool hasAccount = false;
};

}  // namespace support
