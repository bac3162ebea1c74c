#include "backend/front/client_address.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <algorithm>
#include <array>
#include <stdexcept>

#include "backend/front/request_framing.h"

namespace backend {
namespace {

std::string TextOf(int family, const void* address) {
  std::array<char, INET6_ADDRSTRLEN> text{};
  if (!inet_ntop(family, address, text.data(), text.size())) return {};
  return text.data();
}

std::string TextOf(const in6_addr& address) {
  if (IN6_IS_ADDR_V4MAPPED(&address)) return TextOf(AF_INET, &address.s6_addr[12]);
  return TextOf(AF_INET6, &address);
}

}  // namespace

std::optional<std::string> NormalAddress(std::string_view text) {
  const std::string whole(text);
  in_addr v4{};
  if (inet_pton(AF_INET, whole.c_str(), &v4) == 1) return TextOf(AF_INET, &v4);
  in6_addr v6{};
  if (inet_pton(AF_INET6, whole.c_str(), &v6) == 1) return TextOf(v6);
  return std::nullopt;
}

std::string PeerAddressOf(int socket) {
  sockaddr_storage peer{};
  socklen_t size = sizeof peer;
  if (getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return {};
  if (peer.ss_family == AF_INET) return TextOf(AF_INET, &reinterpret_cast<const sockaddr_in&>(peer).sin_addr);
  if (peer.ss_family == AF_INET6) return TextOf(reinterpret_cast<const sockaddr_in6&>(peer).sin6_addr);
  if (peer.ss_family == AF_UNIX) return std::string(kLocalPeer);
  return {};
}

std::string AddressGroup(std::string_view address) {
  in6_addr v6{};
  if (address.find(':') == std::string_view::npos || inet_pton(AF_INET6, std::string(address).c_str(), &v6) != 1)
    return std::string(address);
  if (IN6_IS_ADDR_V4MAPPED(&v6)) return TextOf(v6);
  std::fill(std::begin(v6.s6_addr) + 8, std::end(v6.s6_addr), 0);
  return TextOf(v6) + "/64";
}

ClientAddresses::ClientAddresses(const std::vector<std::string>& trustedProxies) {
  for (const std::string& proxy : trustedProxies) {
    const auto address = NormalAddress(proxy);
    if (!address) throw std::invalid_argument("Not an IP address: " + proxy);
    proxies.push_back(*address);
  }
}

std::string ClientAddresses::Of(const std::string& peer, const HttpFields& headers) const {
  if (peer != kLocalPeer && std::ranges::find(proxies, peer) == proxies.end()) return peer;
  // The proxy adds its client after whatever that client wrote there itself.
  const std::vector<std::string_view> forwarded = HeaderItems(headers, "X-Forwarded-For");
  if (forwarded.empty()) return peer;
  return NormalAddress(forwarded.back()).value_or(peer);
}

}  // namespace backend
