/*
 * Parses text into a JSON object and reads typed members out of it, throwing a Refusal at whatever
 * does not fit. ParseObject bounds the nesting, so that later recursive work on the value has a
 * known depth. The member readers look names up through FindMember, which treats null as absent,
 * and then check the kind or convert through AsText and AsInt. Members given by reference or
 * pointer lie inside the object passed in, which must outlive them.
 */
#include "backend/base/json.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "backend/base/refusal.h"

namespace backend {
namespace {

// The parser does not recurse, but copying and printing do. A document's twenty levels of maps take three each.
constexpr int kMaxDepth = 80;

// Each array or object uses up a level, even an empty one: starting from 80, the eightieth nested
// container passes and the next is refused. Stopping there also bounds this function's own
// recursion.
bool FitsDepth(const Json& value, int levels) {
  if (!value.is_structured()) return true;
  return levels > 0 &&
         std::all_of(value.begin(), value.end(), [&](const Json& child) { return FitsDepth(child, levels - 1); });
}

[[noreturn]] void RefuseKind(std::string_view what, std::string_view kind) {
  throw Refusal(fmt::format("\"{}\" must be {}", what, kind));
}

const Json& RequiredMember(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  if (!member) throw Refusal(fmt::format("\"{}\" is missing", name));
  return *member;
}

}  // namespace

Json ParseObject(std::string_view text) {
  // Without exceptions a syntax error gives a discarded value, which is no object, so the next
  // check refuses it too.
  Json value = Json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!value.is_object()) throw Refusal("The body is not a JSON object");
  if (!FitsDepth(value, kMaxDepth)) throw Refusal("The body is nested too deeply");
  return value;
}

const Json* FindMember(const Json& object, std::string_view name) {
  const auto found = object.find(name);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

const Json& ObjectMember(const Json& object, std::string_view name) {
  const Json& member = RequiredMember(object, name);
  if (!member.is_object()) RefuseKind(name, "an object");
  return member;
}

const Json& ArrayMember(const Json& object, std::string_view name) {
  // Static because a reference to it is returned.
  static const Json kEmpty = Json::array();
  const Json* member = FindMember(object, name);
  if (member && !member->is_array()) RefuseKind(name, "an array");
  return member ? *member : kEmpty;
}

std::string TextMember(const Json& object, std::string_view name) { return AsText(RequiredMember(object, name), name); }

std::optional<std::string> OptionalTextMember(const Json& object, std::string_view name) {
  const Json* member = FindMember(object, name);
  return member ? std::optional(AsText(*member, name)) : std::nullopt;
}

std::int32_t IntMember(const Json& object, std::string_view name) { return AsInt(RequiredMember(object, name), name); }

void RequireOnly(const Json& object, std::string_view what, std::initializer_list<std::string_view> known) {
  if (!object.is_object()) RefuseKind(what, "an object");
  for (const auto& member : object.items()) {
    if (std::ranges::find(known, member.key()) == known.end())
      throw Refusal(fmt::format("\"{}\" is not supported in \"{}\"", member.key(), what));
  }
}

void RefuseUnimplemented(const Json& object, std::initializer_list<std::string_view> members) {
  for (const std::string_view member : members) {
    // Presence is enough: a member that holds null is refused here, though FindMember would take
    // it as absent.
    if (object.is_object() && object.contains(member))
      throw Refusal(Status::Unimplemented, fmt::format("\"{}\" is not supported by this server", member));
  }
}

std::string AsText(const Json& value, std::string_view what) {
  if (!value.is_string()) RefuseKind(what, "a text");
  return value.get<std::string>();
}

std::int32_t AsInt(const Json& value, std::string_view what) {
  using Limits = std::numeric_limits<std::int32_t>;
  // What is no number becomes NaN, which is unequal even to itself and so fails the first test
  // below. 3.0 passes as 3, while 3.5 and 2147483648 are refused. A double holds every 32-bit
  // integer exactly, so the cast loses nothing.
  const double number = value.is_number() ? value.get<double>() : std::nan("");
  if (number != std::trunc(number) || number < Limits::min() || number > Limits::max())
    RefuseKind(what, "a 32-bit integer");
  return static_cast<std::int32_t>(number);
}

// By default dump throws at bytes that are not UTF-8.
std::string ToText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

HttpResponse JsonResponse(const Json& value) { return {.body = ToText(value)}; }

}  // namespace backend
