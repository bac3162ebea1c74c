/*
 * Stores local date-times as UTC and turns them back on reading; a null leaves the target
 * untouched, and the default date-time passes unconverted.
 */
#include "playerdata/document/local_timestamp.h"

namespace engine {

using korvel::remotedata::LocalTimestamp;

void Codec<LocalTimestamp>::Read(const DataTree& tree, DateTime& local, const ReadContext&) {
  if (tree.IsNull()) return;
  const DateTime utc = tree.AsTime();
  local = utc == DateTime() ? utc : GetClock().ToLocal(utc);
}

DataTree Codec<LocalTimestamp>::Write(DateTime local) { return local == DateTime() ? local : GetClock().ToUtc(local); }

}  // namespace engine
