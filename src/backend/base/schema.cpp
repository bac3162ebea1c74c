#include "backend/base/schema.h"

#include <fmt/format.h>

#include <stdexcept>

#include "backend/base/database.h"

namespace backend {
namespace {

// Times are microseconds since 1970, UTC. A column named "arrival" is the row id, which ends every index of its table:
// that is how ties and listings come out in order of arrival without sorting.
constexpr const char* kTables = R"sql(
CREATE TABLE secrets (name TEXT PRIMARY KEY, value TEXT NOT NULL);

CREATE TABLE accounts (
  id TEXT PRIMARY KEY,
  email TEXT UNIQUE,
  password_hash TEXT NOT NULL,
  verified INTEGER NOT NULL,
  display_name TEXT NOT NULL,
  photo_url TEXT NOT NULL,
  generation INTEGER NOT NULL
) WITHOUT ROWID;

CREATE TABLE mail_codes (
  number INTEGER PRIMARY KEY AUTOINCREMENT,
  code_hash TEXT NOT NULL UNIQUE,
  purpose INTEGER NOT NULL,
  account TEXT NOT NULL REFERENCES accounts,
  expires INTEGER NOT NULL,
  UNIQUE (account, purpose)
);

CREATE TABLE documents (
  arrival INTEGER PRIMARY KEY,
  collection TEXT NOT NULL,
  id TEXT NOT NULL,
  created INTEGER NOT NULL,
  updated INTEGER NOT NULL,
  -- Copies of the fields that queries order by.
  elo INTEGER,
  last_elo_update INTEGER,
  -- Recorded matches only: what the opponent search goes by.
  match_bucket INTEGER,
  match_user TEXT,
  fields TEXT NOT NULL,
  -- Of the fields. SQLite itself does not notice a changed byte inside a text.
  checksum INTEGER NOT NULL,
  UNIQUE (collection, id)
);
CREATE INDEX documents_by_arrival ON documents (collection);
CREATE INDEX documents_by_elo ON documents (collection, elo DESC, last_elo_update) WHERE last_elo_update IS NOT NULL;
CREATE INDEX documents_by_elo_update ON documents (collection, last_elo_update) WHERE last_elo_update IS NOT NULL;
CREATE INDEX matches_by_bucket ON documents (match_bucket) WHERE match_bucket IS NOT NULL;

CREATE TABLE deadlines (
  account TEXT NOT NULL REFERENCES accounts,
  id INTEGER NOT NULL,
  due INTEGER NOT NULL,
  PRIMARY KEY (account, id)
) WITHOUT ROWID;

-- One leaderboard in one period.
CREATE TABLE rankings (
  id INTEGER PRIMARY KEY,
  board TEXT NOT NULL,
  span INTEGER NOT NULL,
  period INTEGER NOT NULL,
  size INTEGER NOT NULL DEFAULT 0,
  UNIQUE (board, span, period)
);

CREATE TABLE scores (
  arrival INTEGER PRIMARY KEY,
  ranking INTEGER NOT NULL REFERENCES rankings ON DELETE CASCADE,
  user TEXT NOT NULL,
  value INTEGER NOT NULL,
  UNIQUE (ranking, user)
);
CREATE INDEX scores_by_rank ON scores (ranking, value DESC);

CREATE TABLE board_players (
  board TEXT NOT NULL,
  user TEXT NOT NULL,
  name TEXT NOT NULL DEFAULT '',
  metadata TEXT NOT NULL DEFAULT '',
  PRIMARY KEY (board, user)
) WITHOUT ROWID;

CREATE TABLE tracked_events (
  arrival INTEGER PRIMARY KEY,
  time INTEGER NOT NULL,
  name TEXT NOT NULL,
  user TEXT NOT NULL,
  form TEXT NOT NULL
);
)sql";

// How many scores of a ranking lie in each band of stored values, at every fourth bit. See ScoreBands.
constexpr const char* kScoreBands = R"sql(
CREATE TABLE score_bands (
  ranking INTEGER NOT NULL REFERENCES rankings ON DELETE CASCADE,
  shift INTEGER NOT NULL,
  band INTEGER NOT NULL,
  count INTEGER NOT NULL,
  PRIMARY KEY (ranking, shift, band)
) WITHOUT ROWID;
)sql";

// Scores are counted by value first, which the index gives in order, so that few rows are left to spread over bands.
constexpr const char* kCountScoreBands = R"sql(
DELETE FROM score_bands;
WITH RECURSIVE shifts(shift) AS (VALUES (0) UNION ALL SELECT shift + 4 FROM shifts WHERE shift < 60)
INSERT INTO score_bands
  SELECT ranking, shift, value >> shift, sum(count)
  FROM (SELECT ranking, value, count(*) AS count FROM scores GROUP BY ranking, value), shifts
  GROUP BY 1, 2, 3;
)sql";

// Who pays for a document out of their storage budget, and how much each has spent in each pool: 0 for documents
// under Users/ID, 1 for profiles and matches. Of what was there before, each account pays for its own documents and
// profile and for the matches that name it as their player; the rest goes free.
constexpr const char* kStorageUse = R"sql(
ALTER TABLE documents ADD COLUMN charged_to TEXT;
CREATE TABLE storage_use (
  account TEXT NOT NULL,
  pool INTEGER NOT NULL,
  bytes INTEGER NOT NULL,
  PRIMARY KEY (account, pool)
) WITHOUT ROWID;
UPDATE documents SET charged_to = CASE
  WHEN collection = 'Users' THEN id
  WHEN substr(collection, 1, 6) = 'Users/' THEN substr(collection, 7, instr(substr(collection, 7) || '/', '/') - 1)
  ELSE (SELECT accounts.id FROM accounts WHERE accounts.id = coalesce(documents.match_user, documents.id))
END;
INSERT INTO storage_use
  SELECT charged_to, collection != 'Users' AND substr(collection, 1, 6) != 'Users/',
         sum(length(CAST(fields AS BLOB)) + length(CAST(collection AS BLOB)) + length(CAST(id AS BLOB)) + 128)
  FROM documents WHERE charged_to IS NOT NULL GROUP BY 1, 2;
-- A query by Elo alone would otherwise sort every profile.
CREATE INDEX documents_by_elo_alone ON documents (collection, elo DESC) WHERE elo IS NOT NULL;
)sql";

// Whether a recorded match is of a player with an account, whose matches the opponent search prefers to seeded
// rivals', and the index of those alone, so that the search finds them without reading the rivals' in between. The
// index by player keeps the mark right when an account is made.
constexpr const char* kPlayersMatches = R"sql(
ALTER TABLE documents ADD COLUMN of_player INTEGER;
UPDATE documents SET of_player = match_user IN (SELECT id FROM accounts) WHERE match_bucket IS NOT NULL;
CREATE INDEX players_matches_by_bucket ON documents (match_bucket) WHERE match_bucket IS NOT NULL AND of_player = 1;
CREATE INDEX matches_by_user ON documents (match_user) WHERE match_user IS NOT NULL;
)sql";

// Each takes a database from the version before to its own, which is its place here counted from 1.
std::vector<std::string> Upgrades() {
  return {kTables, std::string(kScoreBands) + kCountScoreBands, kStorageUse, kPlayersMatches};
}

}  // namespace

std::vector<std::string> SchemaScripts() {
  std::vector<std::string> scripts;
  std::string script;
  for (const std::string& upgrade : Upgrades()) scripts.push_back(script += upgrade);
  return scripts;
}

bool IsSchemaKnown(Database& database) {
  return database.Integer("PRAGMA user_version").value_or(0) <= std::ssize(Upgrades());
}

std::int64_t EnsureSchema(Database& database, const std::function<void()>& fill) {
  return database.Write([&] {
    if (!IsSchemaKnown(database)) throw std::runtime_error("The database was made by a newer version of Brontel");
    const std::vector<std::string> upgrades = Upgrades();
    const std::int64_t version = database.Integer("PRAGMA user_version").value_or(0);
    if (version == std::ssize(upgrades)) return version;
    for (std::int64_t next = version; next < std::ssize(upgrades); ++next) database.RunScript(upgrades[next].c_str());
    if (version == 0) fill();
    database.RunScript(fmt::format("PRAGMA user_version = {}", upgrades.size()).c_str());
    return version;
  });
}

void CountScoreBandsAnew(Database& database) { database.RunScript(kCountScoreBands); }

}  // namespace backend
