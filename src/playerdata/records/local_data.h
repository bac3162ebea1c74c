#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

#include "core/singleton_component.h"
#include "playerdata/records/base_user_data.h"

namespace korvel {

// Owns one record of each class for the life of the world, and writes the changed ones back: every
// SaveDataFrequency seconds and on pause; all of them on quit.
class LocalData : public SingletonComponent<LocalData> {
 public:
  // Read from the store, or made fresh, on the first request. An entry that cannot be loaded is set aside.
  template <std::derived_from<BaseUserData> T>
  static T& Get() {
    return static_cast<T&>(Load(typeid(T)));
  }

  // Throws if the store fails.
  static void Save(BaseUserData& record);
  // A record that cannot be written is reported and stays dirty; the others are still written.
  static void SaveAll(bool forced);
  static void DeleteAll();

  // The identifier of a class's entry in the store.
  static std::string EncodeString(std::string_view className);

  void OnLateFrame() override;
  void OnPause(bool paused) override;
  void OnQuit() override;

  float SaveDataFrequency = 20;
  // The real time after which the next periodic save runs.
  double LastSaveTime = 0;
  static inline WorldLocal<bool> s_allowSave{true};

 private:
  static BaseUserData& Load(const std::type_info& type);

  void SaveDirtyAndStartPeriod();

  FIELDS(LocalData, (SingletonComponent))
};

}  // namespace korvel
