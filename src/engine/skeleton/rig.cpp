/*
 * Loads rigs from their files and keeps one shared, constant Rig per name and world. Describe
 * first merges a file with those that it extends, and ReadRig then builds bones, parts and clips
 * in that order, because parts and tracks refer to bones by index. Errors are raised on the piece
 * of data that caused them. The codec stores no more than the rig's name.
 */
#include "engine/skeleton/rig.h"

#include <fmt/format.h>

#include "engine/data/assets.h"
#include "engine/draw/renderer.h"
#include "engine/world_local.h"

namespace engine {
namespace {

// Limits both chains of rigs that extend each other and chains of clips that are like each other,
// so that a circle ends in an error.
constexpr int kMaxNesting = 8;

const WorldLocal<std::map<std::string, std::shared_ptr<const Rig>>> loaded;

// Reports a misspelt field, which would otherwise go unnoticed.
void ExpectOnly(const DataTree& tree, std::initializer_list<std::string_view> keys) {
  for (const auto& [key, value] : tree.Members()) {
    if (std::ranges::find(keys, key) == keys.end()) value.Fail(fmt::format("unknown field '{}'", key));
  }
}

// Checked before loading, so that the error points to the place that names the rig.
const std::string& RigName(const DataTree& tree) {
  if (!Assets::Exists("rigs/" + tree.AsText() + ".yaml")) tree.Fail(fmt::format("there is no rig '{}'", tree.AsText()));
  return tree.AsText();
}

// Lays one clip over another. A bone's keys are replaced whole, so that old and new times never mingle.
void OverlayClip(DataTree& clip, const DataTree& over) {
  for (const auto& [key, value] : over.Members()) {
    // Only `keys` is merged, and only if the lower clip has some. Any other field replaces the old
    // one.
    DataTree* keys = key == "keys" ? clip.Find(key) : nullptr;
    if (!keys) {
      clip.Set(key, value);
      continue;
    }
    for (const auto& [bone, tracks] : value.Members()) keys->Set(bone, tracks);
  }
}

// The rig's file laid over those that it extends.
DataTree Describe(const std::string& name, int nesting = 0) {
  DataTree own = Assets::Load("rigs/" + name);
  ExpectOnly(own, {"extends", "art", "pixelsPerUnit", "bones", "parts", "clips"});
  const DataTree* base = own.Find("extends");
  if (!base) return own;
  if (nesting > kMaxNesting) base->Fail("this rig extends itself");

  DataTree description = Describe(RigName(*base), nesting + 1);
  // The clips are combined separately, bone by bone, and put back after the general merge below,
  // which would otherwise decide how they mix.
  DataTree clips = description["clips"];
  for (const auto& [clipName, clip] : own["clips"].Members()) {
    // A clip that the base lacks starts from an empty map.
    OverlayClip(clips.Has(clipName) ? *clips.Find(clipName) : clips.Set(clipName, DataTree::MakeMap()), clip);
  }
  description.Merge(own);
  description.Set("clips", std::move(clips));
  return description;
}

// The index is valid for good, since bones are only ever appended. The failure is reported on the
// data that used the name.
int BoneIndex(const Rig& rig, std::string_view name, const DataTree& user) {
  const auto found = std::ranges::find(rig.bones, name, &Rig::Bone::name);
  if (found == rig.bones.end()) user.Fail(fmt::format("there is no bone '{}'", name));
  return static_cast<int>(found - rig.bones.begin());
}

// Adds the bone after its parent, wherever that was written.
void AddBone(Rig& rig, const DataTree& bones, const std::string& name, std::size_t nesting = 0) {
  const DataTree* tree = bones.Find(name);
  // A bone may have been added already as the parent of an earlier one. An unknown name is ignored
  // here, and the BoneIndex call for its child then reports it.
  if (!tree || std::ranges::count(rig.bones, name, &Rig::Bone::name) > 0) return;
  if (nesting > Rig::kMaxBones) tree->Fail("this bone is its own ancestor");
  ExpectOnly(*tree, {"parent", "at", "alpha"});
  const DataTree& parent = tree->At("parent");
  // The parent goes in first, which gives it the lower index that drawing depends on. If "arm" is
  // written before its parent "body", body still becomes 1 and arm 2.
  AddBone(rig, bones, parent.AsText(), nesting + 1);
  // Tested after the parent was added, as that may have taken the last place. The root counts too,
  // which leaves 31 for authored bones. Skeleton::Draw has an array of exactly this size.
  if (rig.bones.size() == Rig::kMaxBones) tree->Fail(fmt::format("a rig has at most {} bones", Rig::kMaxBones));

  // Authored positions have y down, and pivots have y up: [10, 20] becomes (10, -20).
  Rig::Bone bone{name, BoneIndex(rig, parent.AsText(), parent), FromTree<Vec2>((*tree)["at"]) * Vec2(1, -1)};
  ReadInto((*tree)["alpha"], bone.alpha);
  rig.bones.push_back(std::move(bone));
}

Rig::Part ReadPart(const Rig& rig, const DataTree& art, const DataTree& tree) {
  ExpectOnly(tree, {"group", "bone", "skins", "switch"});
  // For the art "cat" and the group "tail" the sprite's key is "cat#tail".
  const std::string key = art.AsText() + "#" + tree.At("group").AsText();
  const Sprite sprite = Sprite::Find(key);
  if (!sprite) tree.Fail(fmt::format("there is no sprite '{}'", key));
  return {sprite, sprite.Red(), BoneIndex(rig, tree.At("bone").AsText(), tree),
          FromTree<std::vector<std::string>>(tree["skins"]), FromTree<std::string>(tree["switch"])};
}

void AddTracks(Clip& clip, int bone, const DataTree& properties) {
  // A multimap, because "scale" stands for two properties and so yields two tracks with the same
  // keys. If a bone has both "scale" and "scaleX", the one written later wins, since the tracks
  // are applied in order.
  static const std::multimap<std::string, float BonePose::*> kProperties = {
      {"x", &BonePose::x},           {"y", &BonePose::y},          {"rotate", &BonePose::rotate},
      {"scale", &BonePose::scaleX},  {"scale", &BonePose::scaleY}, {"scaleX", &BonePose::scaleX},
      {"scaleY", &BonePose::scaleY}, {"alpha", &BonePose::alpha}};
  for (const auto& [name, keys] : properties.Members()) {
    const auto [first, last] = kProperties.equal_range(name);
    if (first == last) keys.Fail(fmt::format("a bone has no property '{}'", name));
    for (auto property = first; property != last; ++property) {
      clip.tracks.push_back({bone, property->second, Track::ReadKeys(keys)});
    }
  }
}

// The clip laid over those that it is like.
DataTree DescribeClip(const DataTree& clips, const DataTree& clip, int nesting = 0) {
  // The clips passed in are those of the merged rig. A clip inherited from a base is therefore
  // like the extending rig's version of the other clip, if there is one.
  ExpectOnly(clip, {"like", "length", "events", "keys"});
  const DataTree* like = clip.Find("like");
  if (!like) return clip;
  if (!clips.Has(like->AsText())) like->Fail(fmt::format("there is no clip '{}'", like->AsText()));
  if (nesting > kMaxNesting) like->Fail("this clip is like itself");
  DataTree description = DescribeClip(clips, clips[like->AsText()], nesting + 1);
  OverlayClip(description, clip);
  return description;
}

Clip ReadClip(const Rig& rig, const std::string& name, const DataTree& tree) {
  // The length may come from the clip that this one is like, but some clip in the chain must give
  // it.
  Clip clip{name, tree.At("length").AsFloat()};
  // Playback divides by the length. The negated test refuses NaN as well.
  if (!(clip.length > 0)) tree["length"].Fail("a clip's length must be above 0");
  for (const auto& [bone, properties] : tree["keys"].Members()) {
    AddTracks(clip, BoneIndex(rig, bone, properties), properties);
  }
  for (const auto& event : tree["events"].Members()) clip.events.push_back({ReadClipTime(event), event.value.AsText()});
  // Skeleton::RaiseEvents waits for the cues one after another, so they must be in order of time.
  // Cues at the same time keep the order in which they were written.
  std::ranges::stable_sort(clip.events, {}, &Clip::Cue::time);
  return clip;
}

Rig ReadRig(const std::string& name) {
  const DataTree tree = Describe(name);
  // The root is always bone 0 and has no parent. The default scale applies unless the file gives
  // its own.
  Rig rig{name, kPixelsPerUnit, {{"root"}}};
  ReadInto(tree["pixelsPerUnit"], rig.pixelsPerUnit);
  for (const auto& bone : tree["bones"].Members()) AddBone(rig, tree["bones"], bone.key);
  // The art is looked up for each part, so a rig without parts does not need any.
  for (const DataTree& part : tree["parts"].Items()) rig.parts.push_back(ReadPart(rig, tree.At("art"), part));
  for (const auto& [clipName, clip] : tree["clips"].Members()) {
    rig.clips.push_back(ReadClip(rig, clipName, DescribeClip(tree["clips"], clip)));
  }
  return rig;
}

}  // namespace

bool Rig::Part::IsIn(std::string_view skin) const { return skins.empty() || std::ranges::count(skins, skin) > 0; }

std::shared_ptr<const Rig> Rig::Load(const std::string& name) {
  // If reading throws, the entry stays empty and the next call reads the file again.
  std::shared_ptr<const Rig>& rig = (*loaded)[name];
  if (!rig) rig = std::make_shared<const Rig>(ReadRig(name));
  return rig;
}

// The pointer leads into the rig's own list, so it is valid only as long as the rig is.
const Clip* Rig::FindClip(std::string_view clipName) const {
  const auto found = std::ranges::find(clips, clipName, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

const Clip& Rig::GetClip(std::string_view clipName) const {
  if (const Clip* clip = FindClip(clipName)) return *clip;
  throw std::invalid_argument(fmt::format("The rig '{}' has no clip '{}'", name, clipName));
}

void Codec<std::shared_ptr<const Rig>>::Read(const DataTree& tree, std::shared_ptr<const Rig>& value,
                                             const ReadContext&) {
  value = tree.IsNull() ? nullptr : Rig::Load(RigName(tree));
}

DataTree Codec<std::shared_ptr<const Rig>>::Write(const std::shared_ptr<const Rig>& value) {
  return value ? DataTree(value->name) : DataTree();
}

}  // namespace engine
