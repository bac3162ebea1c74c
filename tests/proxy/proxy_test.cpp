// The shipped nginx configuration in front of a real brontel-server, as a host runs them, with ports and a
// certificate of the test's own.
#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <httplib.h>
#include <netinet/in.h>
#include <pwd.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <limits>
#include <map>
#include <mutex>
#include <regex>
#include <set>
#include <sstream>
#include <thread>

#include "backend/fixture.h"
#include "backend/raw_connection.h"
#include "engine/base/files.h"
#include "engine/data/assets.h"
#include "support/server_process.h"

namespace backend::test {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

std::optional<fs::path> FindNginx() {
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  // Debian's package puts it where only root's search path looks.
  path += ":/usr/sbin:/sbin";
  for (size_t begin = 0, end = 0; begin <= path.size(); begin = end + 1) {
    end = std::min(path.find(':', begin), path.size());
    const fs::path program = fs::path(path.substr(begin, end - begin)) / "nginx";
    if (access(program.c_str(), X_OK) == 0) return program;
  }
  return std::nullopt;
}

int FreePort() {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  bind(listener, reinterpret_cast<const sockaddr*>(&address), size);
  getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
  close(listener);
  return ntohs(address.sin_port);
}

// The text with `from` replaced, which must be there: a shipped file that changed shape would otherwise go untested.
std::string Replaced(std::string text, std::string_view from, std::string_view to) {
  const size_t found = text.find(from);
  if (found == std::string::npos) throw std::runtime_error(fmt::format("The configuration has no \"{}\"", from));
  return text.replace(found, from.size(), to);
}

std::string Run(const std::string& command) {
  std::string output;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  std::array<char, 4096> buffer{};
  for (size_t read = 0; (read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0;)
    output.append(buffer.data(), read);
  pclose(pipe);
  return output;
}

// nginx with the shipped configuration, its ports, files and certificate replaced by the test's. Besides the TLS
// port it has a plain one on loopback, for brontel-load.
class Nginx {
 public:
  // The upstream as nginx names it: "unix:PATH" or "127.0.0.1:PORT".
  Nginx(const fs::path& program, const fs::path& folder, const std::string& upstream)
      : tlsPort(FreePort()), plainPort(FreePort()), certificate(folder / "certificate.pem"), folder(folder) {
    const std::string made = Run(
        fmt::format("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -days 1 -subj /CN=127.0.0.1 "
                    "-addext subjectAltName=IP:127.0.0.1 -keyout '{}' -out '{}'",
                    (folder / "key.pem").string(), certificate.string()));
    if (!fs::exists(certificate)) throw std::runtime_error("openssl made no certificate: " + made);
    WriteConfiguration(upstream);
    process = fork();
    if (process == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      execl(program.c_str(), program.c_str(), "-p", folder.c_str(), "-c", (folder / "nginx.conf").c_str(), "-e",
            (folder / "error.log").c_str(), "-g", "daemon off;", nullptr);
      _exit(EXIT_FAILURE);
    }
    for (const Clock::time_point deadline = Clock::now() + 10s; Clock::now() < deadline;) {
      try {
        const RawConnection probe(tlsPort);
        return;
      } catch (const std::runtime_error&) {
        std::this_thread::sleep_for(20ms);
      }
    }
    throw std::runtime_error("nginx did not start: " + ErrorLog());
  }
  Nginx(const Nginx&) = delete;

  ~Nginx() {
    kill(process, SIGTERM);
    waitpid(process, nullptr, 0);
  }

  std::string ErrorLog() const { return engine::ReadFile(folder / "error.log").value_or(""); }

  // From an address of its own on loopback.
  std::unique_ptr<httplib::SSLClient> Tls(const std::string& from) const {
    auto client = std::make_unique<httplib::SSLClient>("127.0.0.1", tlsPort);
    client->set_ca_cert_path(certificate.c_str());
    client->enable_server_certificate_verification(true);
    client->set_connection_timeout(5s);
    client->set_read_timeout(5s);
    client->set_socket_options([from](socket_t socket) {
      sockaddr_in local{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}};
      inet_pton(AF_INET, from.c_str(), &local.sin_addr);
      // NOLINTNEXTLINE(bugprone-unused-return-value): a failure shows as a failed request.
      bind(socket, reinterpret_cast<const sockaddr*>(&local), sizeof local);
    });
    return client;
  }

  const int tlsPort;
  const int plainPort;
  const fs::path certificate;

 private:
  void WriteConfiguration(const std::string& upstream) const {
    const fs::path shipped = engine::Assets::Root().parent_path() / "deploy/nginx";
    std::string main = engine::ReadFile(shipped / "nginx.conf").value();
    const std::string prefix = folder.string();
    main = Replaced(main, "user www-data;", fmt::format("user {};", getpwuid(geteuid())->pw_name));
    main = Replaced(main, "pid /run/nginx.pid;", fmt::format("pid {}/nginx.pid;", prefix));
    main = Replaced(main, "error_log /var/log/nginx/error.log;", fmt::format("error_log {}/error.log;", prefix));
    main = Replaced(main, "access_log /var/log/nginx/access.log;", "access_log off;");
    main = Replaced(main, "include /etc/nginx/conf.d/*.conf;", "");
    main = Replaced(main, "include /etc/nginx/sites-enabled/*;",
                    fmt::format("include {0}/brontel.conf;\n    client_body_temp_path {0}/body;\n"
                                "    proxy_temp_path {0}/proxy;\n    fastcgi_temp_path {0}/fastcgi;\n"
                                "    uwsgi_temp_path {0}/uwsgi;\n    scgi_temp_path {0}/scgi;",
                                prefix));
    std::string site = engine::ReadFile(shipped / "brontel.conf").value();
    site = Replaced(
        site, "listen 443 ssl;",
        fmt::format("listen 127.0.0.1:{0} ssl;\n    listen 127.0.0.1:{1};\n    listen [::1]:{1};", tlsPort, plainPort));
    // What the zones count a client by, for the test to see.
    site = Replaced(site, "    location / {",
                    "    location = /client-key {\n        return 200 $brontel_client;\n    }\n\n    location / {");
    site = Replaced(site, "listen [::]:443 ssl;", "");
    site = Replaced(site, "listen 80;", fmt::format("listen 127.0.0.1:{};", FreePort()));
    site = Replaced(site, "listen [::]:80;", "");
    site = Replaced(site, "server unix:/run/brontel/brontel.sock;", fmt::format("server {};", upstream));
    site = Replaced(site, "/etc/letsencrypt/live/brontel.example.org/fullchain.pem", certificate.string());
    site = Replaced(site, "/etc/letsencrypt/live/brontel.example.org/privkey.pem", (folder / "key.pem").string());
    engine::ReplaceFile(folder / "nginx.conf", main, engine::Durability::Process);
    engine::ReplaceFile(folder / "brontel.conf", site, engine::Durability::Process);
  }

  fs::path folder;
  pid_t process = 0;
};

int PortOf(const std::string& url) { return std::stoi(url.substr(url.rfind(':') + 1)); }

// A server that takes nginx's word for its clients' addresses, and nginx in front of it.
class Proxy : public testing::Test {
 protected:
  void SetUp() override {
    const std::optional<fs::path> program = FindNginx();
    if (!program) GTEST_SKIP() << "nginx cannot be found; scripts/install.sh nginx brings Debian's";
    // Thousands of connections, on this side and on nginx's, which inherits the limit.
    rlimit files{};
    getrlimit(RLIMIT_NOFILE, &files);
    files.rlim_cur = files.rlim_max;
    setrlimit(RLIMIT_NOFILE, &files);
    fs::create_directories(folder.Path() / "data");
    // As the shipped configuration has it.
    server.emplace(folder.Path() / "data", std::vector<std::string>{"--listen", "unix:" + Socket().string()});
    nginx.emplace(*program, folder.Path(), "unix:" + Socket().string());
    player = SignUp(*nginx->Tls("127.4.0.1")).value();
    ASSERT_EQ(Commit(*nginx->Tls("127.4.0.1"), player), 200);
  }

  fs::path Socket() const { return folder.Path() / "brontel.sock"; }

  static std::optional<User> SignUp(httplib::SSLClient& client) {
    const httplib::Result result =
        client.Post("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=any", "{}", "application/json");
    if (!result || result->status != 200) return std::nullopt;
    const Json session = Json::parse(result->body);
    return User{session.at("localId"), session.at("idToken"), session.at("refreshToken")};
  }

  static int Commit(httplib::SSLClient& client, const User& user) {
    const Json write = Set("Users/" + user.id, {{"Gold", Integer(100)}});
    const httplib::Result result = client.Post(kDocuments + ":commit", {{"Authorization", "Bearer " + user.token}},
                                               Json{{"writes", {write}}}.dump(), "application/json");
    return result ? result->status : 0;
  }

  // Until then, each pause a sign-up from an address not seen before and a read of the player's save, every one of
  // which must be served. Gives the slowest in milliseconds.
  double VisitUntil(Clock::time_point end, std::chrono::milliseconds pause) {
    double slowest = 0;
    const auto timed = [&](const auto& request) {
      const Clock::time_point start = Clock::now();
      EXPECT_TRUE(request()) << "visit " << visits;
      slowest = std::max(slowest, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    };
    for (; Clock::now() < end; std::this_thread::sleep_for(pause)) {
      const int number = visits++;
      const auto client = nginx->Tls(fmt::format("127.2.{}.{}", number / 250, 1 + number % 250));
      timed([&] { return SignUp(*client).has_value(); });
      timed([&] {
        const httplib::Result result =
            client->Get(kDocuments + "/Users/" + player.id, {{"Authorization", "Bearer " + player.token}});
        return result && result->status == 200;
      });
    }
    return slowest;
  }

  TemporaryFolder folder;
  std::optional<support::ServerProcess> server;
  std::optional<Nginx> nginx;
  User player;
  int visits = 0;
};

TEST_F(Proxy, SilentConnectionsByTheThousandLeaveOthersServed) {
  std::vector<std::unique_ptr<RawConnection>> crowd;
  for (int n = 0; n < 5000; ++n) crowd.push_back(std::make_unique<RawConnection>(nginx->tlsPort, "127.1.0.1"));
  for (int n = 0; n < 1000; ++n) {
    const std::string from = fmt::format("127.1.1.{}", 1 + n % 100);
    crowd.push_back(std::make_unique<RawConnection>(nginx->tlsPort, from.c_str()));
  }
  const Clock::time_point opened = Clock::now();

  // Until nginx's header timeout has closed them, and a little longer.
  const double slowest = VisitUntil(opened + 11s, 200ms);
  EXPECT_LT(slowest, 1000);
  const auto cut = std::ranges::count_if(crowd, [](const auto& connection) { return connection->IsCut(0ms); });
  EXPECT_EQ(cut, crowd.size());
  const std::string figure = fmt::format(
      "Beside 5,000 silent connections from one address and 1,000 from 100, {} sign-ups and reads from other "
      "addresses took {:.0f} ms at the slowest; {} of the silent ones were closed within 11 s",
      visits, slowest, cut);
  std::cout << figure << '\n';
  RecordProperty("Figure", figure);
}

TEST_F(Proxy, OneAddressSigningUpInALoopMakesOnlyAFewAccountsAMinute) {
  constexpr int kPerMinute = 5;  // brontel-server's default
  std::atomic<int> made = 0;
  std::atomic<int> refused = 0;
  std::atomic<bool> stop = false;
  const Clock::time_point start = Clock::now();
  std::vector<std::jthread> flood;
  for (int n = 0; n < 8; ++n) {
    flood.emplace_back([&] {
      const auto client = nginx->Tls("127.3.0.1");
      while (!stop) {
        const httplib::Result result =
            client->Post("/identitytoolkit.googleapis.com/v1/accounts:signUp?key=any", "{}", "application/json");
        if (result && result->status == 200) ++made;
        if (result && result->status == 429) ++refused;
      }
    });
  }
  const double slowest = VisitUntil(start + 20s, 500ms);
  stop = true;
  flood.clear();
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  EXPECT_LE(made, kPerMinute + kPerMinute * seconds / 60);
  EXPECT_GT(refused, 100);
  EXPECT_LT(slowest, 1000);
  const std::string figure = fmt::format(
      "8 clients of one address signing up for {:.0f} s made {} accounts and were refused {} times; {} sign-ups "
      "from other addresses beside them took {:.0f} ms at the slowest",
      seconds, made.load(), refused.load(), visits, slowest);
  std::cout << figure << '\n';
  RecordProperty("Figure", figure);
}

// Calls from clients of a few addresses through nginx, each thread calling again as soon as it is answered, until it
// has made its share or the time is up. Counts the answers by status; 0 is none.
class Flood {
 public:
  // From 127.6.N.1 onwards.
  Flood(const Nginx& nginx, int network, int addresses, int threadsEach, int callsEach, Clock::duration time,
        const std::string& target, const Json& body) {
    const Clock::time_point end = Clock::now() + time;
    for (int address = 0; address < addresses; ++address) {
      for (int thread = 0; thread < threadsEach; ++thread) {
        threads.emplace_back(
            [&nginx, this, end, target, body, callsEach, from = fmt::format("127.6.{}.{}", network, address + 1)] {
              const auto client = nginx.Tls(from);
              for (int made = 0; made < callsEach && Clock::now() < end; ++made) {
                const httplib::Result result = client->Post(target, body.dump(), "application/json");
                const std::scoped_lock lock(mutex);
                ++statuses[result ? result->status : 0];
              }
            });
      }
    }
  }

  // Waits for the end.
  std::map<int, int> Statuses() {
    threads.clear();
    return statuses;
  }

 private:
  std::mutex mutex;
  std::map<int, int> statuses;
  std::vector<std::jthread> threads;
};

const std::string kAccounts = "/identitytoolkit.googleapis.com/v1/accounts:";

TEST_F(Proxy, MadeUpResetCodesLeaveOthersServed) {
  for (const int addresses : {1, 8}) {
    // 256 from one address, 32 at once, and 256 at once from 8.
    Flood flood(*nginx, addresses, addresses, 32, 8 / addresses, 20s, kAccounts + "resetPassword",
                {{"oobCode", "made-up"}, {"newPassword", "a-new-secret"}});
    const double slowest = VisitUntil(Clock::now() + 3s, 100ms);
    const std::map<int, int> statuses = flood.Statuses();
    EXPECT_EQ(statuses.size(), 2) << fmt::format("{}", statuses);
    EXPECT_EQ(statuses.at(400) + statuses.at(429), 256);
    EXPECT_LT(slowest, 1000);
    const std::string figure = fmt::format(
        "256 resets with made-up codes from {} addresses: {} refused by nginx, {} by the server; {} sign-ups "
        "and reads from other addresses took {:.0f} ms at the slowest",
        addresses, statuses.at(429), statuses.at(400), visits, slowest);
    std::cout << figure << '\n';
    RecordProperty(fmt::format("Figure from {}", addresses), figure);
  }
}

TEST_F(Proxy, AFloodOfResetMailsReachesTheAccountOnlyAFewTimes) {
  ASSERT_EQ(nginx->Tls("127.4.0.2")
                ->Post(kAccounts + "signUp", R"({"email":"ann@example.org","password":"a-secret"})", "application/json")
                ->status,
            200);
  const fs::path outbox = folder.Path() / "data/outbox";
  for (const int addresses : {1, 8}) {
    // 32 at once.
    Flood flood(*nginx, addresses, addresses, 32 / addresses, 1'000'000, 5s, kAccounts + "sendOobCode",
                {{"requestType", "PASSWORD_RESET"}, {"email", "ann@example.org"}});
    const double slowest = VisitUntil(Clock::now() + 5s, 200ms);
    const std::map<int, int> statuses = flood.Statuses();
    EXPECT_EQ(statuses.size(), 2) << fmt::format("{}", statuses);
    // nginx's 6 at once from each address.
    EXPECT_EQ(statuses.at(200), 6 * addresses);
    EXPECT_LT(slowest, 1000);
  }
  const auto mails = std::distance(fs::directory_iterator(outbox), {});
  EXPECT_EQ(mails, 3);
  std::cout << fmt::format(
      "32 clients of one address and then 4 of each of 8 asking for 10 s: {} mails; {} sign-ups "
      "and reads from other addresses\n",
      mails, visits);
}

// One at first, and a burst of 5 more.
TEST_F(Proxy, SixCallsOfTheAccountsZoneGoThroughAtOnce) {
  const auto client = nginx->Tls("127.7.0.1");
  std::map<int, int> statuses;
  for (int call = 0; call < 12; ++call) {
    const httplib::Result result =
        client->Post(kAccounts + "signInWithPassword", R"({"email":"nobody@example.org","password":"a-secret"})",
                     "application/json");
    ++statuses[result ? result->status : 0];
    if (result && result->status == 429) EXPECT_EQ(result->get_header_value("Retry-After"), "6");
  }
  EXPECT_EQ(statuses[400], 6);
  EXPECT_EQ(statuses[429], 6);
}

// As the server counts them, so that a host cannot pass the limits by taking one address after another of its /64.
TEST_F(Proxy, ItsZonesCountAnIpv6ClientByItsFirst64Bits) {
  const std::pair<std::string, std::string> cases[] = {
      {"127.0.0.1", std::string("\x7f\x00\x00\x01", 4)},
      {"::1", std::string(8, '\0')},
  };
  for (const auto& [host, key] : cases) {
    httplib::Client client(host, nginx->plainPort);
    const httplib::Result result = client.Get("/client-key");
    ASSERT_TRUE(result) << host;
    EXPECT_EQ(result->body, key) << host;
  }
}

// nginx takes the header lines that the server takes, and refuses a head that the server would refuse too.
TEST_F(Proxy, HeadersPassAsFarAsTheServerTakesThem) {
  const auto client = nginx->Tls("127.4.0.2");
  // A server of its own on TCP, since the one behind nginx has no port.
  const support::ServerProcess onTcp(folder.Path() / "alone");
  httplib::Client direct(onTcp.Url());
  const std::pair<size_t, bool> cases[] = {{8'000, true}, {16'000, true}, {30'000, true}, {40'000, false}};
  for (const auto& [size, taken] : cases) {
    const httplib::Headers headers = {{"X-Long", std::string(size, 'a')}};
    const httplib::Result proxied = client->Get("/probe", headers);
    const httplib::Result alone = direct.Get("/probe", headers);
    ASSERT_TRUE(proxied) << size;
    ASSERT_TRUE(alone) << size;
    EXPECT_EQ(proxied->status == 200, taken) << size << ' ' << proxied->status;
    EXPECT_EQ(alone->status == 200, taken) << size << ' ' << alone->status;
  }
  // Past 32 KiB in lines that nginx takes, the head is the server's to refuse, however short its lines: lines of
  // 1,000 bytes, and 34,560 bytes in lines of 54, which the server took when it bounded only what its parser had yet
  // to take; and lines of 54 below the bound, which nginx passes on with its own headers.
  const struct {
    int count;
    size_t length;
    int status;
  } lines[] = {{40, 1'000, 431}, {640, 40, 431}, {560, 40, 200}};
  for (const auto& [count, length, status] : lines) {
    httplib::Headers many;
    for (int n = 0; n < count; ++n) many.emplace(fmt::format("X-Many-{:03}", n), std::string(length, 'a'));
    const httplib::Result proxied = client->Get("/probe", many);
    const httplib::Result alone = direct.Get("/probe", many);
    ASSERT_TRUE(proxied && alone) << count;
    EXPECT_EQ(proxied->status, status) << count;
    EXPECT_EQ(alone->status, status) << count;
  }
}

// A client that sends its requests at once on one connection, as one that pipelines does: nginx holds the heads that
// wait behind the one it reads, past 32 KB of them.
TEST_F(Proxy, PipelinedHeadsPast32KBAreAllServed) {
  const RawConnection connection(nginx->plainPort, "127.4.2.1");
  const std::string head = "GET /probe HTTP/1.1\r\nHost: x\r\nX-Padding: " + std::string(560, 'a') + "\r\n\r\n";
  std::string heads;
  for (int n = 0; n < 306; ++n) heads += head;
  std::jthread sender([&] { EXPECT_TRUE(connection.Send(heads)); });
  std::map<int, int> statuses;
  for (int n = 0; n < 306; ++n) ++statuses[StatusOf(connection.ReceiveAnswer(5s))];
  EXPECT_EQ(statuses, (std::map<int, int>{{200, 306}}));
}

// The shipped set-up: nginx talks to the server over a socket of the file system, which only the server's group may
// use, and the server takes the address that nginx forwards for the client's.
TEST_F(Proxy, TheServerTakesTheClientsAddressFromNginxOnItsSocket) {
  struct stat status{};
  ASSERT_EQ(stat(Socket().c_str(), &status), 0);
  EXPECT_TRUE(S_ISSOCK(status.st_mode));
  EXPECT_EQ(status.st_mode & 0777, 0660);

  // nginx lets 6 at once through; the server makes 5 accounts for one address.
  const auto client = nginx->Tls("127.3.1.1");
  std::map<int, int> statuses;
  for (int attempt = 0; attempt < 8; ++attempt) {
    const httplib::Result result = client->Post(kAccounts + "signUp", "{}", "application/json");
    ++statuses[result ? result->status : 0];
  }
  EXPECT_EQ(statuses[200], 5) << fmt::format("{}", statuses);
  EXPECT_EQ(statuses[429], 3) << fmt::format("{}", statuses);
  EXPECT_TRUE(SignUp(*nginx->Tls("127.3.1.2"))) << "another address";
}

// The server's connections from nginx, each by its inode, as the kernel lists the sockets of the file system.
std::set<std::string> ConnectionsTo(const fs::path& socket) {
  std::set<std::string> inodes;
  std::ifstream listed("/proc/net/unix");
  std::string line;
  std::getline(listed, line);
  while (std::getline(listed, line)) {
    std::istringstream fields(line);
    std::string number, references, protocol, flags, type, state, inode, path;
    fields >> number >> references >> protocol >> flags >> type >> state >> inode >> path;
    // Connected, not the socket that listens.
    if (path == socket.string() && state == "03") inodes.insert(inode);
  }
  return inodes;
}

// nginx keeps its connections to the server for the requests that follow: 200 requests, each from a client
// connection of its own, come over a few connections that stay open between them, where each took one before.
TEST_F(Proxy, KeepsItsConnectionsToTheServerForTheRequestsThatFollow) {
  std::set<std::string> seen;
  int keptBetween = 0;
  for (int n = 0; n < 200; ++n) {
    const httplib::Result result =
        nginx->Tls("127.4.1.1")->Get(kDocuments + "/Users/" + player.id, {{"Authorization", "Bearer " + player.token}});
    ASSERT_TRUE(result && result->status == 200) << n;
    const std::set<std::string> open = ConnectionsTo(Socket());
    keptBetween += !open.empty();
    seen.insert(open.begin(), open.end());
  }
  EXPECT_GE(keptBetween, 190);
  // Each of nginx's workers keeps connections of its own.
  EXPECT_LE(seen.size(), 32u) << "connections that the server accepted for 200 requests";
}

// The server closes a connection idle for 2 s. nginx must let go of its own before that, or it may send a request
// into one as the server closes it, and a POST so lost is answered 502.
TEST_F(Proxy, LetsGoOfItsIdleConnectionsBeforeTheServerClosesThem) {
  const httplib::Result result =
      nginx->Tls("127.4.1.2")->Get(kDocuments + "/Users/" + player.id, {{"Authorization", "Bearer " + player.token}});
  ASSERT_TRUE(result && result->status == 200);
  const auto answered = std::chrono::steady_clock::now();
  ASSERT_FALSE(ConnectionsTo(Socket()).empty());
  while (!ConnectionsTo(Socket()).empty() && std::chrono::steady_clock::now() - answered < 1700ms)
    std::this_thread::sleep_for(20ms);
  EXPECT_EQ(ConnectionsTo(Socket()).size(), 0u) << "connections still open 1.7 s after the answer";
}

struct LoadRun {
  std::int64_t failed = -1;
  double p99 = 0;
  std::string output;
};

LoadRun PlayMatches(int port) {
  const fs::path program = fs::read_symlink("/proc/self/exe").parent_path() / "../brontel-load";
  LoadRun run;
  run.output =
      Run(fmt::format("'{}' --url http://127.0.0.1:{} --clients 16 --matches 4 --seconds 120", program.string(), port));
  std::smatch found;
  if (std::regex_search(run.output, found, std::regex(R"(answered and (\d+) failed)")))
    run.failed = std::stoll(found[1]);
  if (std::regex_search(run.output, found, std::regex(R"(p99 ([0-9.]+) ms)"))) run.p99 = std::stod(found[1]);
  return run;
}

// The slowest hundredth of a run under a second is set by a few stalls of the machine's own, so each way is played
// three times, taking turns after a run of each that warms them, and the best of each is compared.
TEST_F(Proxy, TheGamesRequestsAreServedThroughItNearlyAsFastAsDirectly) {
  // A server of its own on TCP, since the one behind nginx has no port.
  const support::ServerProcess alone(folder.Path() / "alone");
  PlayMatches(PortOf(alone.Url()));
  PlayMatches(nginx->plainPort);
  double direct = std::numeric_limits<double>::infinity(), proxied = direct;
  std::string outputs;
  const auto play = [&](int port, double& best) {
    const LoadRun run = PlayMatches(port);
    EXPECT_EQ(run.failed, 0) << run.output;
    EXPECT_GT(run.p99, 0) << run.output;
    best = std::min(best, run.p99);
    outputs += run.output;
  };
  for (int round = 0; round < 3; ++round) {
    play(PortOf(alone.Url()), direct);
    play(nginx->plainPort, proxied);
  }
  EXPECT_LE(proxied, 2 * direct) << outputs;
  const std::string figure = fmt::format(
      "16 players' matches, the best of three: p99 {:.2f} ms through nginx, {:.2f} ms directly", proxied, direct);
  std::cout << figure << '\n' << outputs;
  RecordProperty("Figure", figure);
}

}  // namespace
}  // namespace backend::test
