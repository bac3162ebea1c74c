/*
 * Asks the server for the arena's season and turns the seconds in the answer into a local time.
 */
#include "playerdata/time/sync_arena.h"

#include "content/config/global_config.h"
#include "platform/cloud/functions.h"
#include "playerdata/time/server_answer.h"
#include "playerdata/time/synchronizable_time.h"

namespace korvel::SyncArena {

Task<std::optional<ArenaInfo>> GetArena() {
  if (GlobalConfig::VerboseLog()) LogInfo("SyncArena - GetArena");
  const DataTree answer = ServerAnswer::ParseObject(co_await platform::Functions::Call("arena-get"));
  const auto season = ServerAnswer::Number(answer, "season");
  const auto seconds = ServerAnswer::Number(answer, "seconds");
  // Tests for presence, not value: a season of 0 or 0 seconds still counts as an answer.
  if (!season || !seconds) co_return std::nullopt;
  co_return ArenaInfo{DataTree(*season).AsInt(), LocalTimeIn(*seconds)};
}

}  // namespace korvel::SyncArena
