#include "online/leaderboard/kept_score_reports.h"

#include <algorithm>

namespace korvel {
namespace {

const WorldLocal<std::int64_t> lastSerial;

}  // namespace

std::int64_t KeptScoreReports::NextSerial() { return ++*lastSerial; }

std::vector<KeptScoreReports::Entry>::iterator KeptScoreReports::Find(const ScoreReport& report) {
  return std::ranges::find_if(entries, [&](const Entry& entry) {
    return entry.report.userId == report.userId && entry.report.boardId == report.boardId;
  });
}

bool KeptScoreReports::Keep(const ScoreReport& report, std::int64_t serial) {
  const auto kept = Find(report);
  if (kept == entries.end()) {
    entries.push_back({report, serial});
  } else if (kept->serial < serial) {
    *kept = {report, serial};
  } else {
    return false;
  }
  dirty = true;
  Save();
  return true;
}

bool KeptScoreReports::Delivered(const ScoreReport& report, std::int64_t serial) {
  if (const auto kept = Find(report); kept != entries.end() && kept->serial <= serial) {
    entries.erase(kept);
    dirty = true;
    Save();
  }
  return !entries.empty();
}

}  // namespace korvel
