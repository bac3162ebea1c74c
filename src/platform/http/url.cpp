/*
 * Narrows one view of the URL step by step and copies nothing, so the result points into the
 * caller's text.
 */
#include "platform/http/url.h"

namespace platform {

std::string_view HostOf(std::string_view url, Port port) {
  constexpr std::string_view kSchemeEnd = "://";
  if (const size_t scheme = url.find(kSchemeEnd); scheme != std::string_view::npos)
    url.remove_prefix(scheme + kSchemeEnd.size());
  url = url.substr(0, url.find_first_of("/?#"));
  // Searched only after path, query and fragment are gone, as these may hold an '@' too.
  if (const size_t user = url.rfind('@'); user != std::string_view::npos) url.remove_prefix(user + 1);
  // An IPv6 address has colons of its own, inside its brackets.
  const size_t colon = url.rfind(':');
  if (port == Port::Dropped && colon != std::string_view::npos && url.find(']', colon) == std::string_view::npos)
    url = url.substr(0, colon);
  return url;
}

}  // namespace platform
