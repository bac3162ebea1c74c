#pragma once

#include <functional>
#include <string_view>

#include "engine/data/codec.h"
#include "engine/scene/node.h"

namespace engine {

// The node that authored data means by `path`: "." is `from` and ".." its parent; any other name or "A/B" is looked
// for below `from`, then at and below each node above it in turn.
Node* FindNearest(Node& from, std::string_view path);

namespace detail {
Node& ReadNodeReference(const DataTree& tree, const ReadContext& context);
}

// A Ref field is authored as the name of a node; a component or an interface is taken from that node. In a copy of a
// subtree it points to the copy of its object, if that was copied too.
template <class T>
struct Codec<Ref<T>> {
  static void Read(const DataTree& tree, Ref<T>& value, const ReadContext& context) {
    value = nullptr;
    if (tree.IsNull()) return;
    Node& node = detail::ReadNodeReference(tree, context);
    if constexpr (std::same_as<T, Node>) {
      value = node;
    } else {
      value = node.Get<T>();
      if (!value) tree.Fail("node '" + node.name + "' has no " + TypeName(typeid(T)));
    }
  }

  static DataTree Write(const Ref<T>&) { return {}; }

  static void Copy(const Ref<T>& from, Ref<T>& to, const CopyContext& context) {
    const auto copied = context.copies.find(from.GetLifetime().Get());
    to = copied == context.copies.end() ? from : Ref<T>(dynamic_cast<T*>(copied->second));
  }
};

}  // namespace engine
