/*
 * Calls the two server functions that take an Apple authorization code, one for a refresh token
 * and one to revoke. Both go through CallWithCode and turn an exception into an empty string or
 * false.
 */
#include "online/auth/cloud_function_helper.h"

#include "platform/cloud/functions.h"

namespace korvel::CloudFunctionHelper {
namespace {

Task<DataTree> CallWithCode(std::string function, std::string code) {
  const DataTree reply = co_await platform::Functions::Call(std::move(function), DataTree::MakeMap({{"code", code}}));
  // The reply is text that itself holds JSON, so it is parsed before its fields can be read.
  co_return ParseJson(reply.AsText());
}

// Success is the number 0 under "result"; a different number means failure.
bool Succeeded(const DataTree& reply) { return reply["result"] == DataTree(0); }

}  // namespace

Task<std::string> GetRefreshToken(std::string authorizationCode) {
  try {
    const DataTree reply = co_await CallWithCode("apple-getrefreshtoken", std::move(authorizationCode));
    co_return Succeeded(reply) ? reply.At("refresh_token").AsText() : "";
  } catch (const std::exception&) {
    co_return "";
  }
}

Task<bool> RevokeToken(std::string authorizationCode) {
  try {
    co_return Succeeded(co_await CallWithCode("apple-revoketoken", std::move(authorizationCode)));
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    co_return false;
  }
}

}  // namespace korvel::CloudFunctionHelper
