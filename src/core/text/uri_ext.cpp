#include "core/text/uri_ext.h"

#include <fmt/ranges.h>

#include <algorithm>
#include <vector>

namespace korvel::UriExt {
namespace {

std::vector<std::string_view> NonEmptyPieces(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  while (!text.empty()) {
    const std::string_view piece = text.substr(0, text.find_first_of(separators));
    if (!piece.empty()) pieces.push_back(piece);
    text.remove_prefix(std::min(piece.size() + 1, text.size()));
  }
  return pieces;
}

std::string_view QueryOf(std::string_view uri) {
  uri = uri.substr(0, uri.find('#'));
  return uri.substr(std::min(uri.find_first_not_of('?', uri.find('?')), uri.size()));
}

}  // namespace

std::map<std::string, std::string> DecodeQueryParameters(std::string_view uri) {
  std::map<std::string, std::string> parameters;
  for (const std::string_view piece : NonEmptyPieces(QueryOf(uri), "&;")) {
    const std::vector<std::string_view> parts = NonEmptyPieces(piece, "=");
    if (parts.empty()) continue;
    const auto [entry, isFirst] = parameters.try_emplace(std::string(parts.front()));
    entry->second += fmt::format("{}{}", isFirst ? "" : ",", fmt::join(parts.begin() + 1, parts.end(), "="));
  }
  return parameters;
}

}  // namespace korvel::UriExt
