#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/http.h"

namespace backend {

// The address as text in its usual form ("127.0.0.5", "::1"), or nothing if the text is not an address. An IPv4
// address that IPv6 carries is given as IPv4.
std::optional<std::string> NormalAddress(std::string_view text);

// What a peer of a socket of the file system is called. Only a proxy may connect there, so what it forwards is
// believed; a request without a forwarded address counts as this client.
inline constexpr std::string_view kLocalPeer = "local";

// The other end of a connected socket, as NormalAddress gives it, kLocalPeer for a socket of the file system, or an
// empty text.
std::string PeerAddressOf(int socket);

// What the limits by address count a client by: an IPv4 address as it is, an IPv6 one by its first 64 bits
// ("2001:db8:1:2::/64"), since one host is commonly given all of those. A text that is no address stands for itself.
std::string AddressGroup(std::string_view address);

// Who a request comes from. A proxy adds the address of its own client to the end of X-Forwarded-For, so that entry
// names the client when the peer is a proxy that is trusted; anyone else could write what they liked there.
class ClientAddresses {
 public:
  // Throws std::invalid_argument for a text that is not an address.
  explicit ClientAddresses(const std::vector<std::string>& trustedProxies = {});

  std::string Of(const std::string& peer, const HttpFields& headers) const;

 private:
  std::vector<std::string> proxies;
};

}  // namespace backend
