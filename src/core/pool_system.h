#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <string>

#include "core/singleton_component.h"

namespace korvel {

// Keeps copies of templates for reuse. A copy comes back through ReturnObject, or just by being switched off: such a
// copy is taken back when its pool has no free one. Nothing is reset, and a copy is switched on before its new
// holder can place it.
class PoolSystem : public SingletonComponent<PoolSystem> {
 public:
  static constexpr int kSizePreload = 5;

  // An active copy, still below the pool's container.
  static Ref<Node> RequireObject(const Template& source, int preloadCount = kSizePreload);
  // The copy's T; absent if it has none.
  template <class T>
  static Ref<T> RequireObject(const Template& source, int preloadCount = kSizePreload) {
    return RequireObject(source, preloadCount)->Get<T>();
  }
  template <std::derived_from<Component> T>
  static Ref<T> RequireObject(T& source) {
    return RequireObject<T>(source.GetNode());
  }

  static void SetObject(const std::string& key, const Template& source);
  // A copy of what SetObject gave for the key, else of the template asset at that path; absent if there is neither.
  static Ref<Node> RequireObject(const std::string& key);
  static Ref<Node> RequireObjectFromResources(const std::string& path);

  static void ReturnObject(Node& returnedObject);
  static void ReturnObject(Component& returned) { ReturnObject(returned.GetNode()); }
  static void ReturnObject(const Template& source, Node& returnedObject);

  // Destroys the template's pool with all its copies, handed out or not.
  static void ReleasePool(const Template& source);
  static void ReleasePool(Component& source) { ReleasePool(source.GetNode()); }
  // Destroys the free copies of every pool.
  static void Cleanup();

 private:
  class Pool;
  class LayoutRectPool;

  static void ReturnToPool(int instanceId, Node& returnedObject);

  std::shared_ptr<Pool> GetPool(int instanceId) const;
  std::shared_ptr<Pool> CreatePool(Node& source);
  Node& GetContainer(const Node& source);

  // By the template's id. Shared, because a copy's hooks may release the pool that is working on it.
  std::map<int, std::shared_ptr<Pool>> pools;
  std::map<int, Ref<Node>> containers;

  FIELDS(PoolSystem, (SingletonComponent))
};

}  // namespace korvel
