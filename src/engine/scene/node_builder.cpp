/*
 * Turns a data tree or an existing node into a new subtree under the shelf, and moves such a
 * subtree into the scene. Build and Copy both work in two passes: the first makes all nodes and
 * components, the second fills the component fields, so that a reference can point to anything in
 * the subtree. Nodes made here stay dormant until UpdateActivity, which Place calls last.
 */
#include "engine/scene/node_builder.h"

#include <fmt/format.h>

#include "engine/scene/scene.h"
#include "engine/scene/template_expansion.h"

namespace engine {
namespace {

// Gives the lower anchor as min and the upper as max. A preset name or a list of two makes a
// point, except for the "fill" presets: [0.25, 1] puts both anchors at (0.25, 1), so nothing
// stretches.
Rect ReadAnchors(const DataTree& tree) {
  static const std::map<std::string, Rect> kPresets = {
      {"center", {{0.5f, 0.5f}, {0.5f, 0.5f}}}, {"top", {{0.5f, 1}, {0.5f, 1}}},
      {"bottom", {{0.5f, 0}, {0.5f, 0}}},       {"left", {{0, 0.5f}, {0, 0.5f}}},
      {"right", {{1, 0.5f}, {1, 0.5f}}},        {"top-left", {{0, 1}, {0, 1}}},
      {"top-right", {{1, 1}, {1, 1}}},          {"bottom-left", {{0, 0}, {0, 0}}},
      {"bottom-right", {{1, 0}, {1, 0}}},       {"fill", {{0, 0}, {1, 1}}},
      {"fill-x", {{0, 0.5f}, {1, 0.5f}}},       {"fill-y", {{0.5f, 0}, {0.5f, 1}}},
      {"fill-top", {{0, 1}, {1, 1}}},           {"fill-bottom", {{0, 0}, {1, 0}}},
      {"fill-left", {{0, 0}, {0, 1}}},          {"fill-right", {{1, 0}, {1, 1}}},
  };
  if (tree.IsText()) {
    const auto preset = kPresets.find(tree.AsText());
    // Fail has to leave by an exception, since the next line dereferences the iterator.
    if (preset == kPresets.end()) tree.Fail(fmt::format("unknown anchor '{}'", tree.AsText()));
    return preset->second;
  }
  if (tree.Items().size() != 2) return FromTree<Rect>(tree);
  const Vec2 point = FromTree<Vec2>(tree);
  return {point, point};
}

// Distances [left, bottom, right, top] inward from the anchors. They hold on the axes that stretch.
void ApplyInset(Node& node, const Rect& inset) {
  Vec2 min = node.OffsetMin();
  Vec2 max = node.OffsetMax();
  for (int axis = 0; axis < 2; ++axis) {
    // Where the anchors coincide, the offsets made by position and size stay; "fill-x" thus
    // ignores the inset's bottom and top.
    if (node.AnchorMin()[axis] == node.AnchorMax()[axis]) continue;
    min[axis] = inset.min[axis];
    // Offsets grow to the right and up, so inward from the upper anchor is negative. With "fill"
    // in a parent of 200 by 100, [10, 20, 30, 40] gives the offsets (10, 20) and (-30, -40), and a
    // size of 160 by 40.
    max[axis] = -inset.max[axis];
  }
  node.SetOffsets(min, max);
}

}  // namespace

Node& NodeBuilder::Build(const DataTree& description, std::string name) {
  // Must live until the fields are read, because each Unread points into this tree.
  const DataTree expanded = ExpandTemplates(description);
  Node& root = Scene::Current().Shelf().AddDormantChild(std::move(name));
  try {
    // Every node and component is there before any field is read, so that fields can refer to them.
    std::vector<Unread> unread;
    Shape(root, expanded, unread);
    // The component's own node is the context, from which the names of other nodes are looked up.
    for (const auto& [component, fields] : unread)
      ClassOf(*component).Read(*fields, *component, {&component->GetNode()});
  } catch (...) {
    // Takes the half-made subtree off the shelf, with all that was attached to it so far.
    root.DestroyNow();
    throw;
  }
  return root;
}

// Handles one node and then its children, depth first. Component fields are only noted in
// `unread`, not read.
void NodeBuilder::Shape(Node& node, const DataTree& description, std::vector<Unread>& unread) {
  for (const DataTree::Member& member : description.Members()) {
    if (member.key == "children" || member.key == "inset" || ReadProperty(node, member)) continue;
    // "Image#2" gives the class "Image", so a node can list several of one class under different
    // keys. Without a '#', the whole key is the class.
    const std::string className = member.key.substr(0, member.key.find('#'));
    const ClassInfo* info = FindClass(className);
    // Attach casts without a check and relies on this test that the class derives from Component.
    if (!info || !info->create || !info->fields->Extends(detail::FieldsOf<Component>())) {
      member.value.Fail(fmt::format("'{}' is neither a component nor a property of a node", className));
    }
    unread.push_back({&Attach(node, info->create()), &member.value});
  }
  // Waits until all members are read, as it builds on anchors, pivot, position and size, in
  // whatever order they were written.
  if (const DataTree& inset = description["inset"]; !inset.IsNull()) ApplyInset(node, FromTree<Rect>(inset));
  // Comes after the loop, so that AddRequiredComponents meets every component the description
  // lists.
  AddRequired(node);
  for (const auto& [name, child] : description["children"].Members()) Shape(node.AddDormantChild(name), child, unread);
}

// Returns false for a key that is no property, which Shape then takes for a class name. Most
// fields are set directly, without MarkStale or UpdateActivity: a new node starts out stale, and
// its activity is settled later.
bool NodeBuilder::ReadProperty(Node& node, const DataTree::Member& member) {
  const auto& [key, value] = member;
  const auto read = [&member](std::string_view name, auto& field) {
    if (member.key == name) ReadInto(member.value, field);
    return member.key == name;
  };
  if (key == "anchor") {
    const Rect anchors = ReadAnchors(value);
    node.SetAnchors(anchors.min, anchors.max);
    return true;
  }
  if (key == "pivot") {
    // Takes the same forms as an anchor: "top-left" gives (0, 1), and "fill", which spans a range,
    // its centre (0.5, 0.5).
    node.SetPivot(ReadAnchors(value).Center());
    return true;
  }
  return read("name", node.name) || read("active", node.active) || read("position", node.anchoredPosition) ||
         read("size", node.sizeDelta) || read("scale", node.scale) || read("rotation", node.rotation) ||
         read("depth", node.depth) || read("layer", node.layer);
}

void NodeBuilder::AddRequired(Node& node) {
  auto& components = node.components;
  // Walks a snapshot, because the calls below add to the vector and reorder it.
  for (const Ref<Component>& component : node.GetAll<Component>()) {
    const auto countBefore = std::ssize(components);
    component->AddRequiredComponents(node);
    const auto position = std::ranges::find(components, component.Get(), &std::unique_ptr<Component>::get);
    // Moves what was just appended to directly before the component that needs it. If A in [A, B]
    // adds X, [A, B, X] becomes [X, A, B]. If nothing was added, the middle is the end and the
    // order stays.
    std::rotate(position, components.begin() + countBefore, components.end());
  }
}

// Takes ownership of an object that must be a Component. It sets the owner itself and calls no
// hook.
Component& NodeBuilder::Attach(Node& node, std::unique_ptr<Object> object) {
  Component& component = *node.components.emplace_back(static_cast<Component*>(object.release()));
  component.ownNode = &node;
  return component;
}

Node& NodeBuilder::Copy(const Node& original) {
  Node& root = Scene::Current().Shelf().AddDormantChild(original.name);
  CopyContext context;
  std::vector<std::pair<const Component*, Component*>> pairs;
  CopyShape(original, root, context, pairs);
  // By now `copies` holds the whole subtree, so a reference to a node or component within it is
  // redirected to the copy, even one that comes later in the tree. References to the outside keep
  // their target.
  for (const auto& [from, to] : pairs) ClassOf(*from).Copy(*from, *to, context);
  return root;
}

void NodeBuilder::CopyShape(const Node& from, Node& to, CopyContext& context,
                            std::vector<std::pair<const Component*, Component*>>& pairs) {
  to.active = from.active;
  to.anchoredPosition = from.anchoredPosition;
  to.scale = from.scale;
  to.rotation = from.rotation;
  to.anchorMin = from.anchorMin;
  to.anchorMax = from.anchorMax;
  to.pivot = from.pivot;
  to.sizeDelta = from.sizeDelta;
  to.depth = from.depth;
  to.layer = from.layer;
  context.copies[&from] = &to;
  for (const auto& component : from.components) {
    // Required components need no extra step here: those the original has are in its list and are
    // copied in the same order.
    Component& copy = Attach(to, ClassOf(*component).create());
    context.copies[component.get()] = &copy;
    pairs.emplace_back(component.get(), &copy);
  }
  for (const auto& child : from.children) CopyShape(*child, to.AddDormantChild(child->name), context, pairs);
}

Node& NodeBuilder::Place(Node& node, Node* parent, std::optional<Vec2> worldPosition) {
  node.MoveUnder(parent ? *parent : Scene::Current().Stage());
  // The world position only has meaning under the final parent, and activity comes last so that
  // hooks see the node in its place.
  if (worldPosition) node.SetPosition(*worldPosition);
  node.UpdateActivity();
  return node;
}

}  // namespace engine
