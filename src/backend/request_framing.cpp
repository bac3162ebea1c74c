/*
 * Decides from the headers alone whether a request's body has one clear length, and refuses the
 * request if not. HeaderItems gathers the comma-separated items of all headers of one name,
 * AnnouncedLength folds those of Content-Length into one number or none, and CheckFraming weighs
 * that number against the transfer codings and the size limit. Each refusal leaves as an
 * exception.
 */
#include "backend/request_framing.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <ranges>

#include "backend/base/parse_integer.h"
#include "backend/base/refusal.h"
#include "backend/router.h"

namespace backend {
namespace {

bool SameLetters(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

std::string_view Trimmed(std::string_view text) {
  const auto isSpace = [](char c) { return c == ' ' || c == '\t'; };
  while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<std::uint64_t> AnnouncedLength(const HttpFields& headers) {
  std::optional<std::uint64_t> length;
  for (const std::string_view item : HeaderItems(headers, "Content-Length")) {
    if (item.empty() || !std::ranges::all_of(item, [](unsigned char c) { return std::isdigit(c); }))
      throw Refusal("The Content-Length is no length");
    // Digits alone get this far, so a failed parse means a number past 64 bits, which is over the
    // limit too.
    const auto value = ParseInteger<std::uint64_t>(item);
    if (!value) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
    // "5, 5" is taken as 5, while "5, 6" is refused.
    if (length && *length != *value) throw Refusal("The request has two different lengths");
    length = value;
  }
  return length;
}

}  // namespace

// The views point into the text of the headers and must not outlive it.
std::vector<std::string_view> HeaderItems(const HttpFields& headers, std::string_view name) {
  std::vector<std::string_view> items;
  for (const auto& [key, value] : headers) {
    if (!SameLetters(key, name)) continue;
    for (const auto item : std::views::split(std::string_view(value), ','))
      items.push_back(Trimmed(std::string_view(item.begin(), item.end())));
  }
  return items;
}

void CheckFraming(const HttpFields& headers) {
  const std::optional<std::uint64_t> length = AnnouncedLength(headers);
  const std::vector<std::string_view> codings = HeaderItems(headers, "Transfer-Encoding");
  if (!codings.empty()) {
    if (length) throw Refusal("The request has both a length and a transfer coding");
    // "gzip, chunked" makes two items and is refused.
    if (codings.size() != 1 || !SameLetters(codings.front(), "chunked"))
      throw Refusal(Status::Unimplemented, "The only transfer coding accepted is chunked");
  }
  // An absent length compares as less than any number, so a request without one passes.
  if (length > kMaxBodyBytes) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
}

}  // namespace backend
