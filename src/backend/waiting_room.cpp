/*
 * Hands out a limited number of seats to each client address, counted in a map under one mutex.
 * Enter returns at once, with an empty seat if none is free, and the destructor of a taken seat
 * gives it back through Leave. The room must therefore outlive its seats.
 */
#include "backend/waiting_room.h"

#include <netinet/in.h>
#include <sys/socket.h>

#include <utility>

namespace backend {

// Empties the source, so that one seat is not given back twice.
WaitingRoom::Seat::Seat(Seat&& other) noexcept
    : room(std::exchange(other.room, nullptr)), address(std::move(other.address)) {}

WaitingRoom::Seat::~Seat() {
  if (room) room->Leave(address);
}

std::string WaitingRoom::AddressOf(int socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
  if (peer.ss_family == AF_INET) {
    const auto& address = reinterpret_cast<const sockaddr_in&>(peer).sin_addr;
    return {reinterpret_cast<const char*>(&address), sizeof address};
  }
  if (peer.ss_family != AF_INET6) return {};
  const auto& address = reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr;
  const auto* bytes = reinterpret_cast<const char*>(address.s6_addr);
  // An IPv4 client of a socket that takes both.
  if (IN6_IS_ADDR_V4MAPPED(&address)) return {bytes + 12, 4};
  return {bytes, 8};
}

WaitingRoom::Seat WaitingRoom::Enter(const std::string& address) {
  const std::scoped_lock lock(mutex);
  int& count = taken[address];
  // With 2 seats per address, a third Enter leaves the count at 2.
  if (count >= seatsPerAddress) return {};
  ++count;
  return {this, address};
}

void WaitingRoom::Leave(const std::string& address) {
  const std::scoped_lock lock(mutex);
  const auto found = taken.find(address);
  // The seat being given back keeps its entry in the map, so the find succeeds.
  if (--found->second == 0) taken.erase(found);
}

}  // namespace backend
