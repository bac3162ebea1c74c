#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/http/http_message.h"
#include "platform/settings.h"
#include "support/world_test.h"

namespace support {

// A world with a save folder and an empty embedded back end. Every device of the test meets the same back end, and
// the wall clock runs on from one launch to the next.
class DeviceTest : public WorldTest {
 protected:
  DeviceTest();
  ~DeviceTest() override;

  // Quits, and launches again on the same device so many seconds later. The network stays as it was.
  void Restart(double secondsLater = 0);
  // The same without the quit, as after a crash.
  void Crash();
  // Quits, and launches on the device of that name, which is new the first time. The test starts on "phone".
  void SwitchDevice(std::string name);

  void SetNetworkUp(bool up);
  // Answers so in place of the back end, for addresses that hold `urlPart`, until the next call, ClearAnswer or launch.
  static void AnswerWith(std::string urlPart, platform::HttpResult result);
  static void ClearAnswer();
  // The requests of this launch whose address holds `urlPart`.
  std::vector<platform::HttpRequest> RequestsTo(std::string_view urlPart) const;

  // Signs in anonymously, and gives the user's id.
  std::string SignIn();

  std::filesystem::path DeviceFolder() const { return folder.Path() / device; }
  // Holds outbox/ and remote_config.yaml.
  std::filesystem::path BackendFolder() const { return folder.Path() / "backend"; }

  // Changes the settings of this launch and of all later ones: `settings.seedRivals = true`, say. Call it first.
  void Configure(std::function<void(platform::Settings&)> change);
  // Of later launches.
  engine::WorldOptions options = TestWorldOptions();

 private:
  void Launch(engine::DateTime start);

  TemporaryFolder folder;
  std::string device = "phone";
  bool networkUp = true;
  std::vector<std::function<void(platform::Settings&)>> changes;
  std::vector<platform::HttpRequest> requests;
};

}  // namespace support
