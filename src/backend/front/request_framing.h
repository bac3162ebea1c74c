#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "backend/http.h"

namespace backend {

// Throws a Refusal for a request whose body could be measured in two ways, since a proxy in front might measure it
// otherwise than the server and take the rest for a request of its own. Also for one that announces more than a body
// may hold, so that it is answered before any of that is sent.
void CheckFraming(const HttpFields& headers);

// Throws a Refusal for a request of HTTP/1.1 (11) or later without a Host header, or for any with more than one, which
// would leave it unclear whom it is for.
void CheckHost(const HttpFields& headers, int version);

// Throws a Refusal for a head (the request line and the header lines, as they came) with a header line folded onto
// the line before, which a proxy in front might read otherwise.
void CheckHeadLines(std::string_view head);

// The header lines of a head, as far as it has come, split at their first colon: enough to say what is wrong with
// one that a parser has refused.
HttpFields FieldsOfHead(std::string_view head);

// The path and query of a request's target, from the origin form ("/probe?a=1") or the absolute form
// ("http://host/probe?a=1"), which a server must take alike; nothing for any other form.
std::optional<std::string> OriginFormOf(std::string_view target);

// The body as it was before its Content-Encoding, which may be gzip or deflate. Throws a Refusal for another coding,
// a body that does not unpack, or one that unpacks to more than a body may hold.
std::string DecodedBody(const HttpFields& headers, std::string body);

// Every item of every header of that name in any letter case, as a list "a, b" is the same as two headers.
std::vector<std::string_view> HeaderItems(const HttpFields& headers, std::string_view name);

}  // namespace backend
