#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <utility>

namespace backend {

// Items of many groups, such as the requests of many client addresses, taken in turn: the next is the oldest item of
// the group with fewest in hand, counting those that wait and those taken and not yet done. It is bounded, and room is
// made at the cost of the group with most in hand, so that a crowd behind one group neither goes first nor keeps the
// others out. Not thread-safe: its owner holds a lock.
template <class T>
class FairQueue {
 public:
  explicit FairQueue(size_t mostWaiting) : mostWaiting(mostWaiting) {}

  // Queues an item. When mostWaiting wait already, the newest item of the group with most in hand is refused to make
  // room, if that group has more in hand than this one's would have; otherwise this item is. Gives back what is
  // refused.
  std::optional<T> Push(const std::string& group, T item) {
    if (waiting >= mostWaiting) {
      const auto crowd = ready.empty() ? ready.end() : std::prev(ready.end());
      if (crowd == ready.end() || std::get<0>(*crowd) <= InHand(group) + 1) return item;
      Group& crowded = groups.at(std::get<2>(*crowd));
      const std::string crowdName = std::get<2>(*crowd);
      ready.erase(crowd);
      std::optional<T> refused = std::move(crowded.items.back().second);
      crowded.items.pop_back();
      --waiting;
      Reorder(crowdName, crowded);
      Add(group, std::move(item));
      return refused;
    }
    Add(group, std::move(item));
    return std::nullopt;
  }

  // Takes the next item and its group, which keeps it in hand until Done.
  std::optional<std::pair<std::string, T>> Pop() {
    if (ready.empty()) return std::nullopt;
    const std::string name = std::get<2>(*ready.begin());
    ready.erase(ready.begin());
    Group& group = groups.at(name);
    std::pair<std::string, T> next{name, std::move(group.items.front().second)};
    group.items.pop_front();
    ++group.taken;
    --waiting;
    Reorder(name, group);
    return next;
  }

  // An item that Pop gave of the group is done with.
  void Done(const std::string& name) {
    const auto found = groups.find(name);
    if (found == groups.end() || found->second.taken == 0) return;
    Group& group = found->second;
    if (!group.items.empty()) ready.erase(KeyOf(name, group));
    --group.taken;
    Reorder(name, group);
  }

  // Counts one more in hand for the group until Done, as an item taken does: for what a group holds outside the queue.
  void Hold(const std::string& name) {
    Group& group = groups[name];
    if (!group.items.empty()) ready.erase(KeyOf(name, group));
    ++group.taken;
    Reorder(name, group);
  }

  size_t Waiting() const { return waiting; }

  size_t InHand(const std::string& name) const {
    const auto found = groups.find(name);
    return found == groups.end() ? 0 : found->second.InHand();
  }

 private:
  struct Group {
    // Each with the order of its arrival.
    std::deque<std::pair<std::uint64_t, T>> items;
    size_t taken = 0;

    size_t InHand() const { return items.size() + taken; }
  };
  // The groups with items waiting: fewest in hand first, then the one whose oldest item came first.
  using Key = std::tuple<size_t, std::uint64_t, std::string>;

  static Key KeyOf(const std::string& name, const Group& group) {
    return {group.InHand(), group.items.front().first, name};
  }

  void Add(const std::string& name, T item) {
    Group& group = groups[name];
    if (!group.items.empty()) ready.erase(KeyOf(name, group));
    group.items.emplace_back(arrivals++, std::move(item));
    ++waiting;
    Reorder(name, group);
  }

  // After a change to a group that is not among those ready.
  void Reorder(const std::string& name, const Group& group) {
    if (!group.items.empty()) {
      ready.insert(KeyOf(name, group));
    } else if (group.taken == 0) {
      groups.erase(name);
    }
  }

  size_t mostWaiting;
  size_t waiting = 0;
  std::uint64_t arrivals = 0;
  std::map<std::string, Group, std::less<>> groups;
  std::set<Key> ready;
};

}  // namespace backend
