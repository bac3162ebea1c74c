/*
 * Supplies the node that a template's copies are made from, and makes those copies. A template
 * holds either a key, perhaps with a variant description, or a node of the scene. Reading decides
 * which, and Original builds a keyed one on first use and keeps it for the world.
 */
#include "engine/scene/template.h"

#include <fmt/format.h>

#include "engine/base/errors.h"
#include "engine/data/assets.h"
#include "engine/scene/node_builder.h"
#include "engine/scene/references.h"
#include "engine/world_local.h"

namespace engine {
namespace {

// Variants are filed under their JSON, so two with the same description share one original.
const WorldLocal<std::map<std::string, Ref<Node>>> originals;

// Without a slash rfind gives npos, and npos + 1 is 0, so the whole path is returned:
// "props/crate" and "crate" both give "crate".
std::string LastName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

}  // namespace

bool Template::Exists(std::string_view path) { return Assets::Exists(fmt::format("templates/{}.yaml", path)); }

std::string Template::Key() const { return sceneNode ? fmt::format("#{}", sceneNode->Id()) : key; }

Node& Template::Original() const {
  if (sceneNode) return *sceneNode;
  if (key.empty()) throw NullReferenceError("Used an absent template");
  // The reference stays valid if building adds other entries, since a std::map does not move its
  // elements. If building throws, the entry stays empty and the next use tries again.
  Ref<Node>& original = (*originals)[key];
  if (!original) {
    // A plain path is wrapped as a description that only extends it, so both kinds are built in
    // the same way.
    const DataTree description = variant ? *variant : DataTree::MakeMap({{"extends", key}});
    original = NodeBuilder::Build(description, LastName(description.At("extends").AsText()));
  }
  return *original;
}

Node& Template::Instantiate(Node* parent) const { return NodeBuilder::Place(NodeBuilder::Copy(Original()), parent); }

Node& Template::InstantiateAt(Vec2 position, Node* parent) const {
  return NodeBuilder::Place(NodeBuilder::Copy(Original()), parent, position);
}

void Codec<Template>::Read(const DataTree& tree, Template& value, const ReadContext& context) {
  value = Template();
  if (tree.IsNull()) return;
  const DataTree& path = tree.IsMap() ? tree.At("extends") : tree;
  // An asset takes precedence over a node of the same name, and a map is never looked up as a
  // node.
  if (Template::Exists(path.AsText())) {
    value.key = tree.IsMap() ? ToJson(tree) : path.AsText();
    if (tree.IsMap()) value.variant = std::make_shared<const DataTree>(tree);
  } else if (Node* node = context.node && !tree.IsMap() ? FindNearest(*context.node, path.AsText()) : nullptr) {
    value.sceneNode = node;
  } else {
    path.Fail(fmt::format("there is no template or node '{}'", path.AsText()));
  }
}

DataTree Codec<Template>::Write(const Template& value) {
  if (value.variant) return *value.variant;
  return value.key.empty() ? DataTree() : DataTree(value.key);
}

void Codec<Template>::Copy(const Template& from, Template& to, const CopyContext& context) {
  to = from;
  // The node is copied again through the context, while key and variant are shared as they are.
  CopyFields(from.sceneNode, to.sceneNode, context);
}

Node& BuildNode(const DataTree& description, std::string name, Node* parent) {
  return NodeBuilder::Place(NodeBuilder::Build(description, std::move(name)), parent);
}

}  // namespace engine
