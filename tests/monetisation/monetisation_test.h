/*
 * Registers the monetisation classes before the player starts, then records the name of each
 * tracking event sent so that tests can count them.
 */
#pragma once

#include <gmock/gmock.h>

#include "facades/tracking/tracking_manager.h"
#include "monetisation/classes.h"
#include "support/canvas.h"
#include "support/finger.h"
#include "support/player_test.h"

namespace korvel {

class MonetisationTest : public support::PlayerTest {
 protected:
  // Call it again after each Restart or Crash.
  void Launch() {
    RegisterMonetisationClasses();
    Start(Mode::Device);
    TrackingManager::onSent->Add([this](const tracking::TrackingEvent& event) { events.push_back(event.Name()); });
  }

  int Sent(std::string_view eventName) const { return static_cast<int>(std::ranges::count(events, eventName)); }

  // Launch does not clear it, so counts run on across the restarts of a test.
  std::vector<std::string> events;
};

}  // namespace korvel
