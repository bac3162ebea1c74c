#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/data/class_table.h"
#include "engine/scene/node.h"

namespace engine {

// Makes subtrees on the scene's shelf, where no hook runs, and then puts them into the scene whole.
class NodeBuilder {
 public:
  // Throws DataError and leaves nothing behind.
  static Node& Build(const DataTree& description, std::string name);
  static Node& Copy(const Node& original);
  static Node& Place(Node& node, Node* parent, std::optional<Vec2> worldPosition = std::nullopt);

 private:
  struct Unread {
    Component* component;
    const DataTree* fields;
  };

  static void Shape(Node& node, const DataTree& description, std::vector<Unread>& unread);
  static bool ReadProperty(Node& node, const DataTree::Member& member);
  static void AddRequired(Node& node);
  static Component& Attach(Node& node, std::unique_ptr<Object> object);
  static void CopyShape(const Node& from, Node& to, CopyContext& context,
                        std::vector<std::pair<const Component*, Component*>>& pairs);
};

}  // namespace engine
