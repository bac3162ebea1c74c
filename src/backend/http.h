#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace backend {

// Names and values in the order written: headers, a query or a form.
using HttpFields = std::vector<std::pair<std::string, std::string>>;

struct HttpRequest {
  std::string method = "GET";
  // The path and query as they travel, still percent-encoded: "/leaderboard/top?id=a%3Ab".
  std::string target;
  HttpFields headers;
  std::string body;
  std::string
      clientAddress;  // The client's address as text ("127.0.0.5", "::1"), the forwarded one from a trusted proxy.

  // The first header of that name in any letter case, or an empty text.
  std::string_view Header(std::string_view name) const;
};

struct HttpResponse {
  int status = 200;
  std::string contentType = "application/json";
  std::string body;
  // Besides the type and the length, such as Retry-After.
  HttpFields headers;
};

// Escapes everything but letters, digits and "-._~".
std::string PercentEncode(std::string_view text);
// A "%" that two hexadecimal digits do not follow stands for itself.
std::string PercentDecode(std::string_view text);

// "a=1&b=2", the form of queries and of form bodies.
std::string EncodeForm(const HttpFields& fields);
HttpFields DecodeForm(std::string_view text);

}  // namespace backend
