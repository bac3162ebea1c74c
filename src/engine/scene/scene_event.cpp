/*
 * Turns authored operation texts into bindings and carries them out when an event is raised.
 * Reading splits each text into node, operation and literal, and rejects at once what it can
 * already judge. Calling looks for the target afresh each time, so the result depends on the scene
 * at that moment. The source text stays in the binding, both for error messages and for writing it
 * back unchanged.
 */
#include "engine/scene/scene_event.h"

#include <fmt/format.h>

#include "engine/scene/references.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// The node itself is tried before its components. The operation's accepts must be set, which
// callers check first.
Object* TargetOn(Node& node, const Operation& operation) {
  if (operation.accepts(node)) return &node;
  for (const auto& component : node.Components()) {
    if (operation.accepts(*component)) return component.get();
  }
  return nullptr;
}

DataTree ParseLiteral(std::string_view text, const DataTree& binding) {
  DataTree literal = ParseYaml(text, binding.Place());
  if (binding.IsAuthored()) {
    // The source is copied because it is held by a shared pointer: changing the spelling in place
    // would change it for the whole binding too.
    auto source = std::make_shared<DataTree::Source>(*binding.GetSource());
    source->spelling = text;
    literal.SetSource(std::move(source));
  }
  return literal;
}

}  // namespace

Object* Bindings::Binding::FindTarget() const {
  // A named node is final: there is no search further up or in the rest of the scene.
  if (nodeIsNamed) return node ? TargetOn(*node, *operation) : nullptr;
  for (Node* scope = node; scope; scope = scope->Parent()) {
    if (Object* target = TargetOn(*scope, *operation)) return target;
  }
  const Node& stage = Scene::Current().Stage();
  // An active component anywhere in the stage is preferred to an inactive one.
  Component* active = stage.FindComponent(operation->accepts, Inactive::Skip);
  return active ? active : stage.FindComponent(operation->accepts, Inactive::Include);
}

void Bindings::Call(const std::any& raised) const {
  for (const Binding& binding : bindings) {
    Object* target = nullptr;
    if (binding.operation->accepts) {
      target = binding.FindTarget();
      // A named node that no longer offers a target is passed over quietly, whereas a failed
      // search through the scene is an error.
      if (!target && binding.nodeIsNamed) continue;
      if (!target) binding.source.Fail(fmt::format("nothing in the scene can do '{}'", binding.source.AsText()));
    }
    binding.operation->call(target, binding.literal, raised);
  }
}

Bindings::Binding Bindings::Parse(const DataTree& tree, const ReadContext& context) {
  Binding binding{.source = tree, .node = context.node};
  std::string_view text = tree.AsText();
  // The literal is cut off first, so that a colon inside it is not taken for the end of a node's
  // name. In "A:B.C(12)" the bracket opens at 5 of 9 characters, so 9 - 5 - 2 = 2 characters are
  // the literal.
  if (const std::size_t open = text.find('('); open != std::string_view::npos && text.ends_with(')')) {
    binding.literal = ParseLiteral(text.substr(open + 1, text.size() - open - 2), tree);
    text = text.substr(0, open);
  }
  if (const std::size_t colon = text.find(':'); colon != std::string_view::npos) {
    DataTree name(text.substr(0, colon));
    // With the tree's source, a failure to find the node can be reported where the text was
    // written.
    name.SetSource(tree.GetSource());
    binding.node = detail::ReadNodeReference(name, context);
    binding.nodeIsNamed = true;
    text.remove_prefix(colon + 1);
  }
  binding.operation = FindOperation(text);
  if (!binding.operation) tree.Fail(fmt::format("unknown operation '{}'", text));
  if (!binding.literal.IsNull()) binding.operation->checkLiteral(binding.literal);
  // Only a named node is checked here. Without a name the target is searched for in Call.
  if (binding.nodeIsNamed && binding.operation->accepts && !binding.FindTarget()) {
    tree.Fail(fmt::format("node '{}' cannot do '{}'", binding.node->name, text));
  }
  return binding;
}

void Codec<Bindings>::Read(const DataTree& tree, Bindings& value, const ReadContext& context) {
  value.bindings.clear();
  for (const DataTree& item : tree.IsText() ? DataTree::List{tree} : tree.Items()) {
    value.bindings.push_back(Bindings::Parse(item, context));
  }
}

DataTree Codec<Bindings>::Write(const Bindings& value) {
  DataTree texts = DataTree::MakeList();
  for (const auto& binding : value.bindings) texts.Push(binding.source);
  return texts;
}

void Codec<Bindings>::Copy(const Bindings& from, Bindings& to, const CopyContext& context) {
  to = from;
  // The plain assignment still refers to the node of the original, so that field is copied again
  // with the context.
  for (auto& binding : to.bindings) CopyFields(binding.node, binding.node, context);
}

void RegisterNodeOperations() {
  ClassEntry<Node>("Node").Operation("SetActive", &Node::SetActive).Operation("Destroy", &Node::Destroy);
  RegisterClass<Component>("Component").Operation("SetEnabled", &Component::SetEnabled);
}

}  // namespace engine
