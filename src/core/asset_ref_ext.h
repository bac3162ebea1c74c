#pragma once

#include <string>

#include "core/prelude.h"

namespace korvel {

// Names an asset (a Template, a Sprite, an AudioClip) that is loaded when it is first asked for, and then held.
template <class T = Template>
struct AssetReference {
  std::string key;
  // The load's handle, which can be awaited as it is.
  Task<T> handle;

  FIELDS(AssetReference, (), key)
};

namespace AssetRefExt {

template <class T>
Task<T> LoadAsync(std::string key) {
  co_await NextFrame();
  co_return FromTree<T>(std::move(key));
}

// Done at once for an asset that the reference holds. A failed load faults the task, and the next call tries again.
template <class T>
Task<T> GetOrLoadAsync(AssetReference<T>& reference) {
  if (!reference.handle.IsValid() || reference.handle.IsFaulted()) reference.handle = LoadAsync<T>(reference.key);
  return reference.handle;
}

}  // namespace AssetRefExt
}  // namespace korvel
