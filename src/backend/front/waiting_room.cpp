/*
 * Counts seats per group; each seat given back calls Leave.
 */
#include "backend/front/waiting_room.h"

namespace backend {

WaitingRoom::Seat WaitingRoom::Enter(const std::string& group) {
  const std::scoped_lock lock(mutex);
  int& count = taken[group];
  if (count >= seatsPerGroup) return {};
  ++count;
  return Seat(Place(*this, group));
}

void WaitingRoom::Leave(const std::string& group) {
  const std::scoped_lock lock(mutex);
  const auto found = taken.find(group);
  // Erasing at zero keeps groups without seats from piling up.
  if (--found->second == 0) taken.erase(found);
}

}  // namespace backend
