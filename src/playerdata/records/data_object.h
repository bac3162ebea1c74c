/*
 * Links a record to its catalogue definition: the two ids are saved, and the definition is fetched
 * through the subclass's GetDetail on first use and then cached.
 */
#pragma once

#include <limits>
#include <memory>
#include <string>

#include "core/prelude.h"

namespace korvel {

// The saved record of one definition of a catalogue.
template <class DetailConfig>
class DataObject : public Object {
 public:
  DataObject() = default;
  explicit DataObject(const DetailConfig& detail)
      : id(Chance().Int(0, std::numeric_limits<int>::max())), detailId(detail.id) {}

  virtual std::string ToString() const { return Detail() ? Detail()->name : ""; }

  virtual void Init(int newId, int newDetailId) {
    id = newId;
    detailId = newDetailId;
    // The cached definition belongs to the old detailId, so it must go.
    cachedDetail = nullptr;
  }

  int Id() const { return id; }
  int DetailId() const { return detailId; }

  // Null while the catalogue lacks it.
  const std::shared_ptr<DetailConfig>& Detail() const {
    // Null is not remembered: each call asks again until the definition is found.
    if (!cachedDetail) cachedDetail = GetDetail();
    return cachedDetail;
  }

 protected:
  virtual std::shared_ptr<DetailConfig> GetDetail() const = 0;

  int id = 0;
  int detailId = 0;

 private:
  mutable std::shared_ptr<DetailConfig> cachedDetail = nullptr;

  // The cached definition is not listed, so a loaded record looks it up afresh.
  FIELDS(DataObject, (), id, detailId)
};

}  // namespace korvel
