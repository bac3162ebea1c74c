/*
 * Hands out copies of a template and takes them back, with one pool for each template id. A
 * request finds or creates the pool, lets it take back switched-off copies if it has none free,
 * preloads more if that gave none, then moves one copy from the free list to the handed-out list.
 * The map from copy id to template id lets a copy be returned without naming its template. Ids are
 * those of the original node, so requests by key and by template share a pool when they lead to
 * the same original.
 */
#include "core/pool_system.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "core/collections/list_ext.h"

namespace korvel {
namespace {

// Far outside the playing field.
constexpr float kParking = -5000;

const WorldLocal<std::map<std::string, Template>> cachedObjects;
// The id of each handed-out copy's template, by the copy's id.
const WorldLocal<std::unordered_map<int, int>> templateObjectMaps;

bool HasLayoutRect(const Node& node) { return node.SizeDelta() != Vec2() || node.AnchorMin() != node.AnchorMax(); }

}  // namespace

// Switching a copy on or off runs its hooks, which may use this pool: no iterator is held across that.
class PoolSystem::Pool {
 public:
  explicit Pool(Node& source) : source(source) {}
  virtual ~Pool() = default;

  int FreeCount() const { return static_cast<int>(freeObjects.size()); }

  // The free copies, then the handed-out ones.
  std::vector<Ref<Node>> AllList() const {
    std::vector<Ref<Node>> all = freeObjects;
    all.insert(all.end(), requiredObjects.begin(), requiredObjects.end());
    return all;
  }

  // Takes back the copies that were switched off, but only when there is no free one.
  void UpdateFreeObject() {
    std::erase(freeObjects, nullptr);
    if (!freeObjects.empty()) return;
    // A destroyed copy leaves a null reference, which has to go before isOff dereferences the
    // rest.
    std::erase(requiredObjects, nullptr);
    const auto isOff = [](const Ref<Node>& copy) { return !copy->IsActive(); };
    freeObjects = ListExt::RemoveAll(requiredObjects, isOff);
    for (const Ref<Node>& copy : freeObjects) ReturnToContainer(*copy);
  }

  void PreLoad(int size, Node& parking) {
    // ReturnToContainer needs this parent, so it is set before the first copy exists.
    container = parking;
    parking.SetPosition(Vec2(kParking));
    for (int i = 0; i < size; ++i) {
      Node& copy = Template(*source).InstantiateAt(Vec2(kParking), &parking);
      copy.SetRotation(0);
      copy.SetActive(false);
      freeObjects.emplace_back(copy);
    }
  }

  Ref<Node> RequiredObject() {
    const Ref<Node> copy = ListExt::Shift(freeObjects);
    // During the hooks that this runs, the copy is in neither list, so a nested request cannot
    // receive it.
    copy->SetActive(true);
    requiredObjects.push_back(copy);
    return copy;
  }

  // The copy need not be in the handed-out list, and one that is returned twice is still entered
  // only once as free.
  void ReturnObject(Node& copy) {
    copy.SetActive(false);
    ReturnToContainer(copy);
    std::erase(requiredObjects, &copy);
    if (!ListExt::Contains(freeObjects, &copy)) freeObjects.emplace_back(copy);
  }

  // Copies that were handed out and then switched off are included only if there was no free copy.
  void CleanUp() {
    UpdateFreeObject();
    for (const Ref<Node>& copy : std::exchange(freeObjects, {})) {
      templateObjectMaps->erase(copy->Id());
      copy->Destroy();
    }
  }

 protected:
  virtual void ReturnToContainer(Node& copy) const {
    // The parent comes first, as the local position counts from it: zero puts the copy at the
    // parked container.
    copy.SetParent(container);
    copy.SetLocalPosition({});
  }

  Ref<Node> container;

 private:
  Ref<Node> source;
  std::vector<Ref<Node>> freeObjects;
  std::vector<Ref<Node>> requiredObjects;
};

// For parts of the interface, which keep their place in the world when they come back.
class PoolSystem::LayoutRectPool : public Pool {
 public:
  using Pool::Pool;

 private:
  void ReturnToContainer(Node& copy) const override { copy.SetParent(container); }
};

std::shared_ptr<PoolSystem::Pool> PoolSystem::GetPool(int instanceId) const {
  const auto found = pools.find(instanceId);
  return found == pools.end() ? nullptr : found->second;
}

std::shared_ptr<PoolSystem::Pool> PoolSystem::CreatePool(Node& source) {
  return pools[source.Id()] =
             HasLayoutRect(source) ? std::make_shared<LayoutRectPool>(source) : std::make_shared<Pool>(source);
}

Node& PoolSystem::GetContainer(const Node& source) {
  // ReleasePool leaves the container, so a later pool of the same template reuses it.
  Ref<Node>& container = containers[source.Id()];
  if (!container) container = Node::Create(source.name + "s", &GetNode());
  return *container;
}

Ref<Node> PoolSystem::RequireObject(const Template& source, int preloadCount) {
  PoolSystem& system = *Ins();
  Node& original = source.Original();
  std::shared_ptr<Pool> pool = system.GetPool(original.Id());
  if (!pool) pool = system.CreatePool(original);
  pool->UpdateFreeObject();
  // With a count of 5 the first request makes five copies, hands out one and leaves four. The
  // sixth makes five more only if none was returned or switched off by then.
  if (pool->FreeCount() == 0) pool->PreLoad(preloadCount, system.GetContainer(original));
  const Ref<Node> copy = pool->RequiredObject();
  (*templateObjectMaps)[copy->Id()] = original.Id();
  return copy;
}

void PoolSystem::SetObject(const std::string& key, const Template& source) { (*cachedObjects)[key] = source; }

Ref<Node> PoolSystem::RequireObject(const std::string& key) {
  const Ref<Node> copy = RequireObjectFromResources(key);
  if (!copy) LogError("Call SetObject first to make pool for key '{}'", key);
  return copy;
}

Ref<Node> PoolSystem::RequireObjectFromResources(const std::string& path) {
  // A missing path keeps its empty entry, so its error is logged once and the assets are not
  // searched again, though SetObject can still fill it.
  const auto [entry, isNew] = cachedObjects->try_emplace(path);
  if (isNew && Template::Exists(path)) {
    entry->second = Template(path);
  } else if (isNew) {
    LogError(R"(DefaultPool failed to load "{}" . Make sure it's in a "Resources" folder.)", path);
  }
  return entry->second ? RequireObject(entry->second) : nullptr;
}

void PoolSystem::ReturnObject(Node& returnedObject) {
  const auto entry = templateObjectMaps->find(returnedObject.Id());
  if (entry == templateObjectMaps->end()) {
    LogWarning("PoolSystem: {} is not in the map of template objects", returnedObject.name);
    return;
  }
  ReturnToPool(entry->second, returnedObject);
  // Erased by id, not through `entry`, because hooks run by the return may have changed the map.
  templateObjectMaps->erase(returnedObject.Id());
}

void PoolSystem::ReturnObject(const Template& source, Node& returnedObject) {
  ReturnToPool(source.Original().Id(), returnedObject);
}

void PoolSystem::ReturnToPool(int instanceId, Node& returnedObject) {
  const Ref<PoolSystem> system = Ins();
  if (!system) return;
  if (const auto pool = system->GetPool(instanceId)) {
    pool->ReturnObject(returnedObject);
  } else {
    LogInfo("Object with Id: {} does not have pool", instanceId);
  }
}

void PoolSystem::ReleasePool(const Template& source) {
  const Ref<PoolSystem> system = Ins();
  if (!system) return;
  // Taken out of the map before its copies are destroyed, so a request made meanwhile gets a new
  // pool.
  const auto released = system->pools.extract(source.Original().Id());
  if (!released) return;
  for (const Ref<Node>& copy : released.mapped()->AllList()) {
    if (copy) copy->Destroy();
  }
}

void PoolSystem::Cleanup() {
  const Ref<PoolSystem> system = Ins();
  if (!system) return;
  for (const auto& [instanceId, pool] : system->pools) pool->CleanUp();
}

}  // namespace korvel
