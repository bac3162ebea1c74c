#pragma once

#include <string>

#include "engine/data/codec.h"
#include "engine/scene/node.h"

namespace engine {

// Something to make copies of: an asset under assets/templates/, loaded on first use, or a node of the scene.
// Authored as the asset's path, as {extends: path, with: {...}, ...} for a variant of it, or as a node's name.
class Template {
 public:
  Template() = default;
  Template(std::nullptr_t) {}
  // The path is without "templates/" and ".yaml".
  explicit Template(std::string path) : key(std::move(path)) {}
  Template(Node& node) : sceneNode(node) {}

  static bool Exists(std::string_view path);

  explicit operator bool() const { return !key.empty() || sceneNode; }
  bool operator==(const Template& other) const { return key == other.key && sceneNode == other.sceneNode; }
  // Tells templates apart; for a plain asset it is the path.
  std::string Key() const;

  // What copies are made from. An asset's original is never active and must not be changed.
  Node& Original() const;

  // A copy with the original's name, switch and local placement. Its OnAttached and OnEnabled run in this call.
  Node& Instantiate(Node* parent = nullptr) const;
  // The copy stands at this world position before its hooks run.
  Node& InstantiateAt(Vec2 position, Node* parent = nullptr) const;
  // The copy's T; throws if its root has none.
  template <class T>
  T& Instantiate(Node* parent = nullptr) const {
    return *Instantiate(parent).Get<T>();
  }

 private:
  friend struct Codec<Template>;

  std::string key;
  std::shared_ptr<const DataTree> variant;
  Ref<Node> sceneNode;
};

template <>
struct Codec<Template> {
  static void Read(const DataTree& tree, Template& value, const ReadContext& context);
  static DataTree Write(const Template& value);
  static void Copy(const Template& from, Template& to, const CopyContext& context);
};

// Builds a node, as a template would describe it, straight into the scene.
Node& BuildNode(const DataTree& description, std::string name, Node* parent = nullptr);

}  // namespace engine
