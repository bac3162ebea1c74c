#pragma once

#include <string>
#include <vector>

#include "content/base/base_data.h"

namespace korvel {

// A spot in an authored file, at which the content check can report a fault. What the file leaves out is reported
// at the nearest spot that it has.
class Place {
 public:
  Place(const DataTree& tree, std::vector<std::string>& faults) : tree(&tree), faults(&faults) {}

  Place operator[](std::string_view key) const;
  Place Item(std::size_t index) const;
  // Null for a spot that the file leaves out.
  const DataTree* Tree() const { return exact ? tree : nullptr; }

  // Reports "file:line: 'entry': problem" unless it holds, and gives whether it does.
  template <class... Args>
  bool Expect(bool holds, fmt::format_string<Args...> problem, Args&&... args) const {
    if (!holds) Report(fmt::vformat(problem, fmt::make_format_args(args...)));
    return holds;
  }
  void Report(std::string_view problem) const;

  // Calls visit(place, record) for each record of a list that was read from this spot.
  template <class List, class Visit>
  void Each(const List& records, Visit visit) const {
    for (std::size_t i = 0; i < records.size(); ++i) {
      if constexpr (requires { records[i].get(); }) {
        visit(Item(i), *records[i]);
      } else {
        visit(Item(i), records[i]);
      }
    }
  }

 private:
  Place Enter(const DataTree* inner) const;

  const DataTree* tree;
  std::vector<std::string>* faults;
  std::string entryName;
  bool exact = true;
};

}  // namespace korvel
