#pragma once

#include <concepts>
#include <cstddef>
#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>

namespace engine {

class Object;

// Tells whether an object is still there. An empty lifetime belongs to nobody and never ends.
class Lifetime {
 public:
  Lifetime() = default;

  bool Ended() const { return cell && *cell == nullptr; }
  Object* Get() const { return cell ? *cell : nullptr; }
  bool operator==(const Lifetime&) const = default;
  // Equal lifetimes, and only they, have the same key.
  const void* Key() const { return cell.get(); }

 private:
  friend class Object;
  std::shared_ptr<Object*> cell;
};

// Base of everything that can be held by a Ref, own handlers, tasks and tweens, or be made by its class name.
class Object {
 public:
  Object() = default;
  // A copy is another object: it has a lifetime of its own.
  Object(const Object&) {}
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  const Lifetime& GetLifetime() const;
  bool IsAlive() const { return !lifetime.Ended(); }

 protected:
  // Makes every handle to this object absent, ahead of freeing it.
  void EndLifetime();

 private:
  mutable Lifetime lifetime;
};

// The lifetime behind a pointer: that of the Object which it is (or is an interface of), else an endless one.
template <class T>
Lifetime LifetimeOf(T* pointer) {
  const Object* object = nullptr;
  if constexpr (std::derived_from<T, Object>) {
    object = pointer;
  } else if constexpr (std::is_polymorphic_v<T>) {
    object = dynamic_cast<const Object*>(pointer);
  }
  return object ? object->GetLifetime() : Lifetime();
}

// The class's name as the source spells it, for messages.
std::string TypeName(const std::type_info& type);

[[noreturn]] void ThrowAbsent(const std::type_info& pointerType);

// A weak handle to an Object, or to an interface that an Object implements. It reads as a pointer that turns null
// when the object is destroyed; using it then throws NullReferenceError.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U* object) : lifetime(LifetimeOf(object)), pointer(object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(U& object) : Ref(&object) {}

  template <class U>
    requires std::convertible_to<U*, T*>
  Ref(const Ref<U>& other) : lifetime(other.GetLifetime()), pointer(other.Get()) {}

  T* Get() const { return lifetime.Ended() ? nullptr : pointer; }
  operator T*() const { return Get(); }
  T* operator->() const { return &**this; }
  T& operator*() const {
    T* object = Get();
    if (!object) ThrowAbsent(typeid(T*));
    return *object;
  }

  // The same object as a U; absent if it is none.
  template <class U>
  Ref<U> As() const {
    return dynamic_cast<U*>(Get());
  }

  const Lifetime& GetLifetime() const { return lifetime; }

 private:
  Lifetime lifetime;
  T* pointer = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace engine
