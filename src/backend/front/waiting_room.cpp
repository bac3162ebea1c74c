#include "backend/front/waiting_room.h"

#include <utility>

namespace backend {

WaitingRoom::Seat::Seat(Seat&& other) noexcept
    : room(std::exchange(other.room, nullptr)), group(std::move(other.group)) {}

WaitingRoom::Seat& WaitingRoom::Seat::operator=(Seat&& other) noexcept {
  if (this == &other) return *this;
  if (room) room->Leave(group);
  room = std::exchange(other.room, nullptr);
  group = std::move(other.group);
  return *this;
}

WaitingRoom::Seat::~Seat() {
  if (room) room->Leave(group);
}

WaitingRoom::Seat WaitingRoom::Enter(const std::string& group) {
  const std::scoped_lock lock(mutex);
  int& count = taken[group];
  if (count >= seatsPerGroup) return {};
  ++count;
  return {this, group};
}

void WaitingRoom::Leave(const std::string& group) {
  const std::scoped_lock lock(mutex);
  const auto found = taken.find(group);
  if (--found->second == 0) taken.erase(found);
}

}  // namespace backend
