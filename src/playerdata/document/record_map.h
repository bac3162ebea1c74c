#pragma once

#include <memory>

#include "core/prelude.h"

namespace korvel::remotedata {

// A document's records by id. Reading leaves out entries that are null.
template <class Record>
struct RecordMap : OrderedMap<int, std::shared_ptr<Record>> {
  // Null when the id is missing.
  std::shared_ptr<Record> Get(int id) const { return this->contains(id) ? this->at(id) : nullptr; }
};

}  // namespace korvel::remotedata

template <class Record>
struct engine::Codec<korvel::remotedata::RecordMap<Record>> {
  using Plain = OrderedMap<int, std::shared_ptr<Record>>;

  static void Read(const DataTree& tree, Plain& map, const ReadContext&) {
    map.clear();
    for (const auto& [id, record] : FromTree<Plain>(tree)) {
      if (record) map.try_emplace(id, record);
    }
  }
  static DataTree Write(const Plain& map) { return ToTree(map); }
};
