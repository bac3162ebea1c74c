#pragma once

#include <string>
#include <typeinfo>

#include "core/prelude.h"

namespace korvel {

// "(Singleton) korvel.PoolSystem"; a class of the game has only its bare name there.
std::string SingletonNodeName(const std::type_info& type);

// Base of a manager that exists once. T is the derived class, whose overrides call the base's hook first.
template <class T>
class SingletonComponent : public Component {
 public:
  // Found among the active nodes, or else created; as a root it then survives scene loads. Once any T has been
  // destroyed nothing is searched for or created again, so the result may be absent, as it is at shutdown.
  static Ref<T> Ins() {
    State& state = Local<State>();
    if (state.instance || state.applicationIsQuitting) return state.instance;
    Ref<T> found = FindInScene<T>();
    if (!found) found = Node::Create(SingletonNodeName(typeid(T))).template AddComponent<T>();
    Hold(found);
    return found;
  }

  // A T of a later scene takes the place of one that is gone.
  void OnFirstFrame() override {
    if (!Local<State>().instance) Hold(static_cast<T*>(this));
  }

  void OnDestroyed() override { Local<State>().applicationIsQuitting = true; }

 private:
  struct State {
    Ref<T> instance;
    bool applicationIsQuitting = false;
  };

  static void Hold(const Ref<T>& instance) {
    Local<State>().instance = instance;
    if (instance && !instance->GetNode().Parent()) instance->GetNode().KeepAcrossScenes();
  }

  FIELDS(SingletonComponent, (Component))
};

}  // namespace korvel
