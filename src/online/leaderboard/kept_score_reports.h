#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "playerdata/records/local_data.h"

namespace korvel {

struct ScoreReport {
  std::string userId;
  std::string boardId;
  std::uint64_t score = 0;
  std::string metadata;
  bool isOverride = true;

  FIELDS(ScoreReport, (), userId, boardId, score, metadata, isOverride)
};

// The score reports that found no connection: the newest of each player and board, as reports override. They are
// saved at once, sent again when another report gets through or the connection returns (see the wiring), and dropped
// once one for their board is delivered. Each report of a run has a serial, so that an older one never replaces or
// drops a newer; those kept by an earlier run count as older than all of this run.
class KeptScoreReports : public BaseUserData {
 public:
  struct Entry {
    ScoreReport report;
    // Not saved.
    std::int64_t serial = 0;

    FIELDS(Entry, (), report)
  };

  static KeptScoreReports& Ins() { return LocalData::Get<KeptScoreReports>(); }
  static std::int64_t NextSerial();

  // Unless it or a newer one for its board is kept already. True if it was not.
  bool Keep(const ScoreReport& report, std::int64_t serial);
  // Drops the kept one for its board, unless that is newer. True if others are still kept.
  bool Delivered(const ScoreReport& report, std::int64_t serial);
  const std::vector<Entry>& Entries() const { return entries; }

 private:
  std::vector<Entry>::iterator Find(const ScoreReport& report);

  std::vector<Entry> entries;

  FIELDS(KeptScoreReports, (BaseUserData), entries)
};

}  // namespace korvel
