#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/task.h"
#include "engine/data/data_tree.h"

namespace platform {

struct Document {
  std::string id;
  engine::DataTree fields;
};

struct Ordering {
  std::string field;
  bool descending = false;
};

// The documents whose field is a whole number from `least` to `most`.
struct Range {
  std::string field;
  std::int64_t least = 0;
  std::int64_t most = 0;
};

// The cloud's document store. A path names collections and documents in turn: "Users/ann",
// "Actions-Battle/1250/list". Fields are a map; whole numbers, reals, times (in UTC) and nulls keep their kinds.
// Every task ends in a later frame, in bounded time, and fails with a CloudError.
namespace Documents {

// Reads see this device's own writes at once. Without a server they answer from what was last read or written, and
// fail if that is nothing: "no document" always means that there is none.
engine::Task<std::optional<engine::DataTree>> Get(std::string path);
// Ties, and everything when no order is given, go by arrival. Documents that lack an ordered field are left out.
engine::Task<std::vector<Document>> List(std::string collection, std::vector<Ordering> order = {},
                                         std::optional<int> limit = {}, std::optional<Range> range = {});

// Writes are saved on the device inside the call and reach the server in order, after a restart if need be. The task
// ends when the server has the write or has proved out of reach; it fails if the write is refused for good.
engine::Task<> Set(std::string path, engine::DataTree fields);
// Keeps the fields that are not given, at any depth of maps. Lists are replaced whole.
engine::Task<> Merge(std::string path, engine::DataTree fields);
// Changes an existing document. The keys are dotted paths ("Arena.Level"), applied in order; a parent that is missing
// or is no map becomes one.
engine::Task<> Update(std::string path, engine::DataTree valuesByPath);
engine::Task<> Delete(std::string path);
// Gives the new document's id.
engine::Task<std::string> Add(std::string collection, engine::DataTree fields);

}  // namespace Documents
}  // namespace platform
