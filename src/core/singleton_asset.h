#pragma once

#include <memory>
#include <typeinfo>
#include <vector>

#include "core/prelude.h"

namespace korvel {

// Holds the loaded asset of one class. Loading goes through the class table, so that those who only read an asset
// do not each compile its whole field list.
class AssetHolder {
 public:
  Object* Held() const { return held; }
  // Holds none when the file is missing. A mistake in the file throws DataError.
  void Load(const std::type_info& type);

 private:
  Object* held = nullptr;
  // Replaced assets stay, as records keep pointers to the definitions in them.
  std::vector<std::unique_ptr<Object>> everLoaded;
};

// Base of a configuration that is authored in assets/GameAssets/<class name>.yaml. T is the derived class, which
// must be entered in its folder's class table.
template <class T>
class SingletonAsset : public Object {
 public:
  // Loaded on first use; absent, and tried again next time, while the file is missing.
  static Ref<T> Ins() {
    if (!Held()) Reload();
    return Held();
  }

  static void Reload() {
    Local<Holder>().Load(typeid(T));
    CallInitMethod();
  }

  static void CallInitMethod() {
    if (SingletonAsset* asset = Held()) asset->Init();
  }

 protected:
  // Builds lookup tables after loading. Ins already gives this asset.
  virtual void Init() {}

 private:
  struct Holder : AssetHolder {};

  static T* Held() { return static_cast<T*>(Local<Holder>().Held()); }

  FIELDS(SingletonAsset, ())
};

}  // namespace korvel
