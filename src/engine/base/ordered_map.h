/*
 * Keeps the entries in a linked list, in insertion order, and beside it a sorted tree from each
 * key to its place in that list. Lookups go through the tree in logarithmic time, while iteration
 * and comparison walk the list. Adding, erasing and clearing must change both together, since a
 * tree entry whose list node is gone would dangle.
 */
#pragma once

#include <initializer_list>
#include <list>
#include <map>
#include <stdexcept>
#include <utility>

namespace engine {

// A map that iterates in the order of insertion. Overwriting keeps an entry's place, and references to entries
// stay valid until they are erased.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<const Key, Value>;
  using iterator = typename std::list<value_type>::iterator;
  using const_iterator = typename std::list<value_type>::const_iterator;

  OrderedMap() = default;
  // A repeated key keeps its first place and takes its last value: {a:1, b:2, a:3} becomes a:3,
  // b:2.
  OrderedMap(std::initializer_list<value_type> initial) {
    for (const auto& [key, value] : initial) insert_or_assign(key, value);
  }
  // The other map's index points into the other map's list, so a copy has to build its own.
  OrderedMap(const OrderedMap& other) {
    for (const auto& [key, value] : other) try_emplace(key, value);
  }
  // Iterators to list elements survive a move, so the moved index still fits.
  OrderedMap(OrderedMap&&) noexcept = default;
  // Taking `other` by value serves copying and moving alike; the old entries are freed with it.
  OrderedMap& operator=(OrderedMap other) noexcept {
    entries.swap(other.entries);
    index.swap(other.index);
    return *this;
  }

  iterator begin() { return entries.begin(); }
  iterator end() { return entries.end(); }
  const_iterator begin() const { return entries.begin(); }
  const_iterator end() const { return entries.end(); }
  std::size_t size() const { return entries.size(); }
  bool empty() const { return entries.empty(); }
  bool contains(const Key& key) const { return index.contains(key); }

  iterator find(const Key& key) {
    const auto found = index.find(key);
    // The tree's end means nothing to a caller, who compares with the list's end.
    return found == index.end() ? end() : found->second;
  }
  const_iterator find(const Key& key) const { return const_cast<OrderedMap*>(this)->find(key); }

  // Null when the key is missing.
  Value* Find(const Key& key) {
    const auto found = find(key);
    return found == end() ? nullptr : &found->second;
  }
  const Value* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }

  Value& at(const Key& key) {
    if (Value* value = Find(key)) return *value;
    throw std::out_of_range("The key is not in the map");
  }
  const Value& at(const Key& key) const { return const_cast<OrderedMap*>(this)->at(key); }
  Value& operator[](const Key& key) { return try_emplace(key).first->second; }

  template <class... Args>
  std::pair<iterator, bool> try_emplace(const Key& key, Args&&... args) {
    // A key that is present leaves its value and `args` untouched.
    if (const auto found = find(key); found != end()) return {found, false};
    const auto added = entries.emplace(entries.end(), key, Value(std::forward<Args>(args)...));
    index.emplace(key, added);
    return {added, true};
  }

  void insert_or_assign(const Key& key, Value value) {
    if (Value* existing = Find(key)) {
      *existing = std::move(value);
    } else {
      try_emplace(key, std::move(value));
    }
  }

  iterator erase(const_iterator position) {
    // The index goes first, because the key is read from the entry that the next line frees.
    index.erase(position->first);
    return entries.erase(position);
  }
  std::size_t erase(const Key& key) {
    const auto found = find(key);
    if (found == end()) return 0;
    erase(found);
    return 1;
  }
  void clear() {
    index.clear();
    entries.clear();
  }

  // Order counts: the same pairs inserted in another order are not equal.
  bool operator==(const OrderedMap& other) const { return entries == other.entries; }

 private:
  std::list<value_type> entries;
  std::map<Key, iterator> index;
};

}  // namespace engine
