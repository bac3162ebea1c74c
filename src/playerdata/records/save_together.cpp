/*
 * Commits a batch of saves when its scope ends normally, and skips the commit when an exception
 * ends it.
 */
#include "playerdata/records/save_together.h"

#include <exception>
#include <utility>

#include "core/prelude.h"

namespace korvel {

SaveTogether::SaveTogether(std::string name)
    : name(std::move(name)), batch(platform::SaveStore::Ins(), this->name), exceptions(std::uncaught_exceptions()) {}

SaveTogether::~SaveTogether() {
  // Comparing with the count at construction lets an object made during another exception's
  // unwinding still commit.
  if (std::uncaught_exceptions() > exceptions) return;
  Guarded(name, [this] { batch.Commit(); });
}

}  // namespace korvel
