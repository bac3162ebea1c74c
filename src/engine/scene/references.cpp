/*
 * Resolves the node names in authored data, searching outward from the node that holds the
 * reference.
 */
#include "engine/scene/references.h"

#include <fmt/format.h>

namespace engine {

Node* FindNearest(Node& from, std::string_view path) {
  if (path == ".") return &from;
  if (path == "..") return from.Parent();
  if (path.starts_with("../")) return from.Parent() ? FindNearest(*from.Parent(), path.substr(3)) : nullptr;
  for (Node* scope = &from; scope; scope = scope->Parent()) {
    // What lies below goes before the scope itself: from a node "Panel" with a "Panel" inside, the
    // name means the inner one.
    if (Node* found = scope->FindDescendant(path)) return found;
    if (scope->name == path) return scope;
  }
  return nullptr;
}

Node& detail::ReadNodeReference(const DataTree& tree, const ReadContext& context) {
  Node* node = context.node ? FindNearest(*context.node, tree.AsText()) : nullptr;
  if (!node) tree.Fail(fmt::format("there is no node '{}'", tree.AsText()));
  return *node;
}

}  // namespace engine
