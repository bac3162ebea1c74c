#pragma once

#include <string>
#include <vector>

#include "engine/base/geometry.h"
#include "engine/data/data_tree.h"

namespace engine {

// How far a bone is from its rest, in the drawing's own terms: pixels with y down, degrees clockwise.
struct BonePose {
  float x = 0;
  float y = 0;
  float rotate = 0;
  float scaleX = 1;
  float scaleY = 1;
  float alpha = 1;

  BonePose MixedWith(const BonePose& other, float share) const;
};

// The keys of one property of one bone. Times are fractions of the clip.
struct Track {
  // How the value travels to a key from the one before.
  enum class Approach { Smooth, Linear, In, Out, Step };

  struct Key {
    float time;
    float value;
    Approach approach;
  };

  // From evenly spaced values, [0, -3, 0], or from times and values, {0: 0, 0.4: 30 in}.
  static std::vector<Key> ReadKeys(const DataTree& tree);
  float At(float time) const;

  int bone;
  float BonePose::* property;
  std::vector<Key> keys;
};

// The key of an authored `time: ...` entry.
float ReadClipTime(const DataTree::Member& member);

// One named motion of a rig.
struct Clip {
  struct Cue {
    float time;  // A fraction of the clip.
    std::string name;
  };

  std::string name;
  float length = 1;  // Seconds.
  std::vector<Track> tracks;
  std::vector<Cue> events;
};

}  // namespace engine
