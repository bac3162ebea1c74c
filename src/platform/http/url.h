#pragma once

#include <string_view>

namespace platform {

enum class Port { Kept, Dropped };

// The host that a URL names, as it writes it, and its port unless that is dropped: "[::1]:8890", or "[::1]", of
// "http://user@[::1]:8890/path?key=a". A URL without a scheme begins with its host.
std::string_view HostOf(std::string_view url, Port port = Port::Kept);

}  // namespace platform
