// Many players at once against one server, each sending what the game sends over a match. See docs/hosting.md.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "backend/cipher.h"
#include "backend/http.h"
#include "engine/data/assets.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using Json = nlohmann::json;

const std::string kDocuments = "/v1/projects/brontel/databases/(default)/documents";
// Inside a body a document's name has neither the leading slash nor the version that the target
// starts with.
const std::string kNames = "projects/brontel/databases/(default)/documents/";
constexpr const char* kBoard = "brontel:Trophies";
constexpr const char* kForm = "application/x-www-form-urlencoded";
constexpr const char* kJson = "application/json";

// The type comes last and defaults to JSON, so three values make a JSON post and two make a GET
// with an empty body. Forms have to name their type.
struct Request {
  std::string method;
  std::string target;
  std::string body;
  const char* type = kJson;
};

// Both values come from the sign-up's answer. The id goes into targets and bodies, the token only
// into the Authorization header.
struct Player {
  std::string id;
  std::string token;
};

// The typed JSON of documents carries an integer as text, so 1010 becomes {"integerValue":"1010"}.
Json Integer(std::int64_t number) { return {{"integerValue", std::to_string(number)}}; }

// A merging commit lists its own fields in the update mask, as with Gold and Level, so that the
// document's other fields stay as they are. Without the mask the write replaces the whole
// document.
Request Commit(const std::string& path, const Json& fields, bool merges) {
  Json write = {{"update", {{"name", kNames + path}, {"fields", fields}}}};
  if (merges) {
    write["updateMask"]["fieldPaths"] = Json::array();
    for (const auto& field : fields.items()) write["updateMask"]["fieldPaths"].push_back(field.key());
  }
  return {"POST", kDocuments + ":commit", Json{{"writes", {write}}}.dump()};
}

// The fields common to all events come first, then the event's own.
Request Tracking(const Player& player, const std::string& event, const backend::HttpFields& fields) {
  backend::HttpFields form{{"gameId", "brontel"}, {"userID", player.id}};
  form.insert(form.end(), fields.begin(), fields.end());
  return {"POST", "/tracking/" + event, backend::EncodeForm(form), kForm};
}

// The arguments travel under "data". A function without arguments is given Json::object(), because
// a default Json would be sent as null.
Request Function(const std::string& name, const Json& data) {
  return {"POST", "/brontel/us-central1/" + name, Json{{"data", data}}.dump()};
}

// The collection stands in one more pair of braces than an object needs, which makes "from" an
// array with one entry.
Request Query(const Json& order, int limit) {
  return {
      "POST", kDocuments + ":runQuery",
      Json{{"structuredQuery", {{"from", {{{"collectionId", "User-Profiles"}}}}, {"orderBy", order}, {"limit", limit}}}}
          .dump()};
}

Json Ordering(const std::string& field, const char* direction) {
  return {{"field", {{"fieldPath", field}}}, {"direction", direction}};
}

// About 200 requests, in the shares that a logging proxy saw over five matches of a new save: 120 advert events, 35
// reachability probes, 13 commits, and reads, a search and leaderboard pages.
std::vector<Request> Match(const Player& player, int number, std::mt19937& random, const std::string& boardKey) {
  // The rating rises by 10 a match, from 1000 in match 0 to 1030 in match 3, so later matches
  // write other values and record their actions under another path.
  const int elo = 1000 + number * 10;
  std::vector<Request> match;
  for (int advert = 0; advert < 40; ++advert) {
    match.push_back(Tracking(player, "adEvent", {{"adType", "native"}, {"adStatus", "show"}}));
    match.push_back(Tracking(player, "ad_revenue_sdk",
                             {{"ad_format", "native"}, {"level", "3"}, {"value", "0.0004"}, {"currency", "USD"}}));
    match.push_back(
        Tracking(player, "admob_ad_revenue",
                 {{"value_micros", "400"}, {"currency", "USD"}, {"precision", "1"}, {"network", "admob_native"}}));
  }
  for (int probe = 0; probe < 35; ++probe) match.push_back({"GET", "/probe"});
  // Match 2 writes 200 to 207 as Gold, so no two of these commits carry the same value. After the
  // shuffle the highest need not be written last.
  for (int save = 0; save < 8; ++save)
    match.push_back(
        Commit("Users/" + player.id, {{"Gold", Integer(number * 100 + save)}, {"Level", Integer(3)}}, true));
  // These four, the eight above and the recorded match below make the 13 commits.
  for (int save = 0; save < 4; ++save) {
    match.push_back(Commit("User-Profiles/" + player.id,
                           {{"Elo", Integer(elo)}, {"LastEloUpdate", {{"timestampValue", "2026-01-05T12:00:00Z"}}}},
                           true));
  }
  Json actions = Json::array();
  // Every level of the list is wrapped in its type. TroopId runs from 0 to 6 and starts over: turn
  // 7 has 0 and turn 8 has 1.
  for (int turn = 1; turn <= 24; ++turn)
    actions.push_back({{"mapValue", {{"fields", {{"Turn", Integer(turn)}, {"TroopId", Integer(turn % 7)}}}}}});
  // The random last part gives each match a document of its own, so there is nothing to merge
  // with. It does not come from the seeded generator, so the path differs from run to run.
  match.push_back(Commit(fmt::format("Actions-Battle/{}/list/{}", elo, backend::SecureRandomId(20)),
                         {{"UserId", {{"stringValue", player.id}}},
                          {"Elo", Integer(elo)},
                          {"Actions", {{"arrayValue", {{"values", actions}}}}}},
                         false));
  // Even numbers read the profile and odd ones the user's document, seven times each.
  for (int read = 0; read < 14; ++read) {
    const std::string path = read % 2 ? "Users/" : "User-Profiles/";
    match.push_back({"POST", kDocuments + ":batchGet", Json{{"documents", {kNames + path + player.id}}}.dump()});
  }
  match.push_back(
      Function("zarovuvod-findopponent", {{"elo", elo}, {"delta", 1.0}, {"winStreak", 1}, {"excepts", {player.id}}}));
  match.push_back(Query(Json::array({Ordering("LastEloUpdate", "ASCENDING")}), 10));
  match.push_back(Query(Json::array({Ordering("Elo", "DESCENDING"), Ordering("LastEloUpdate", "ASCENDING")}), 100));
  // The report is enciphered, then turned into Base64 and only then form-encoded, as the cipher's
  // bytes are not text. The key has to be the server's own, or the server cannot read the score.
  const Json score = {{"id", kBoard}, {"userId", player.id}, {"score", std::to_string(elo)}, {"override", "true"}};
  match.push_back({"POST", "/leaderboard/report-v3",
                   backend::EncodeForm(
                       {{"data", backend::Base64Encode(backend::XxteaEncrypt(score.dump(), boardKey))}, {"enc", "1"}}),
                   kForm});
  for (const char* page : {"top", "top", "center", "center"}) {
    match.push_back({"GET", fmt::format("/leaderboard/{}?id={}&userId={}&timeSpan=3&timeForm=0&maxRow=25", page, kBoard,
                                        player.id)});
  }
  for (int deadline = 1; deadline <= 3; ++deadline)
    match.push_back(Function("syncdate-get", {{"key", player.id}, {"id", deadline}}));
  match.push_back(Function("arena-get", Json::object()));
  match.push_back({"GET", "/config"});
  match.push_back({"GET", "/config"});
  match.push_back({"GET", "/igp/game-selections"});
  match.push_back({"GET", "/get/geo"});
  match.push_back(Tracking(player, "battle_start", {{"mode", "arena"}}));
  match.push_back(Tracking(player, "battle_end", {{"mode", "arena"}, {"result", "win"}}));
  // No request here uses the answer to another, so any order will do. The generator belongs to the
  // player, whose order therefore does not depend on how the threads run.
  std::ranges::shuffle(match, random);
  return match;
}

// What a request is, for the times of each kind: its method and path, the documents' long prefix left out.
std::string KindOf(const Request& request) {
  // The query is cut off because it holds the player's id, which would make a kind for every
  // player. All requests for the top page count as "GET /leaderboard/top", and a commit becomes
  // "POST documents:commit". A target without a query is kept whole.
  std::string path = request.target.substr(0, request.target.find('?'));
  if (path.starts_with(kDocuments)) path.replace(0, kDocuments.size(), "documents");
  return request.method + " " + path;
}

// One player's results. Each thread fills its own and main adds them up, so nothing here needs a
// lock. Times are kept only for requests that succeeded.
struct Outcome {
  std::vector<double> milliseconds;
  // The same times, by the kind of request.
  std::map<std::string, std::vector<double>> byKind;
  // By address and status; 0 for no answer.
  std::map<std::string, std::int64_t> failures;
};

// The connection of one player, used by that player's thread alone. Send leaves the status of its
// last request behind, which Play reads to name a failure.
class Client {
 public:
  // From `address` on loopback, if one is given. Kept alive, a connection carries all its requests for as long as the
  // server keeps it open; otherwise each request has a connection of its own, which it asks the server to close.
  Client(const std::string& url, const std::optional<in_addr>& address, bool keepAlive)
      : connection(url), keepAlive(keepAlive) {
    if (address) {
      // The callback runs whenever a socket is made, long after the constructor's argument is
      // gone, so it holds a copy of the address. Port 0 lets the system choose a free one.
      connection.set_socket_options([address = *address](socket_t socket) {
        sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = address};
        // NOLINTNEXTLINE(bugprone-unused-return-value): unbound, the player plays from the loopback's own address.
        bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
      });
    }
    connection.set_keep_alive(keepAlive);
    // As the game's HTTP client does. Otherwise a body sent after its headers waits for their acknowledgement.
    connection.set_tcp_nodelay(true);
    // Play looks at the deadline only between requests, so these limits are what keeps a silent
    // server from holding a player up indefinitely.
    connection.set_connection_timeout(std::chrono::seconds(10));
    connection.set_read_timeout(std::chrono::seconds(30));
  }

  // The time it took, or nothing if it failed.
  std::optional<double> Send(const Request& request, const std::string& token, std::string* answer = nullptr) {
    httplib::Headers headers;
    if (!token.empty()) headers.emplace("Authorization", "Bearer " + token);
    // The clock covers the second attempt as well, so a request that had to be sent again shows
    // the whole wait.
    const Clock::time_point start = Clock::now();
    // During this call `open` still describes the previous answer. A read or write error is
    // therefore tried again only on a connection that was kept; on a first request, or without
    // keep-alive, it counts as a failure at once.
    httplib::Result result = SendOnce(request, headers);
    // A server may close a kept connection between two requests, as when it has been idle: a client then sends the
    // request again on a new one, and that is no failure.
    if (!result && open && (result.error() == httplib::Error::Read || result.error() == httplib::Error::Write))
      result = SendOnce(request, headers);
    const double taken = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    status = result ? result->status : 0;
    // Worked out from the final result, after any second attempt. A failed request leaves this
    // false, so the next one gets no second attempt. HTTP/1.0 is taken as closing, since that
    // version does so by default.
    open = keepAlive && result && result->get_header_value("Connection") != "close" && result->version != "HTTP/1.0";
    // A refusal such as 404 counts as a failure just as no answer does, and then `answer` is left
    // untouched. A status below 400 counts as answered.
    if (!result || result->status >= 400) return std::nullopt;
    if (answer) *answer = result->body;
    return taken;
  }

  // Belongs to the latest Send and is 0 if that got no answer.
  int status = 0;

 private:
  // Whatever is not a GET is posted. A GET leaves the request's body and type out.
  httplib::Result SendOnce(const Request& request, const httplib::Headers& headers) {
    return request.method == "GET" ? connection.Get(request.target, headers)
                                   : connection.Post(request.target, headers, request.body, request.type);
  }

  httplib::Client connection;
  bool keepAlive;
  // Whether the last answer left the connection open for the next request.
  bool open = false;
};

// Filled from the command line before the players start, then only read, so all threads can share
// it.
struct Load {
  std::string url;
  int clients = 64;
  int matches = 2;
  double seconds = 60;
  std::string boardKey = "brontel-dev-key";
  bool keepAlive = false;
  bool byKind = false;
};

// Players come from addresses of their own: 127.0.0.2 and on, when the server is on IPv4's loopback.
std::optional<in_addr> AddressOf(const Load& load, int number) {
  if (!load.url.starts_with("http://127.")) return std::nullopt;
  in_addr address{};
  inet_pton(AF_INET, fmt::format("127.0.{}.{}", number / 250, 2 + number % 250).c_str(), &address);
  return address;
}

constexpr const char* kNotSent = "not sent by the deadline";

// Builds a match only to count it, which gives 200. The number depends on none of the arguments,
// and Match has to keep it so, because Play and main work out unsent requests and the rate of a
// player from it.
std::int64_t RequestsOfAMatch() {
  std::mt19937 unused;
  return static_cast<std::int64_t>(Match({}, 0, unused, "").size());
}

// The life of one player, on one thread: sign up, then send the matches one request after another.
// Each planned request ends up either among the times or among the failures, so with two matches
// the two add up to 400. A failed sign-up counts as one failure more.
Outcome Play(const Load& load, int number, Clock::time_point deadline) {
  Outcome outcome;
  const std::int64_t requestsOfMatch = RequestsOfAMatch();
  Client client(load.url, AddressOf(load, number), load.keepAlive);
  std::string answer;
  // The time of the sign-up is left out of the results. Without its answer there is neither an id
  // nor a token, so all the player's matches count as unsent.
  if (!client.Send({"POST", "/identitytoolkit.googleapis.com/v1/accounts:signUp?key=any", "{}"}, "", &answer)) {
    ++outcome.failures[fmt::format("sign-up ({})", client.status)];
    outcome.failures["not sent, for want of an account"] += load.matches * requestsOfMatch;
    return outcome;
  }
  const Json session = Json::parse(answer);
  const Player player{session.at("localId"), session.at("idToken")};
  // Seeding with the player's number gives each player an order of requests that comes back in the
  // next run.
  std::mt19937 random(number);
  for (int match = 0; match < load.matches; ++match) {
    const std::vector<Request> requests = Match(player, match, random, load.boardKey);
    for (auto request = requests.begin(); request != requests.end(); ++request) {
      // Looked at before each request, so one already under way may still finish after the
      // deadline.
      if (Clock::now() > deadline) {
        // Counts the current request, the rest of its match and the matches after it. Stopping at
        // index 150 in the first of two matches gives 50 + 200 = 250.
        outcome.failures[kNotSent] += (requests.end() - request) + (load.matches - match - 1) * requestsOfMatch;
        return outcome;
      }
      if (const std::optional<double> taken = client.Send(*request, player.token)) {
        outcome.milliseconds.push_back(*taken);
        outcome.byKind[KindOf(*request)].push_back(*taken);
      } else {
        ++outcome.failures[fmt::format("{} ({})", KindOf(*request), client.status)];
      }
    }
  }
  return outcome;
}

// The processor time that a process has spent so far, in user and kernel mode, if it can be read.
std::optional<double> ProcessorSeconds(pid_t pid) {
  std::ifstream file(fmt::format("/proc/{}/stat", pid));
  // A process that is gone leaves this text empty, and the search for the parenthesis then ends in
  // no value.
  std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  // The command's name, in parentheses, may hold spaces; the fields after it are the state, then utime and stime as
  // the 12th and 13th.
  const size_t named = stat.rfind(')');
  if (named == std::string::npos) return std::nullopt;
  std::istringstream fields(stat.substr(named + 1));
  std::string field;
  for (int skipped = 0; skipped < 11 && fields >> field; ++skipped) {
  }
  std::uint64_t user = 0;
  std::uint64_t system = 0;
  if (!(fields >> user >> system)) return std::nullopt;
  // The kernel counts in clock ticks. At 100 a second, 150 ticks in user mode and 50 in kernel
  // mode make 2 seconds.
  return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Expects ascending times and picks one of them, without interpolating. Of ten times, a share of
// 0.5 takes index 5 and 0.99 takes index 9. The min keeps a share of 1 inside the vector, and no
// times at all give 0.
double Percentile(const std::vector<double>& sorted, double share) {
  if (sorted.empty()) return 0;
  return sorted[std::min(sorted.size() - 1, static_cast<size_t>(share * static_cast<double>(sorted.size())))];
}

// The commonest kinds first.
void PrintByKind(std::map<std::string, std::vector<double>>& byKind) {
  // Points at the vectors inside the map, which stay where they are, so ordering the kinds copies
  // no times. The times themselves are sorted in place, as Percentile needs them.
  std::vector<std::pair<std::string, std::vector<double>*>> kinds;
  for (auto& [kind, times] : byKind) {
    std::ranges::sort(times);
    kinds.emplace_back(kind, &times);
  }
  // Being stable, the sort leaves kinds with equal counts in the map's alphabetical order.
  std::ranges::stable_sort(kinds, std::ranges::greater{}, [](const auto& kind) { return kind.second->size(); });
  for (const auto& [kind, times] : kinds) {
    fmt::print("  {}: {} answered, p50 {:.2f} ms, p99 {:.2f} ms\n", kind, times->size(), Percentile(*times, 0.5),
               Percentile(*times, 0.99));
  }
}

// A server of our own on a free port, with a new data folder, ended when this is.
class OwnServer {
 public:
  // Starts the program with its standard output on a pipe and reads that until the server names
  // its address. The constructor returns only then, so a caller can connect at once.
  OwnServer(const std::string& program, const fs::path& data) {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::runtime_error("No pipe for the server");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipe[0]);
    const std::string rivals = (engine::Assets::Root() / "backend/rivals.yaml").string();
    std::vector<std::string> words = {program, "--data", data.string(), "--listen", "127.0.0.1:0", "--rivals", rivals};
    // Its line for each request would fill the terminal.
    words.emplace_back("--quiet");
    // These point into `words`, which must not grow from here on, since that could move the
    // strings. The null at the end is how the new process finds the end of its arguments.
    std::vector<char*> arguments;
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int failed = posix_spawn(&pid, program.c_str(), &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The server has its own copy of the writing end. If this one stayed open, a server that quit
    // early would never bring the loop below to an end of file.
    close(pipe[1]);
    if (failed != 0) throw std::runtime_error("Cannot start " + program);
    // The stream takes over the descriptor, so fclose is what closes it.
    FILE* output = fdopen(pipe[0], "r");
    std::array<char, 256> line{};
    constexpr std::string_view kReady = "listening on ";
    while (std::fgets(line.data(), line.size(), output)) {
      const std::string_view text(line.data());
      if (text.starts_with(kReady)) {
        url = std::string(text.substr(kReady.size(), text.find('\n') - kReady.size()));
        break;
      }
    }
    std::fclose(output);
    if (url.empty()) throw std::runtime_error(program + " did not say where it listens");
  }

  pid_t Pid() const { return pid; }

  ~OwnServer() {
    kill(pid, SIGTERM);
    // Waits until the process has ended, so that its files are no longer in use when main deletes
    // the folder, and no zombie remains.
    waitpid(pid, nullptr, 0);
  }

  std::string url;

 private:
  pid_t pid = 0;
};

}  // namespace

int main(int argc, char** argv) {
  Load load;
  std::string server;
  double matchSeconds = 180;
  CLI::App options("Plays matches against a back end from many clients at once and tells how fast it answered.");
  auto* url = options.add_option("--url", load.url, "A running server, on loopback");
  options.add_option("--server", server, "Or a brontel-server program to start with a new data folder")->excludes(url);
  // With at most 1024 players, AddressOf gets no further than 127.0.4.25.
  options.add_option("--clients", load.clients, "Players at once")->check(CLI::Range(1, 1024));
  options.add_option("--matches", load.matches, "Matches each")->check(CLI::Range(1, 100));
  options.add_option("--seconds", load.seconds, "Stop by then")->check(CLI::Range(1.0, 600.0));
  options.add_option("--match-seconds", matchSeconds, "How long a player takes over a match, for the count of players");
  options.add_option("--leaderboard-key", load.boardKey, "The server's leaderboard key");
  options.add_flag("--keep-alive", load.keepAlive,
                   "One connection for each client, kept for all its requests, rather than one for each request");
  options.add_flag("--by-kind", load.byKind, "Also the times of each kind of request, by method and path");
  pid_t serverPid = 0;
  options.add_option("--server-pid", serverPid, "The process of the --url server, for its processor time a request")
      ->needs(url);
  CLI11_PARSE(options, argc, argv);

  // The random ending keeps runs at the same time out of each other's data.
  const fs::path data = fs::temp_directory_path() / ("brontel-load-" + backend::SecureRandomId(12));
  std::optional<OwnServer> own;
  if (!server.empty()) {
    own.emplace(server, data);
    load.url = own->url;
  }
  // Checked after a server of our own has given its address, so one test covers both ways. Exit
  // status 2 tells a wrong call from a run with failures, which gives 1.
  if (!load.url.starts_with("http://127.") && !load.url.starts_with("http://[::1]") &&
      !load.url.starts_with("http://localhost")) {
    fmt::print(stderr, "Give a loopback server with --url, or one to start with --server\n");
    return 2;
  }

  if (own) serverPid = own->Pid();
  // Read just before the players start and again after they finish, so the server's start-up is
  // not charged to the requests. A pid of 0 means that there is no process to ask about.
  const std::optional<double> processorBefore = serverPid > 0 ? ProcessorSeconds(serverPid) : std::optional<double>();
  const Clock::time_point start = Clock::now();
  const Clock::time_point deadline =
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(load.seconds));
  // Has its full size before the first thread starts. Each thread then writes only the element of
  // its own number, so neither a lock nor a reallocation comes into it.
  std::vector<Outcome> outcomes(load.clients);
  {
    // Leaving this block joins the threads. Only after that are the outcomes complete and the
    // elapsed time right.
    std::vector<std::jthread> players;
    for (int number = 0; number < load.clients; ++number)
      players.emplace_back([&, number] { outcomes[number] = Play(load, number, deadline); });
  }
  // Includes the sign-ups and whatever ran past the deadline.
  const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
  const std::optional<double> processorAfter = serverPid > 0 ? ProcessorSeconds(serverPid) : std::optional<double>();

  std::vector<double> all;
  std::map<std::string, std::vector<double>> byKind;
  std::map<std::string, std::int64_t> failed;
  std::int64_t failures = 0;
  for (const Outcome& outcome : outcomes) {
    all.insert(all.end(), outcome.milliseconds.begin(), outcome.milliseconds.end());
    for (const auto& [kind, times] : outcome.byKind)
      byKind[kind].insert(byKind[kind].end(), times.begin(), times.end());
    for (const auto& [what, count] : outcome.failures) {
      failed[what] += count;
      failures += count;
    }
  }
  std::ranges::sort(all);
  const double perSecond = static_cast<double>(all.size()) / elapsed;
  // A match of 200 requests over 180 seconds is 1.11 a second for each player. A server that
  // answers 5000 a second could then carry 4500 of them.
  const double perPlayer = static_cast<double>(RequestsOfAMatch()) / matchSeconds;
  fmt::print("{} clients, {}, {} requests answered and {} failed in {:.1f} s\n", load.clients,
             load.keepAlive ? "a connection kept for each" : "a connection for each request", all.size(), failures,
             elapsed);
  fmt::print("{:.0f} requests a second; p50 {:.2f} ms, p99 {:.2f} ms\n", perSecond, Percentile(all, 0.5),
             Percentile(all, 0.99));
  fmt::print("{:.0f} players at once, each sending {:.2f} requests a second (a match of {:.0f} s)\n",
             perSecond / perPlayer, perPlayer, matchSeconds);
  // Without an answered request there is nothing to divide by. Two seconds spent on 10,000
  // requests print as 200 us each.
  if (processorBefore && processorAfter && !all.empty()) {
    const double spent = *processorAfter - *processorBefore;
    fmt::print("the server spent {:.2f} s of processor time, {:.0f} us a request\n", spent,
               spent / static_cast<double>(all.size()) * 1e6);
  }
  if (load.byKind) PrintByKind(byKind);
  for (const auto& [what, count] : failed) fmt::print("failed {} times: {}\n", count, what);
  // The server has to end before its folder is removed. With --url there is no such folder, and
  // removing it does nothing.
  own.reset();
  fs::remove_all(data);
  // Unsent requests are failures too, so a run cut short by the deadline also returns 1.
  return failures == 0 ? 0 : 1;
}
