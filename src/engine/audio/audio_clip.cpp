/*
 * Reads databases of sounds from YAML files, checks each recipe, and hands the sounds out as clips
 * named "database/sound". Lookups go through Database, which reads a file when it is first asked
 * for and keeps the result, so a mistake in a recipe shows up then and not at playback. In other
 * data a clip is stored as its name alone, and the codec finds it again through the same lookup.
 */
#include "engine/audio/audio_clip.h"

#include <fmt/format.h>

#include <map>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_recipe.h"
#include "engine/data/assets.h"
#include "engine/world_local.h"

namespace engine {

template <>
struct Codec<NoteSequence> {
  static void Read(const DataTree& tree, NoteSequence& notes, const ReadContext&) {
    try {
      notes = ParseNotes(tree.AsText());
    } catch (const std::invalid_argument& error) {
      tree.Fail(error.what());
    }
  }
  static DataTree Write(const NoteSequence& notes) { return notes.text; }
};

namespace {

constexpr std::string_view kFolder = "sounds";
constexpr float kLongestSeconds = 120;

// The references that Database returns survive later loads, because std::map does not move its
// elements as it grows.
WorldLocal<std::map<std::string, OrderedMap<std::string, AudioClip>, std::less<>>> databases;

void CheckLayer(const SoundLayer& layer, const DataTree& tree) {
  for (const auto& [key, value] : tree.Members()) {
    // Only sweep may be negative. With the other numbers at 0 or more, the checks below need to
    // test just for 0.
    if (key != "sweep" && value.IsNumber() && value.AsDouble() < 0) value.Fail(key + " cannot be negative");
  }
  if (layer.notes.steps == 0 && layer.length == 0) tree.Fail("a layer needs a length or notes");
  if (layer.attack == 0 || layer.release == 0) tree.Fail("an attack or a release of 0 would click");
  if (layer.step == 0 || layer.repeat == 0) tree.Fail("step and repeat must be above 0");
  if (layer.lowPassTo > 0 && layer.lowPass == 0) tree.Fail("lowPassTo needs a lowPass to start from");
  if (layer.resonance > 1) tree.Fail("resonance must be at most 1");
}

std::shared_ptr<const SoundRecipe> ReadRecipe(const DataTree& tree) {
  auto recipe = std::make_shared<const SoundRecipe>(FromTree<SoundRecipe>(tree));
  if (recipe->layers.empty()) tree.Fail("a sound needs layers");
  // The recipe's layers stand in the order of the tree's items, so the same index finds the data
  // to blame.
  for (size_t i = 0; i < recipe->layers.size(); ++i) CheckLayer(recipe->layers[i], tree["layers"].Items()[i]);
  if (recipe->peak <= 0 || recipe->peak > 1) tree["peak"].Fail("peak must be above 0 and at most 1");
  if (recipe->echoDelay < 0) tree["echoDelay"].Fail("echoDelay cannot be negative");
  if (recipe->compress < 0) tree["compress"].Fail("compress cannot be negative");
  if (recipe->Length() > kLongestSeconds) tree.Fail(fmt::format("a sound may last {} s at most", kLongestSeconds));
  return recipe;
}

}  // namespace

const OrderedMap<std::string, AudioClip>& AudioClip::Database(std::string_view database) {
  if (const auto found = databases->find(database); found != databases->end()) return found->second;
  OrderedMap<std::string, AudioClip> clips;
  const std::string path = fmt::format("{}/{}", kFolder, database);
  // A database without a file is kept as an empty one, and a lookup in it gives an absent clip.
  if (Assets::Exists(path + ".yaml")) {
    const DataTree& file = Assets::Load(path);
    const std::string& group = file.At("group").AsText();
    if (!Mixer::HasParameter(group)) file["group"].Fail(fmt::format("the mixer has no group '{}'", group));
    for (const auto& [name, tree] : file.At("sounds").Members()) {
      AudioClip& clip = clips[name];
      clip.name = fmt::format("{}/{}", database, name);
      clip.group = group;
      clip.recipe = ReadRecipe(tree);
    }
  }
  // Stored only when complete, so an exception on the way leaves no half-read database behind.
  return databases->emplace(database, std::move(clips)).first->second;
}

AudioClip AudioClip::Find(std::string_view database, std::string_view name) {
  const AudioClip* clip = Database(database).Find(std::string(name));
  return clip ? *clip : AudioClip();
}

std::vector<AudioClip> AudioClip::All() {
  std::vector<AudioClip> all;
  for (const std::string& path : Assets::List(kFolder, ".yaml")) {
    // Cuts off the folder and its slash: "sounds/ui" becomes "ui", the form that Database expects.
    for (const auto& [name, clip] : Database(path.substr(kFolder.size() + 1))) all.push_back(clip);
  }
  return all;
}

float AudioClip::Length() const { return recipe ? recipe->Length() : 0; }

bool AudioClip::Loops() const { return recipe && recipe->loop; }

void Codec<AudioClip>::Read(const DataTree& tree, AudioClip& clip, const ReadContext&) {
  // Reset first, so that null data leaves an absent clip and not the previous one.
  clip = {};
  if (tree.IsNull()) return;
  const std::string& name = tree.AsText();
  // Splits at the last slash, so a database name may contain slashes itself: "ui/menu/click" is
  // "click" in "ui/menu". A name without a slash leaves the clip absent and fails below.
  if (const size_t slash = name.rfind('/'); slash != std::string::npos) {
    clip = AudioClip::Find(name.substr(0, slash), name.substr(slash + 1));
  }
  if (!clip) tree.Fail(fmt::format("there is no sound '{}'", name));
}

DataTree Codec<AudioClip>::Write(const AudioClip& clip) { return clip ? DataTree(clip.Name()) : DataTree(); }

}  // namespace engine
