/*
 * Reads the keys of animation tracks from authored data and computes a track's value at a given
 * time. ReadKeys checks count and order once, and At relies on both without checking again. Times
 * are fractions of the clip, so its length plays no part here.
 */
#include "engine/skeleton/clip.h"

#include <charconv>
#include <map>

namespace engine {
namespace {

using Approach = Track::Approach;

// Expects t from 0 to 1. Halfway, Smooth gives 0.5, In 0.25 and Out 0.75. Step stays at 0, so the
// old value holds until the next key's time is reached.
float Progress(Approach approach, float t) {
  switch (approach) {
    case Approach::Smooth:
      return t * t * (3 - 2 * t);
    case Approach::In:
      return t * t;
    case Approach::Out:
      return t * (2 - t);
    case Approach::Step:
      return 0;
    case Approach::Linear:
      break;
  }
  return t;
}

Track::Key ReadKey(float time, const DataTree& tree) {
  // The names begin with a space because parsing stops right behind the number: "30 in" leaves "
  // in", and "30" leaves nothing, which means Smooth.
  static const std::map<std::string_view, Approach> kApproaches = {{"", Approach::Smooth},
                                                                   {" linear", Approach::Linear},
                                                                   {" in", Approach::In},
                                                                   {" out", Approach::Out},
                                                                   {" step", Approach::Step}};
  const std::string& text = tree.AsText();
  float value = 0;
  const auto [rest, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  const auto approach = kApproaches.find(rest);
  if (error != std::errc() || approach == kApproaches.end()) {
    tree.Fail("expected a number, then perhaps linear, in, out or step");
  }
  return {time, value, approach->second};
}

}  // namespace

// Angles are mixed as plain numbers, so a caller that wants the shorter way round must adjust them
// first.
BonePose BonePose::MixedWith(const BonePose& other, float share) const {
  return {Lerp(x, other.x, share),           Lerp(y, other.y, share),           Lerp(rotate, other.rotate, share),
          Lerp(scaleX, other.scaleX, share), Lerp(scaleY, other.scaleY, share), Lerp(alpha, other.alpha, share)};
}

float ReadClipTime(const DataTree::Member& member) {
  const char* end = member.key.data() + member.key.size();
  // An empty key leaves this value untouched and so fails the range check. The check is written as
  // a negation so that NaN fails too.
  float time = -1;
  if (std::from_chars(member.key.data(), end, time).ptr != end || !(time >= 0 && time <= 1)) {
    member.value.Fail("'" + member.key + "' is no time: write a fraction of the clip, from 0 to 1");
  }
  return time;
}

std::vector<Track::Key> Track::ReadKeys(const DataTree& tree) {
  std::vector<Key> keys;
  if (tree.IsList()) {
    // Three values have two gaps and get the times 0, 0.5 and 1. The minimum of 1 avoids dividing
    // by zero for a single value.
    const float gaps = std::max(1.0f, static_cast<float>(tree.Items().size()) - 1);
    for (const DataTree& item : tree.Items()) keys.push_back(ReadKey(static_cast<float>(keys.size()) / gaps, item));
  } else {
    for (const auto& member : tree.Members()) keys.push_back(ReadKey(ReadClipTime(member), member.value));
  }
  if (keys.empty()) tree.Fail("expected at least one key");
  if (!std::ranges::is_sorted(keys, {}, &Key::time)) tree.Fail("the keys' times must rise");
  return keys;
}

// Needs at least one key. Before the first key and after the last, the nearest key's value holds.
float Track::At(float time) const {
  const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
  if (next == keys.begin()) return next->value;
  const Key& last = *std::prev(next);
  if (next == keys.end()) return last.value;
  // The next key is later than the time and the last one is not, so the divisor is above zero.
  // With {0: 0, 0.4: 30 in}, time 0.2 is halfway, In makes that 0.25, and the value is 7.5.
  return Lerp(last.value, next->value, Progress(next->approach, (time - last.time) / (next->time - last.time)));
}

}  // namespace engine
