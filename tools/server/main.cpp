// The back end behind a socket, so that players meet each other's matches. See docs/hosting.md.
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>
#include <future>
#include <optional>
#include <random>

#include "backend/base/database.h"
#include "backend/base/parse_integer.h"
#include "backend/base/schema.h"
#include "backend/front/reception.h"
#include "backend/front/request_log.h"
#include "backend/front/socket_server.h"
#include "backend/rivals/seeding.h"
#include "backend/router.h"
#include "engine/data/assets.h"

namespace {

struct Address {
  std::string host;
  std::uint16_t port;
};

// "127.0.0.1:8890", "[::1]:8890" or "unix:/run/brontel/brontel.sock"
Address ParseAddress(std::string_view text) {
  if (const auto path = backend::SocketPathOf(text)) {
    if (path->empty()) throw std::runtime_error("--listen takes unix:PATH");
    return {std::string(text), 0};
  }
  const size_t colon = text.rfind(':');
  const auto port = backend::ParseInteger<std::uint16_t>(text.substr(colon + 1));
  if (colon == std::string_view::npos || colon == 0 || !port) throw std::runtime_error("--listen takes HOST:PORT");
  std::string_view host = text.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return {std::string(host), *port};
}

// Threads started afterwards inherit the block, so the signals reach only whoever waits for them.
sigset_t BlockStopSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  return signals;
}

struct Front {
  std::vector<std::string> trustedProxies;
  bool quiet = false;
};

backend::SocketOptions OptionsOf(const Front& front, backend::LogWriter& log) {
  backend::SocketOptions options{.trustedProxies = front.trustedProxies,
                                 .onFault = [&log](std::string_view line) { log.Write(line); }};
  if (!front.quiet) {
    // As each request ends, on a thread that serves connections: the line is made there, and only queued.
    options.onServed = [&log](const backend::ServedRequest& request) {
      log.Write(backend::RequestLogLine(request, std::chrono::system_clock::now()));
    };
  }
  return options;
}

void TellOpening(const std::filesystem::path& dataFolder, const backend::Router& router, backend::LogWriter& log) {
  const backend::Router::Opened opened = router.Opening();
  std::string news;
  // A database of no version has just been made, whether or not any rivals were asked for.
  if (opened.foundVersion == 0) news = ", new, seeded with no rivals";
  if (opened.rivalsSeeded > 0) news = fmt::format(", new, seeded with {} rivals", opened.rivalsSeeded);
  if (opened.foundVersion > 0 && opened.foundVersion != opened.databaseVersion)
    news = fmt::format(", upgraded from version {}", opened.foundVersion);
  log.Write(fmt::format("brontel-server: data folder {}, database version {}{}", dataFolder.string(),
                        opened.databaseVersion, news));
}

// The address is taken before the data folder is touched, so that a server that cannot have it leaves no folder made
// or seeded behind. A request that comes before the database is open waits for it.
void Serve(backend::Settings settings, const Address& address, const std::string& publicUrl, const Front& front) {
  const sigset_t stopSignals = BlockStopSignals();
  // Thousands of connections may wait at once for their requests, each on a descriptor.
  backend::RaiseOpenFileLimit();
  // Standard error may be a pipe to a log shipper that comes and goes, or stops reading: what it does not take in
  // time is dropped. The log's thread, started after the block, leaves the stop signals to the wait below.
  backend::LogWriter log(STDERR_FILENO);
  const std::filesystem::path dataFolder = settings.dataFolder;
  settings.logError = [&log](std::string_view line) { log.Write(line); };
  std::optional<backend::Router> router;
  std::promise<void> opened;
  const backend::SocketServer server(
      [&router, open = opened.get_future().share()](const backend::HttpRequest& request) {
        open.get();
        return router->Handle(request);
      },
      address.host, address.port, OptionsOf(front, log));
  try {
    router.emplace(std::move(settings));
  } catch (...) {
    opened.set_exception(std::current_exception());
    throw;
  }
  router->SetPublicUrl(publicUrl.empty() ? server.Url() : publicUrl);
  opened.set_value();
  TellOpening(dataFolder, *router, log);
  fmt::print("listening on {}\n", server.Url());
  std::fflush(stdout);
  int signal = 0;
  sigwait(&stopSignals, &signal);
}

// The host's commands beside serving. Each works on the database of a data folder, while a server runs on it or not.

std::filesystem::path ExistingDatabase(const std::filesystem::path& dataFolder) {
  const std::filesystem::path file = dataFolder / "backend.sqlite";
  if (!std::filesystem::is_regular_file(file)) throw std::runtime_error(fmt::format("There is no {}", file.string()));
  return file;
}

void BackUp(const std::filesystem::path& dataFolder, const std::filesystem::path& copy) {
  // As it is: a copy of an older version's database stays of that version.
  backend::Database(ExistingDatabase(dataFolder), backend::Database::OnClose::LeaveLog).CopyTo(copy);
  fmt::print("The database of {} is copied to {}\n", dataFolder.string(), copy.string());
}

void RemoveRivals(const backend::Settings& settings) {
  backend::Database database(ExistingDatabase(settings.dataFolder), backend::Database::OnClose::LeaveLog);
  backend::EnsureSchema(database, [] {});
  const int removed =
      database.Write([&] { return backend::RemoveSeededRivals(database, backend::Calendar(settings.timeZone)); });
  fmt::print("{} seeded rivals are removed\n", removed);
}

}  // namespace

// Read by the allocator that the server is linked with as it starts; the sanitizers' allocators ignore it. Each thread
// keeps a cache of its own, so that the 128 handler threads, the writer among them, do not wait on one another for
// memory. Large requests and answers are built and dropped again and again on many threads: a few arenas, which give
// freed pages back within a second, keep those from piling up.
extern "C" const char* malloc_conf = "narenas:8,dirty_decay_ms:1000,muzzy_decay_ms:0";

int main(int argc, char** argv) {
  backend::Settings settings{.seed = std::random_device()()};
  std::string listen = "127.0.0.1:8890";
  std::string publicUrl;
  Front front;

  CLI::App options("Serves Brontel's accounts, documents, functions and leaderboard.");
  options.add_option("--data", settings.dataFolder, "Folder of the database and the outbox; made if missing")
      ->required();
  options.add_option("--listen", listen, "HOST:PORT, port 0 picking a free one, or unix:PATH for a proxy's socket")
      ->capture_default_str();
  options.add_option("--public-url", publicUrl, "What the links in mails start with, if not the listening address");
  options.add_option("--rivals", settings.rivalsFile,
                     "What a new database starts with, if not assets/backend/rivals.yaml");
  options.add_option("--trust-proxy", front.trustedProxies,
                     "ADDRESS of a reverse proxy whose X-Forwarded-For names the client; repeatable");
  options.add_flag("--quiet", front.quiet, "No line for each request on standard error");

  // The server's own limits, which hold with or without a proxy in front.
  settings.signUpsPerMinute = 5;
  settings.costlyCallsPerMinute = 20;
  settings.groupTrackingEvents = true;
  bool eventsOneByOne = false;
  options.add_option("--sign-ups-per-minute", settings.signUpsPerMinute, "Accounts one client address may make")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  options
      .add_option("--costly-calls-per-minute", settings.costlyCallsPerMinute,
                  "Calls that hash a password or send a mail one client address may make")
      ->capture_default_str()
      ->check(CLI::NonNegativeNumber);
  options
      .add_option("--data-ceiling", settings.dataCeilingBytes,
                  "Past this size of the data folder (such as 20GB), writes that grow the database are refused")
      ->transform(CLI::AsSizeValue(true));
  options.add_flag("--events-one-by-one", eventsOneByOne,
                   "Flush each tracking event to disk before answering it, rather than in groups every 50 ms");

  // The host's commands, which end without serving. They take the options above too, after their names.
  std::size_t rivalCount = 0;
  const CLI::Option* rivalCountOption =
      options.add_option("--rival-count", rivalCount, "How many of the rivals a new database starts with, 0 for none");
  std::filesystem::path backupFile;
  CLI::App* backup =
      options.add_subcommand("backup", "Copies the database, consistent while it serves, to a new file of the owner's");
  backup->add_option("FILE", backupFile, "Where the copy goes; must not be there yet")->required();
  backup->fallthrough();
  CLI::App* removeRivals = options.add_subcommand(
      "remove-rivals", "Takes the seeded rivals' profiles, matches and scores out of the database");
  removeRivals->fallthrough();

  CLI11_PARSE(options, argc, argv);
  settings.groupTrackingEvents = !eventsOneByOne;
  // The tests and the load tool close standard output once the server is listening, and a log shipper reading
  // standard error may go away: a write to either then fails, rather than ending the server.
  std::signal(SIGPIPE, SIG_IGN);
  if (*rivalCountOption) settings.rivalCount = rivalCount;
  // Not an option, because any user of the machine can read a command line.
  if (const char* key = std::getenv("BRONTEL_LEADERBOARD_KEY")) settings.leaderboardKey = key;
  // For tests of what a client meets hours later. Not an option, so that no host sets it by accident.
  if (const char* shift = std::getenv("BRONTEL_TEST_CLOCK_SHIFT")) {
    const auto seconds = backend::ParseInteger<std::int32_t>(shift);
    if (!seconds) {
      fmt::print(stderr, "brontel-server: BRONTEL_TEST_CLOCK_SHIFT takes whole seconds\n");
      return EXIT_FAILURE;
    }
    fmt::print(stderr, "brontel-server: the clock is {} s ahead, for a test\n", *seconds);
    settings.clock = [shift = std::chrono::seconds(*seconds)] {
      return std::chrono::floor<backend::Timestamp::duration>(std::chrono::system_clock::now()) + shift;
    };
  }

  try {
    if (backup->parsed()) {
      BackUp(settings.dataFolder, backupFile);
      return EXIT_SUCCESS;
    }
    if (removeRivals->parsed()) {
      RemoveRivals(settings);
      return EXIT_SUCCESS;
    }
    if (settings.rivalsFile.empty()) settings.rivalsFile = engine::Assets::Root() / "backend/rivals.yaml";
    Serve(std::move(settings), ParseAddress(listen), publicUrl, front);
  } catch (const std::exception& error) {
    fmt::print(stderr, "brontel-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
