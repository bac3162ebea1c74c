#pragma once

#include <map>
#include <string>
#include <string_view>

namespace korvel::UriExt {

// The parameters in a URI's query. The values of a repeated key are joined with commas, and nothing is
// percent-decoded.
std::map<std::string, std::string> DecodeQueryParameters(std::string_view uri);

}  // namespace korvel::UriExt
