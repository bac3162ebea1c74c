#pragma once

#include <algorithm>
#include <cmath>
#include <concepts>
#include <functional>
#include <limits>
#include <ranges>
#include <stdexcept>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/random_source.h"

// Functions on lists and sequences. Where there is no element to give, they give T{}: null, absent or 0.
// A getter or predicate may be a pointer to a member.
namespace korvel::ListExt {

template <class Sequence>
using Element = std::ranges::range_value_t<Sequence>;

template <class Sequence, class Getter>
using Result = std::remove_cvref_t<std::invoke_result_t<Getter&, std::ranges::range_reference_t<Sequence>>>;

namespace detail {

inline size_t Draw(size_t from, size_t to) {
  return engine::Chance().Int(static_cast<int>(from), static_cast<int>(to));
}

// Passes the position too, if the function takes it.
template <class Function, class T>
decltype(auto) CallAt(Function& function, T&& element, int position) {
  if constexpr (std::invocable<Function&, T>) {
    return std::invoke(function, std::forward<T>(element));
  } else {
    return std::invoke(function, std::forward<T>(element), position);
  }
}

template <class T>
T TakeAt(std::vector<T>& list, size_t position) {
  if (list.empty()) throw std::out_of_range("List is empty!");
  T element = std::move(list[position]);
  list.erase(list.begin() + position);
  return element;
}

template <class Sequence, class Getter, class Key, class Beats>
Element<Sequence> Best(Sequence&& sequence, Getter& getter, Key bound, Beats beats) {
  Element<Sequence> best{};
  for (auto&& element : sequence) {
    if (Key key = std::invoke(getter, element); beats(key, bound)) {
      best = element;
      bound = std::move(key);
    }
  }
  return best;
}

// Keys that are not numbers go last; a plain < on them would not be an ordering.
template <class T, class Getter, class Before>
void Sort(std::vector<T>& list, Getter& getter, Before before) {
  // NOLINTNEXTLINE(misc-redundant-expression): x == x is false for a key that is not a number.
  const auto precedes = [before](const auto& a, const auto& b) { return before(a, b) || (a == a && b != b); };
  std::ranges::stable_sort(list, precedes, std::ref(getter));
}

}  // namespace detail

// Walking, mapping and finding. ForEach and Map also pass the position to a function that takes it.

template <class Sequence, class Action>
void ForEach(Sequence&& sequence, Action action) {
  int position = 0;
  for (auto&& element : sequence) detail::CallAt(action, element, position++);
}

template <class Sequence, class Getter>
auto Map(Sequence&& sequence, Getter getter) {
  std::vector<std::remove_cvref_t<decltype(detail::CallAt(getter, *std::ranges::begin(sequence), 0))>> results;
  int position = 0;
  for (auto&& element : sequence) results.push_back(detail::CallAt(getter, element, position++));
  return results;
}

template <class T, class Getter>
auto ToArray(const std::vector<T>& list, Getter getter) {
  return Map(list, std::move(getter));
}

template <class Sequence, class Predicate>
Element<Sequence> Find(Sequence&& sequence, Predicate predict) {
  const auto found = std::ranges::find_if(sequence, predict);
  return found == std::ranges::end(sequence) ? Element<Sequence>{} : Element<Sequence>(*found);
}

// Find for records that are held by value: the record itself, or null.
template <class Sequence, class Predicate>
auto* FindPtr(Sequence& sequence, Predicate predict) {
  const auto found = std::ranges::find_if(sequence, predict);
  return found == std::ranges::end(sequence) ? nullptr : &*found;
}

template <class Sequence, class Predicate>
std::vector<Element<Sequence>> FindAll(Sequence&& sequence, Predicate predict,
                                       int maxAmount = std::numeric_limits<int>::max()) {
  std::vector<Element<Sequence>> matches;
  for (auto&& element : sequence) {
    if (std::invoke(predict, element)) matches.push_back(element);
    if (std::ssize(matches) == maxAmount) break;
  }
  return matches;
}

template <class Sequence, class Predicate>
bool HaveAny(const Sequence& list, Predicate predict) {
  return std::ranges::any_of(list, predict);
}

template <class Sequence, class T>
bool Contains(const Sequence& list, const T& value) {
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

// -1 when no element fits.
template <class Sequence, class Predicate>
int IndexOf(const Sequence& list, Predicate predicate) {
  const auto found = std::ranges::find_if(list, predicate);
  return found == std::ranges::end(list) ? -1 : static_cast<int>(found - std::ranges::begin(list));
}

// Random choice.

template <class Sequence>
Element<Sequence> Random(Sequence&& sequence) {
  const size_t count = std::ranges::distance(sequence);
  if (count == 0) return {};
  return *std::ranges::next(std::ranges::begin(sequence), count == 1 ? 0 : detail::Draw(0, count));
}

// One element that is not among `excepts`. As many exceptions as elements give nothing, whatever they are.
template <class Sequence>
Element<Sequence> Random(Sequence&& sequence, const std::vector<Element<Sequence>>& excepts) {
  const size_t count = std::ranges::distance(sequence);
  if (count == 1) {
    Element<Sequence> only = *std::ranges::begin(sequence);
    return !excepts.empty() && excepts.front() == only ? Element<Sequence>{} : only;
  }
  const auto excluded = [&](const auto& element) { return Contains(excepts, element); };
  if (excepts.size() >= count || std::ranges::all_of(sequence, excluded)) return {};
  while (true) {
    if (Element<Sequence> drawn = Random(sequence); !excluded(drawn)) return drawn;
  }
}

// Up to `amount` elements, drawn without putting back. If that is all of them, they keep their order.
template <class Sequence>
std::vector<Element<Sequence>> RandomMany(Sequence&& sequence, int amount,
                                          const std::vector<Element<Sequence>>& excepts = {}) {
  auto candidates = FindAll(sequence, [&](const auto& element) { return !Contains(excepts, element); });
  if (amount >= std::ssize(candidates)) return candidates;
  std::vector<Element<Sequence>> drawn;
  while (std::ssize(drawn) < amount) drawn.push_back(detail::TakeAt(candidates, detail::Draw(0, candidates.size())));
  return drawn;
}

template <class T>
void Shuffle(std::vector<T>& list) {
  for (size_t k = 0; k + 1 < list.size(); ++k) {
    std::iter_swap(list.begin() + k, list.begin() + detail::Draw(k, list.size()));
  }
}

// Taking out and putting in. PopRandom, Pop and Shift throw std::out_of_range on an empty list.

template <class T>
T PopRandom(std::vector<T>& list) {
  return detail::TakeAt(list, list.size() > 1 ? detail::Draw(0, list.size()) : 0);
}

template <class T>
T Pop(std::vector<T>& list) {
  return detail::TakeAt(list, list.size() - 1);
}

template <class T>
T Shift(std::vector<T>& list) {
  return detail::TakeAt(list, 0);
}

template <class T>
T RemoveLast(std::vector<T>& list) {
  return list.empty() ? T{} : Pop(list);
}

template <class T>
std::vector<T>& Unshift(std::vector<T>& list, std::type_identity_t<T> t) {
  list.insert(list.begin(), std::move(t));
  return list;
}

// Takes out the first element that fits.
template <class T, std::predicate<const T&> Predicate>
T Remove(std::vector<T>& list, Predicate predicate) {
  const int position = IndexOf(list, predicate);
  return position < 0 ? T{} : detail::TakeAt(list, position);
}

// Returns the removed elements.
template <class T, std::predicate<const T&> Predicate>
std::vector<T> RemoveAll(std::vector<T>& list, Predicate predicate) {
  std::vector<T> kept;
  std::vector<T> removed;
  for (const T& element : list) (std::invoke(predicate, element) ? removed : kept).push_back(element);
  list = std::move(kept);
  return removed;
}

// Returns how many elements were removed.
template <class T>
int RemoveAll(std::vector<T>& list, const std::vector<T>& subList) {
  return static_cast<int>(RemoveAll(list, [&](const T& element) { return Contains(subList, element); }).size());
}

template <class T>
void Replace(std::vector<T>& list, std::type_identity_t<T> t, int index) {
  if (index >= 0 && index < std::ssize(list)) list[index] = std::move(t);
}

template <class T>
void Fill(std::vector<T>& list, int amount, std::type_identity_t<T> value) {
  list.assign(std::max(amount, 0), value);
}

template <class T, std::invocable Creator>
void Fill(std::vector<T>& list, int amount, Creator creator) {
  list.clear();
  for (int i = 0; i < amount; ++i) list.push_back(creator());
}

// Neighbours. An element that is not in the list is followed by the first, and preceded by none.

template <class T>
T Next(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
  const size_t next = IndexOf(list, [&](const T& element) { return element == from; }) + 1;
  if (list.empty() || (!loop && next == list.size())) return {};
  return list[next % list.size()];
}

template <class T>
T Prev(const std::vector<T>& list, const std::type_identity_t<T>& from, bool loop = false) {
  const int position = IndexOf(list, [&](const T& element) { return element == from; });
  if (position > 0) return list[position - 1];
  return position == 0 && loop ? list.back() : T{};
}

// The value after `from`. Without `loop` the last is followed by itself.
template <class T, class Value, std::invocable<const T&> Getter>
Result<const std::vector<T>, Getter> Next(const std::vector<T>& list, const Value& from, Getter getter,
                                          bool loop = true) {
  if (list.empty()) return {};
  const size_t next = IndexOf(list, [&](const T& element) { return std::invoke(getter, element) == from; }) + 1;
  return std::invoke(getter, list[loop ? next % list.size() : std::min(next, list.size() - 1)]);
}

// Smallest and largest: the first element whose key is strictly beyond the start value and all other keys.

template <class Sequence, class Getter>
Element<Sequence> Min(Sequence&& sequence, Getter valueGetter, Result<Sequence, Getter> initValue) {
  return detail::Best(sequence, valueGetter, std::move(initValue), std::less());
}

template <class Sequence, class Getter>
Element<Sequence> Max(Sequence&& sequence, Getter valueGetter, Result<Sequence, Getter> initValue) {
  return detail::Best(sequence, valueGetter, std::move(initValue), std::greater());
}

template <class Sequence, class Getter, class Key = Result<Sequence, Getter>>
Element<Sequence> MinBy(Sequence&& sequence, Getter valueGetter,
                        std::type_identity_t<Key> minValue = std::numeric_limits<Key>::max()) {
  return Min(sequence, valueGetter, minValue);
}

template <class Sequence, class Getter, class Key = Result<Sequence, Getter>>
Element<Sequence> MaxBy(Sequence&& sequence, Getter valueGetter,
                        std::type_identity_t<Key> maxValue = std::numeric_limits<Key>::lowest()) {
  return Max(sequence, valueGetter, maxValue);
}

// Maps. Keys stand in the order of their first appearance.

// A later element with an equal key replaces the earlier one.
template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToMap(Sequence&& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
  engine::OrderedMap<Result<Sequence, KeyGetter>, Result<Sequence, ValueGetter>> map;
  for (auto&& element : sequence) {
    const auto key = std::invoke(keyGetter, element);
    map[key] = std::invoke(valueGetter, element);
  }
  return map;
}

template <class Sequence, class KeyGetter, class ValueGetter = std::identity>
auto ToListMap(Sequence&& sequence, KeyGetter keyGetter, ValueGetter valueGetter = {}) {
  engine::OrderedMap<Result<Sequence, KeyGetter>, std::vector<Result<Sequence, ValueGetter>>> map;
  for (auto&& element : sequence) map[std::invoke(keyGetter, element)].push_back(std::invoke(valueGetter, element));
  return map;
}

template <class Sequence, class KeyGetter>
auto ToMapCount(Sequence&& sequence, KeyGetter keyGetter) {
  engine::OrderedMap<Result<Sequence, KeyGetter>, int> map;
  for (auto&& element : sequence) ++map[std::invoke(keyGetter, element)];
  return map;
}

// Sorting and sub-lists. Equal keys keep their order, so that a seed gives the same game everywhere.

template <class T, class Getter>
void SortAsc(std::vector<T>& sequence, Getter getter) {
  detail::Sort(sequence, getter, std::less());
}

template <class T, class Getter>
void SortDesc(std::vector<T>& sequence, Getter getter) {
  detail::Sort(sequence, getter, std::greater());
}

// Up to `amount` elements from `fromIdx` on; with `allowLoop` it goes round, but only once.
template <class T>
std::vector<T> SubList(const std::vector<T>& list, int fromIdx, int amount = std::numeric_limits<int>::max(),
                       bool allowLoop = false) {
  const int count = static_cast<int>(list.size());
  if (fromIdx < 0 || fromIdx >= count) return {};
  std::vector<T> run;
  amount = std::min(amount, allowLoop ? count : count - fromIdx);
  for (int taken = 0; taken < amount; ++taken) run.push_back(list[(fromIdx + taken) % count]);
  return run;
}

}  // namespace korvel::ListExt
