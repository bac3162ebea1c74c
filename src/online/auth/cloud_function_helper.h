#pragma once

#include <string>

#include "core/prelude.h"

// The server functions behind Sign in with Apple. Neither task fails.
namespace korvel::CloudFunctionHelper {

// Empty if there is none to be had.
Task<std::string> GetRefreshToken(std::string authorizationCode);
Task<bool> RevokeToken(std::string authorizationCode);

}  // namespace korvel::CloudFunctionHelper
