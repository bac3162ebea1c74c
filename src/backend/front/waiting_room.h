#pragma once

#include <map>
#include <mutex>
#include <string>

#include "backend/base/guard.h"

namespace backend {

// Counts, for each address group, the connections that wait on their client with the whole time of a seat. A crowd of
// slow connections from one address can then keep only so many for long.
class WaitingRoom {
 public:
  class Place {
   private:
    friend class WaitingRoom;
    friend class Guard<Place>;
    Place(WaitingRoom& room, std::string group) : room(&room), group(std::move(group)) {}
    void GiveBack() { room->Leave(group); }

    WaitingRoom* room;
    std::string group;
  };
  // Held while a connection waits. Without a seat, it may wait a little only.
  using Seat = Guard<Place>;

  explicit WaitingRoom(int seatsPerGroup) : seatsPerGroup(seatsPerGroup) {}

  // A seat, or none if the group has its fill.
  Seat Enter(const std::string& group);

 private:
  void Leave(const std::string& group);

  int seatsPerGroup;
  std::mutex mutex;
  std::map<std::string, int, std::less<>> taken;
};

}  // namespace backend
