#pragma once

#include <cstdint>
#include <initializer_list>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "backend/http.h"

// Reading what a stranger sent: whatever is not as asked for throws a Refusal that names the member.
namespace backend {

using Json = nlohmann::json;

Json ParseObject(std::string_view text);

// Null if `object` is no object, lacks the member or holds null there.
const Json* FindMember(const Json& object, std::string_view name);
const Json& ObjectMember(const Json& object, std::string_view name);
// An absent one is empty.
const Json& ArrayMember(const Json& object, std::string_view name);
std::string TextMember(const Json& object, std::string_view name);
std::optional<std::string> OptionalTextMember(const Json& object, std::string_view name);
std::int32_t IntMember(const Json& object, std::string_view name);

// Refuses an `object` that is none, or that has a member not named in `known`; `what` names it in the reason.
void RequireOnly(const Json& object, std::string_view what, std::initializer_list<std::string_view> known);
// Refuses, as not done here, an `object` that has one of these members.
void RefuseUnimplemented(const Json& object, std::initializer_list<std::string_view> members);

std::string AsText(const Json& value, std::string_view what);
std::int32_t AsInt(const Json& value, std::string_view what);

// Compact, with bytes that are not UTF-8 replaced.
std::string ToText(const Json& value);
HttpResponse JsonResponse(const Json& value);

}  // namespace backend
