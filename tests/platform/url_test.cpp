#include "platform/http/url.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// The boot names a host with its port; the sign-ins are kept by host name alone.
TEST(Url, TheHostIsNamedWithItsPortOrWithout) {
  struct Case {
    std::string_view url, withPort, withoutPort;
  };
  for (const auto& [url, withPort, withoutPort] : {
           Case{"http://127.0.0.1:8890/", "127.0.0.1:8890", "127.0.0.1"},
           Case{"https://example.org/v1/accounts:signUp?key=a:b", "example.org", "example.org"},
           Case{"http://localhost:1?key=k", "localhost:1", "localhost"},
           Case{"https://user:secret@example.org:443/a#b", "example.org:443", "example.org"},
           Case{"http://[::1]:8890/path", "[::1]:8890", "[::1]"},
           Case{"http://[2001:db8::1]/", "[2001:db8::1]", "[2001:db8::1]"},
           Case{"example.org:8890/path", "example.org:8890", "example.org"},
       }) {
    EXPECT_EQ(HostOf(url), withPort) << url;
    EXPECT_EQ(HostOf(url, Port::Dropped), withoutPort) << url;
  }
}

}  // namespace
}  // namespace platform
