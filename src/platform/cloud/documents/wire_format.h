#pragma once

#include <string>
#include <string_view>

#include "engine/data/data_tree.h"

namespace platform {

// {"Elo": 5} and {"Elo": {"integerValue": "5"}}: JSON alone would lose the kinds.
engine::DataTree ToTypedFields(const engine::DataTree& fields);
engine::DataTree FromTypedFields(const engine::DataTree& typed);

// What the server calls the document at a path.
std::string DocumentName(std::string_view path);
// The address of an action (":commit") on a document, or with an empty path on the whole store.
std::string DocumentsUrl(std::string_view path, std::string_view action);

// "Users" and "ann" of "Users/ann".
std::string_view ParentOf(std::string_view path);
std::string_view LastStepOf(std::string_view path);

}  // namespace platform
