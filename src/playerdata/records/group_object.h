#pragma once

#include <memory>

#include "core/prelude.h"

namespace korvel {

// The saved record of one group definition, whose id it shares.
template <class GroupDetail>
class GroupObject : public Object {
 public:
  GroupObject() = default;
  explicit GroupObject(const GroupDetail& detail) : id(detail.id) {}

  int Id() const { return id; }

  // Null while the catalogue lacks it.
  const std::shared_ptr<GroupDetail>& Detail() const {
    if (!cachedDetail) cachedDetail = GetDetail();
    return cachedDetail;
  }

 protected:
  virtual std::shared_ptr<GroupDetail> GetDetail() const = 0;

  int id = 0;

 private:
  mutable std::shared_ptr<GroupDetail> cachedDetail = nullptr;

  FIELDS(GroupObject, (), id)
};

}  // namespace korvel
