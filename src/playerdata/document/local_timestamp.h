#pragma once

#include "core/prelude.h"

namespace korvel::remotedata {

// A local date-time that the document stores as a moment, so that a device in another zone reads the same moment.
// The earliest date-time, which stands for "never set", is the same in every zone.
struct LocalTimestamp : DateTime {
  LocalTimestamp(DateTime local = {}) : DateTime(local) {}
};

}  // namespace korvel::remotedata

template <>
struct engine::Codec<korvel::remotedata::LocalTimestamp> {
  static void Read(const DataTree& tree, DateTime& local, const ReadContext&);
  static DataTree Write(DateTime local);
};
