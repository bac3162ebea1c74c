#pragma once

#include "backend/base/json.h"

// A document's fields are stored as they travel: {"Elo": {"integerValue": "25"}, "Deck": {"arrayValue": {"values":
// []}}}.
namespace backend {

// The "fields" of a document or map value in their one stored form. Throws a Refusal if a value is malformed.
Json CheckedFields(const Json& holder);

// Checked fields as a plain JSON object. A timestamp becomes a text.
Json PlainFields(const Json& fields);

// The content of a checked field, if there is one of that kind ("integerValue").
const Json* FindField(const Json& fields, std::string_view name, std::string_view kind);

}  // namespace backend
