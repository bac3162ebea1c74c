#pragma once

#include <map>
#include <mutex>
#include <string>

namespace backend {

// Counts, for each client address, the connections whose thread waits for that client to send or to read. A crowd of
// slow connections from one address can then hold only so many of the server's threads.
class WaitingRoom {
 public:
  // Held while a connection waits. Without a seat, it may wait a little only.
  class Seat {
   public:
    Seat() = default;
    Seat(Seat&& other) noexcept;
    Seat& operator=(Seat&&) = delete;
    ~Seat();

    explicit operator bool() const { return room != nullptr; }

   private:
    friend class WaitingRoom;
    Seat(WaitingRoom* room, std::string address) : room(room), address(std::move(address)) {}

    WaitingRoom* room = nullptr;
    std::string address;
  };

  explicit WaitingRoom(int seatsPerAddress) : seatsPerAddress(seatsPerAddress) {}

  // IPv6 addresses count by their first 64 bits, since one host is commonly given all of those.
  static std::string AddressOf(int socket);

  Seat Enter(const std::string& address);

 private:
  void Leave(const std::string& address);

  int seatsPerAddress;
  std::mutex mutex;
  std::map<std::string, int, std::less<>> taken;
};

}  // namespace backend
