#pragma once

#include <deque>
#include <utility>

namespace platform {

// The latest things that a device service was asked to do, oldest first.
template <class Entry>
class Journal : public std::deque<Entry> {
 public:
  void Note(Entry entry) {
    constexpr size_t kCapacity = 1000;
    if (this->size() == kCapacity) this->pop_front();
    this->push_back(std::move(entry));
  }
};

}  // namespace platform
