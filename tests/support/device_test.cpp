/*
 * Runs a simulated device through launches, quits and crashes against one back end. Every start
 * goes through Launch, which builds a new world from the kept options and then applies the
 * settings again. The device's name, the network's state and the list of changes outlive a launch;
 * the log of requests starts afresh.
 */
#include "support/device_test.h"

#include "platform/cloud/auth.h"
#include "platform/http/transport.h"

namespace support {

using namespace platform;

DeviceTest::DeviceTest() { Launch(*options.start); }

// Before its folder goes.
DeviceTest::~DeviceTest() { world.reset(); }

void DeviceTest::Launch(engine::DateTime start) {
  options.start = start;
  options.dataFolder = DeviceFolder();
  std::filesystem::create_directories(options.dataFolder);
  NewWorld(options);

  Settings& settings = Settings::Ins();
  settings.backendFolder = BackendFolder();
  settings.seedRivals = false;
  settings.cheapPasswordHashes = true;
  // Runs after the defaults above and in the order of the Configure calls, so a later change wins
  // over an earlier one.
  for (const auto& change : changes) change(settings);

  requests.clear();
  Transport::Ins().onSent.Add([this](const HttpRequest& request) { requests.push_back(request); });
  Transport::Ins().SetNetworkUp(networkUp);
}

void DeviceTest::Restart(double secondsLater) {
  world->Quit();
  Launch(engine::UtcNow().AddSeconds(secondsLater));
}

// Launch replaces the world without calling Quit on it first.
void DeviceTest::Crash() { Launch(engine::UtcNow()); }

void DeviceTest::SwitchDevice(std::string name) {
  // Set before Restart, because Launch works out the data folder from it.
  device = std::move(name);
  Restart();
}

void DeviceTest::SetNetworkUp(bool up) {
  networkUp = up;
  Transport::Ins().SetNetworkUp(up);
}

void DeviceTest::AnswerWith(std::string urlPart, HttpResult result) {
  Transport::Ins().intercept = [urlPart = std::move(urlPart), result = std::move(result)](const HttpRequest& request) {
    return request.url.find(urlPart) == std::string::npos ? std::nullopt : std::optional(result);
  };
}

void DeviceTest::ClearAnswer() { Transport::Ins().intercept = nullptr; }

std::vector<HttpRequest> DeviceTest::RequestsTo(std::string_view urlPart) const {
  std::vector<HttpRequest> found = requests;
  std::erase_if(found, [&](const HttpRequest& request) { return request.url.find(urlPart) == std::string::npos; });
  return found;
}

std::string DeviceTest::SignIn() { return Await(Auth::SignInAnonymously()).userId; }

void DeviceTest::Configure(std::function<void(Settings&)> change) {
  change(Settings::Ins());
  // Kept only after it has run, since the move empties `change`.
  changes.push_back(std::move(change));
}

}  // namespace support
