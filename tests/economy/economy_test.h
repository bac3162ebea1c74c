#pragma once

#include "content/base/base_data.h"
#include "support/player_test.h"

namespace korvel {

// A player whose records are loaded, bound and logged in as at the game's start.
class EconomyTest : public support::PlayerTest {
 protected:
  enum class Storage { Device, Cloud, CloudWithDeviceDates };

  static constexpr double kHour = 60 * 60;
  static constexpr double kDay = 24 * kHour;
  static constexpr int kDiamond = 101;
  static constexpr int kTicket = 102;
  static constexpr int kMatches = 89268309;
  static constexpr int kPassExp = 201;
  static constexpr int kPassPremium = 202;

  // Begins a launch.
  void Boot(Storage how);
  // Quits, and boots in the same way so many seconds later.
  void Reboot(double secondsLater = 0);
  // Lets the time pass with the game open.
  void Wait(double seconds);

  static double Balance(int currencyId);

  template <class T>
  static std::vector<int> DetailIds(const SharedList<T>& records) {
    std::vector<int> ids;
    for (const auto& record : records) ids.push_back(record->DetailId());
    return ids;
  }

  Storage storage = Storage::Device;
};

}  // namespace korvel
