#pragma once

#include "core/prelude.h"
#include "platform/settings.h"
#include "support/device_test.h"
#include "support/server_process.h"

namespace korvel {

// A device with the live profile and a user called Ann, whose back end is embedded until UseServer.
class OnlineTest : public support::DeviceTest {
 protected:
  OnlineTest();

  // To be called again after a restart.
  static void Prepare();
  // Starts the real brontel-server on the back end's folder. Call it before the first request.
  void UseServer();
  static void Answer(std::string urlPart, std::string body, int status = 200);
  // The text after `label` in the newest mail of the outbox.
  std::string FromLastMail(std::string_view label) const;

  std::optional<support::ServerProcess> server;
};

}  // namespace korvel
