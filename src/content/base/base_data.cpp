/*
 * Copies records through the class information of the object itself, and draws random ids for the
 * records that carry one.
 */
#include "content/base/base_data.h"

#include <limits>

namespace korvel {
namespace {

template <class T>
std::shared_ptr<T> CopyOfSameClass(const T& record) {
  const ClassInfo& info = ClassOf(record);
  std::shared_ptr<Object> copy = info.create();
  info.Copy(record, *copy);
  return std::static_pointer_cast<T>(copy);
}

}  // namespace

BaseData::BaseData(std::string name) : id(DrawId()), name(std::move(name)) {}

// The lowest draw is 0, so a drawn id never equals kNoId.
int BaseData::DrawId() { return Chance().Int(0, std::numeric_limits<int>::max()); }

std::shared_ptr<BaseData> BaseData::Clone() const {
  auto copy = CopyOfSameClass(*this);
  // The copy has taken over the source's id, so the new one must be set afterwards.
  copy->id = DrawId();
  return copy;
}

std::shared_ptr<Cloneable> Cloneable::Clone() const { return CopyOfSameClass(*this); }

}  // namespace korvel
