#pragma once

#include <any>
#include <vector>

#include "engine/base/event.h"
#include "engine/data/class_table.h"
#include "engine/scene/node.h"

namespace engine {

// Authored calls of registered operations: one text or a list of texts of the form "Node:Class.Operation(literal)".
// Without "Node:" the target is the nearest component of that class at or above the binding's own node, or else
// the first in the scene. "Node.SetActive" and "Node.Destroy" act on the node itself.
class Bindings {
 public:
  void Call(const std::any& raised) const;
  bool IsEmpty() const { return bindings.empty(); }

 private:
  friend struct Codec<Bindings>;

  struct Binding {
    Object* FindTarget() const;

    DataTree source;
    const Operation* operation = nullptr;
    DataTree literal;
    Ref<Node> node;
    bool nodeIsNamed = false;
  };

  static Binding Parse(const DataTree& tree, const ReadContext& context);

  std::vector<Binding> bindings;
};

template <>
struct Codec<Bindings> {
  static void Read(const DataTree& tree, Bindings& value, const ReadContext& context);
  static DataTree Write(const Bindings& value);
  static void Copy(const Bindings& from, Bindings& to, const CopyContext& context);
};

// An event that can be a field: its authored bindings run first, then the handlers added by code. Clear() leaves the
// bindings. The first argument goes to operations that take one and have no literal.
template <class... Args>
class SceneEvent : public Event<Args...> {
 public:
  void operator()(Args... args) const {
    if (!bindings.IsEmpty()) bindings.Call(FirstOf(args...));
    Event<Args...>::operator()(args...);
  }

  Bindings bindings;

 private:
  static std::any FirstOf() { return {}; }
  template <class First, class... Rest>
  static std::any FirstOf(First& first, Rest&...) {
    if constexpr (std::is_copy_constructible_v<First>) {
      return first;
    } else {
      return &first;
    }
  }
};

template <class... Args>
struct Codec<SceneEvent<Args...>> {
  static void Read(const DataTree& tree, SceneEvent<Args...>& value, const ReadContext& context) {
    ReadInto(tree, value.bindings, context);
  }
  static DataTree Write(const SceneEvent<Args...>& value) { return ToTree(value.bindings); }
  static void Copy(const SceneEvent<Args...>& from, SceneEvent<Args...>& to, const CopyContext& context) {
    CopyFields(from.bindings, to.bindings, context);
  }
};

void RegisterNodeOperations();

}  // namespace engine
