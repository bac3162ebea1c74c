#include "backend/documents/field_mask.h"

#include <set>
#include <span>
#include <vector>

#include "backend/base/refusal.h"
#include "backend/documents/typed_value.h"

namespace backend {
namespace {

using Names = std::span<const std::string>;

// Between back quotes a dot is part of the name, and a backslash escapes the next character.
std::vector<std::string> SplitFieldPath(std::string_view text) {
  std::vector<std::string> names(1);
  bool quoted = false;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '`') {
      quoted = !quoted;
    } else if (text[i] == '.' && !quoted) {
      names.emplace_back();
    } else {
      if (text[i] == '\\' && quoted && i + 1 < text.size()) ++i;
      names.back() += text[i];
    }
  }
  if (quoted || std::ranges::any_of(names, &std::string::empty))
    throw Refusal("The update mask has a malformed field path");
  return names;
}

const Json* Find(const Json& fields, Names names) {
  if (names.size() == 1) return FindMember(fields, names[0]);
  const Json* map = FindField(fields, names[0], "mapValue");
  return map ? Find(map->at("fields"), names.subspan(1)) : nullptr;
}

void Set(Json& fields, Names names, const Json& value) {
  Json& field = fields[names[0]];
  if (names.size() == 1) {
    field = value;
    return;
  }
  if (!field.contains("mapValue")) field = Json::object();
  Set(field["mapValue"]["fields"], names.subspan(1), value);
}

void Erase(Json& fields, Names names) {
  if (names.size() == 1) {
    fields.erase(names[0]);
  } else if (FindField(fields, names[0], "mapValue")) {
    Erase(fields[names[0]]["mapValue"]["fields"], names.subspan(1));
  }
}

}  // namespace

void ApplyMask(Json& fields, const Json& update, const Json& fieldPaths) {
  // Each once, or a mask that repeats itself could have one large value copied for hours.
  std::set<std::vector<std::string>> paths;
  for (const Json& fieldPath : fieldPaths) paths.insert(SplitFieldPath(AsText(fieldPath, "fieldPaths")));
  for (const std::vector<std::string>& names : paths) {
    if (const Json* value = Find(update, names)) {
      Set(fields, names, *value);
    } else {
      Erase(fields, names);
    }
  }
}

}  // namespace backend
