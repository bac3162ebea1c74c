/*
 * Opens the back end's database, builds the services on it and sends each request to one of them
 * by its path. Router::Handle makes a Call of the request, Services::Route picks the service, and
 * whatever is thrown on the way becomes a response, so that services can refuse from any depth.
 * Opening takes one of two ways: with onDatabaseReplaced set, a damaged database is set aside and
 * a new one begun; without it, the database is opened as it is and damage to its log is reported.
 */
#include "backend/router.h"

#include <fmt/format.h>

#include <cstdio>

#include "backend/accounts/account_service.h"
#include "backend/accounts/link_page.h"
#include "backend/base/call.h"
#include "backend/base/database.h"
#include "backend/base/folder_ceiling.h"
#include "backend/base/recovery.h"
#include "backend/base/schema.h"
#include "backend/documents/document_service.h"
#include "backend/documents/document_table.h"
#include "backend/functions/function_service.h"
#include "backend/hosted_files.h"
#include "backend/leaderboard/leaderboard_service.h"
#include "backend/rivals/seeding.h"
#include "backend/tracking_service.h"

namespace backend {
namespace {

namespace fs = std::filesystem;

// Makes the clock and the error log callable without a test. The other callback,
// onDatabaseReplaced, stays empty if it was not given, as OpenDatabase chooses by that.
Settings WithDefaults(Settings settings) {
  if (!settings.clock)
    settings.clock = [] { return std::chrono::floor<Timestamp::duration>(std::chrono::system_clock::now()); };
  if (!settings.logError) settings.logError = [](std::string_view line) { fmt::print(stderr, "{}\n", line); };
  return settings;
}

std::unique_ptr<Database> OpenUnattended(const fs::path& file, const Settings& settings) {
  // A newer version's database has other tables, so one that claims to be newer and has these is damaged.
  const auto isSound = [](Database& database) {
    // The schema comes first: the other two checks run only on a database whose tables are known.
    return IsSchemaKnown(database) && Tokens::IsSecretWhole(database) && AreDocumentsWhole(database);
  };
  // Has to come before the file is opened for use, so that a damaged one is out of the way and the
  // next line begins a new one.
  if (const auto kept = SetAsideIfDamaged(file, SchemaScripts(), isSound)) settings.onDatabaseReplaced(*kept);
  auto database = std::make_unique<Database>(file);
  // Nothing stays in the log, whose loss would silently take the player's documents back in time.
  database->RunScript("PRAGMA wal_autocheckpoint = 1");
  return database;
}

// An operator's database keeps its recent writes in the log. Inside a game nothing stays there.
void KeepLogOf(const fs::path& file, const Settings& settings) {
  if (const auto copy = KeepDamagedLog(file))
    settings.logError(
        fmt::format("The log of {} is damaged; only what comes before the damage is taken, and the whole "
                    "log is kept as {}",
                    file.string(), copy->string()));
}

std::unique_ptr<Database> OpenDatabase(const Settings& settings, Router::Opened& opened) {
  // True only if the folder was made just now, so the permissions of one that was already there
  // are left alone.
  if (fs::create_directories(settings.dataFolder)) fs::permissions(settings.dataFolder, fs::perms::owner_all);
  const fs::path file = settings.dataFolder / "backend.sqlite";
  // Before the database is opened, because SQLite takes a log only up to the damage and may then
  // write over the rest.
  if (!settings.onDatabaseReplaced) KeepLogOf(file, settings);
  auto database = settings.onDatabaseReplaced ? OpenUnattended(file, settings) : std::make_unique<Database>(file);
  opened.foundVersion = EnsureSchema(*database, [&] {
    if (settings.rivalsFile.empty()) return;
    Roster roster = ReadRoster(settings.rivalsFile);
    if (settings.rivalCount) roster = FewerRivals(std::move(roster), *settings.rivalCount);
    SeedRivals(*database, roster, Calendar(settings.timeZone), settings.clock());
    opened.rivalsSeeded = roster.rivals.size();
  });
  // Read after EnsureSchema, so that Opened holds both the version found and the one it led to.
  opened.databaseVersion = database->Integer("PRAGMA user_version").value_or(0);
  return database;
}

Call MakeCall(const HttpRequest& request, Timestamp now) {
  const std::string_view target = request.target;
  const size_t mark = target.find('?');
  // Without a question mark, mark + 1 would wrap round to 0 and take the whole target for the
  // query, hence the separate case.
  const std::string_view query = mark == std::string_view::npos ? "" : target.substr(mark + 1);
  // The path is decoded only after the split, so an encoded question mark (%3F) stays part of the
  // path.
  return {request, PercentDecode(target.substr(0, mark)), Parameters(DecodeForm(query)), now};
}

// Takes the prefix off the call's path, if it is there.
bool Enter(Call& call, std::string_view prefix) {
  // A prefix that doesn't fit leaves the path whole, which lets Route try one after another. With
  // "/tracking/", the path "/tracking/adEvent" becomes "adEvent".
  if (!call.path.starts_with(prefix)) return false;
  call.path.erase(0, prefix.size());
  return true;
}

}  // namespace

struct Router::Services {
  explicit Services(Settings given) : settings(WithDefaults(std::move(given))) {
    // Set once the database is open, so creating the tables and seeding the rivals are not held to
    // the ceiling. A ceiling of 0 means none.
    if (settings.dataCeilingBytes > 0) database->LimitGrowth([this] { return ceiling.IsReached(); });
  }

  // The first match wins. A service entered by prefix sees just the rest of the path, while those
  // compared whole see all of it. The caller is worked out here for documents and functions alone.
  HttpResponse Route(Call call) {
    if (Enter(call, "/identitytoolkit.googleapis.com/v1/accounts:")) return accounts.Handle(call);
    if (call.path == "/securetoken.googleapis.com/v1/token") return accounts.RefreshToken(call);
    if (call.path == "/action") return ServeLinkPage(accounts, call);
    if (Enter(call, "/v1/projects/brontel/databases/(default)/documents"))
      return ServeDocuments(*database, call, tokens.Caller(call));
    if (Enter(call, "/brontel/us-central1/")) return functions.Handle(call, tokens.Caller(call));
    if (Enter(call, "/leaderboard/")) return leaderboard.Handle(call);
    if (Enter(call, "/tracking/")) return tracking.Handle(call);
    if (Enter(call, "/igp/")) return ServePromotions(settings.dataFolder, call);
    if (call.path == "/config") return ServeRemoteConfig(settings.dataFolder, call);
    // There is no table of addresses to look the caller up in; ZZ is the code of an unknown country.
    if (call.path == "/get/geo") return {.body = R"({"range":[],"country":"ZZ"})"};
    if (call.path == "/probe") return {.body = "{}"};
    // No value is returned after this, so RefusePath must leave by throwing.
    call.RefusePath();
  }

  // The order of these members matters: they are built from top to bottom and destroyed in
  // reverse. OpenDatabase reads the settings and fills in opened, and the services are given the
  // database, so each has to stand below what it uses.
  Settings settings;
  Router::Opened opened;
  std::unique_ptr<Database> database = OpenDatabase(settings, opened);
  FolderCeiling ceiling{settings.dataFolder, settings.dataCeilingBytes};
  Tokens tokens{*database};
  AccountService accounts{*database, tokens, settings};
  FunctionService functions{*database, settings};
  LeaderboardService leaderboard{*database, settings};
  // Last, so that it writes what waits while the rest is whole.
  TrackingService tracking{*database, settings};
};

Router::Router(Settings settings) : services(std::make_unique<Services>(std::move(settings))) {}

// Defined here, where Services is a complete type, as the unique_ptr needs in order to delete it.
Router::~Router() = default;

HttpResponse Router::Handle(const HttpRequest& request) {
  try {
    // A chunked body announces no length for CheckFraming to judge, so what has actually come is
    // measured here. Inside the try, so that the refusal is answered like the others.
    if (request.body.size() > kMaxBodyBytes) throw Refusal(Status::TooLarge, "The body is larger than 1 MiB");
    return services->Route(MakeCall(request, services->settings.clock()));
  } catch (const Refusal& refusal) {
    // The particular catches must stay above the one for std::exception, which would answer
    // whatever it takes with Internal.
    return refusal.Response();
  } catch (const DatabaseFull&) {
    return Refusal(Status::Exhausted,
                   "The server has no room for more data; what is stored can still be read, "
                   "replaced and deleted")
        .Response();
  } catch (const std::exception& error) {
    // Without the query and the body, which may hold secrets.
    services->settings.logError(
        fmt::format("Back end failed on {}: {}", request.target.substr(0, request.target.find('?')), error.what()));
    // The client learns only that something failed; what it was goes to the log.
    return Refusal(Status::Internal, "The server failed; its log says why").Response();
  }
}

// A copy of what was noted while the database was opened, which happens once, in the constructor.
Router::Opened Router::Opening() const { return services->opened; }

void Router::SetPublicUrl(std::string url) {
  // Mails are written inside transactions, so this one keeps them out.
  services->database->Write([&] { services->settings.publicUrl = std::move(url); });
}

}  // namespace backend
