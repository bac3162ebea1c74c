#pragma once

#include <string>
#include <utility>

namespace backend {

// The client address group whose request this thread serves, while one lives: what is shared by group below the front
// end (the database's readers) learns it here rather than from every call on the way. One made inside another stands
// for it until it ends. Outside any, the group is empty, one for all.
class ServingGroup {
 public:
  explicit ServingGroup(std::string group) : group(std::move(group)), outer(current) { current = this; }
  ServingGroup(const ServingGroup&) = delete;
  ServingGroup& operator=(const ServingGroup&) = delete;
  ~ServingGroup() { current = outer; }

  static const std::string& Current() {
    static const std::string kNone;
    return current ? current->group : kNone;
  }

 private:
  static inline thread_local const ServingGroup* current = nullptr;

  std::string group;
  const ServingGroup* outer;
};

}  // namespace backend
