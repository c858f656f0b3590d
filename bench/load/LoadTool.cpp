// corvinelle-load: starts the game server on a loopback ephemeral port (a throw-away SQLite file unless
// --db names another database) and lets N simulated clients log in over HTTP keep-alive, each cycling
// through a few devices, each device kept below the server's per-player rate so that the run measures
// the server and not its throttle. Bounded by a count and a time; reports logins per second, latency
// percentiles, and throttled answers apart from errors. --idle holds that many idle keep-alive
// connections (from a child process, for the descriptor limit) during the run; --ceiling repeats the
// run against a minimal server on the same library answering a fixed body, and prints the ratio.
#include <CLI/CLI.hpp>
#include <sys/resource.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "FixedAnswerServer.h"
#include "platform/crypto/FormEncoding.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/json/FlatJsonWriter.h"
#include "server/Endpoint.h"
#include "server/GameHttpServer.h"
#include "server/Throttle.h"
#include "server/protocol/Answer.h"
#include "server/storage/StorageError.h"
#include "support/RawHttpConnection.h"

namespace cv {
namespace {

using Clock = std::chrono::steady_clock;

struct LoadOptions {
  int m_Clients = 64;
  int m_Logins = 20000;
  int m_Seconds = 20;
  int m_DevicesPerClient = 32;
  std::string m_Db;
  int m_Idle = 0;
  bool m_Ceiling = false;
  HttpServerOptions m_Http;
};

// A fresh key and IV for this run only.
EnvelopeCipher RunCipher() {
  std::array<std::uint8_t, 32> keyBytes{};
  Aes256Cbc::Iv iv{};
  if (!FillSecureRandom(keyBytes) || !FillSecureRandom(iv)) {
    std::fprintf(stderr, "the random source failed\n");
    std::exit(1);
  }
  std::string key;
  for (const std::uint8_t b : keyBytes) {
    key.push_back(static_cast<char>('a' + b % 26));
  }
  return EnvelopeCipher::Create(key, iv).value();
}

struct ClientResult {
  std::vector<double> m_LatenciesMs;
  int m_Throttled = 0;
  int m_Errors = 0;
  int m_PaceWaits = 0;      // times every device of the client was at its rate and the client waited
  std::size_t m_AnswerBytes = 0;  // of the last answer that succeeded
  std::string m_FirstError;
};

// The server's per-player bucket with a margin: requests reach the server later than they leave, and
// less evenly, so the tool keeps each device at 80% of the rate and half the burst.
ThrottleLimit DevicePace() {
  const ThrottleLimit server = ThrottleLimits{}.m_PerPlayer;
  return ThrottleLimit{server.m_Rate * 0.8, server.m_Burst * 0.5};
}

// The next device (from `next` on, in turn) whose pace allows a request; waits while none does.
std::size_t NextPacedDevice(Throttle& pace, const std::vector<std::string>& devices, std::size_t& next,
                            ClientResult& result) {
  for (;;) {
    for (std::size_t tried = 0; tried < devices.size(); ++tried) {
      const std::size_t device = next;
      next = (next + 1) % devices.size();
      if (pace.Allow(devices[device])) {
        return device;
      }
    }
    ++result.m_PaceWaits;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// What went wrong with a reply, for the report.
std::string ErrorText(const std::optional<test::RawResponse>& reply, const std::optional<std::string>& line) {
  if (!reply) {
    return "no reply (the connection closed or timed out)";
  }
  if (!line) {
    return "HTTP " + std::to_string(reply->m_Status) + ": " + reply->m_Body;
  }
  return *line;
}

// What the answer to a login must be: a login record, or (against the ceiling) the fixed body.
struct Expected {
  const EnvelopeCipher& m_Cipher;
  std::optional<std::string> m_FixedBody;
};

void RunClient(int port, const Expected& expected, int client, const LoadOptions& options,
               std::atomic<int>& remaining, Clock::time_point deadline, ClientResult& result) {
  const EnvelopeCipher& cipher = expected.m_Cipher;
  std::vector<std::string> devices;
  std::vector<std::string> bodies;
  for (int d = 0; d < options.m_DevicesPerClient; ++d) {
    const std::string device = "load-" + std::to_string(client) + "-" + std::to_string(d);
    devices.push_back(device);
    bodies.push_back(FormEncode({{"data", cipher.Seal(WriteFlatJson({{"select", "login"},
                                                                      {"GoogleID", device},
                                                                      {"UserNickName", "NoName" + device.substr(0, 4)},
                                                                      {"UserIDLoginKey", std::nullopt},
                                                                      {"LoginKey", "-1"}}))}}));
  }
  auto http = std::make_unique<test::RawHttpConnection>(port);
  Throttle pace(DevicePace());
  const std::string throttledLine = Answer::Global("error", kThrottledText).Line();
  std::size_t next = 0;
  while (remaining.fetch_sub(1) > 0 && Clock::now() < deadline) {
    const std::size_t device = NextPacedDevice(pace, devices, next, result);
    const auto start = Clock::now();
    std::optional<test::RawResponse> reply;
    if (http->Send(test::PostRequest("/", bodies[device]))) {
      reply = http->Read();
    }
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (!reply) {
      http = std::make_unique<test::RawHttpConnection>(port);  // closed by the server: a new connection
    }
    if (reply && reply->m_Status == kThrottledStatus) {
      ++result.m_Throttled;
      continue;
    }
    if (expected.m_FixedBody && reply && reply->m_Status == 200 && reply->m_Body == *expected.m_FixedBody) {
      result.m_LatenciesMs.push_back(ms);
      continue;
    }
    const std::optional<std::string> line =
        reply && reply->m_Status == 200 ? cipher.Open(reply->m_Body) : std::optional<std::string>();
    if (line && *line == throttledLine) {
      ++result.m_Throttled;
    } else if (!line || !line->starts_with("login?1&")) {
      if (result.m_Errors++ == 0) {
        result.m_FirstError = ErrorText(reply, line);
      }
    } else {
      result.m_LatenciesMs.push_back(ms);
      result.m_AnswerBytes = reply->m_Body.size();
    }
  }
}

struct Summary {
  std::vector<double> m_LatenciesMs;  // sorted
  double m_Seconds = 0;
  int m_Throttled = 0;
  int m_Errors = 0;
  int m_PaceWaits = 0;
  std::size_t m_AnswerBytes = 0;
  std::string m_FirstError;

  double Percentile(double p) const {
    return m_LatenciesMs[std::min(m_LatenciesMs.size() - 1,
                                  static_cast<std::size_t>(p * static_cast<double>(m_LatenciesMs.size())))];
  }
  double PerSecond() const { return static_cast<double>(m_LatenciesMs.size()) / m_Seconds; }
};

Summary RunClients(int port, const Expected& expected, const LoadOptions& options) {
  std::atomic<int> remaining{options.m_Logins};
  std::vector<ClientResult> results(static_cast<std::size_t>(options.m_Clients));
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(options.m_Seconds);
  std::vector<std::thread> clients;
  for (int c = 0; c < options.m_Clients; ++c) {
    clients.emplace_back(RunClient, port, std::cref(expected), c, std::cref(options), std::ref(remaining), deadline,
                         std::ref(results[static_cast<std::size_t>(c)]));
  }
  for (std::thread& client : clients) {
    client.join();
  }
  Summary summary;
  summary.m_Seconds = std::chrono::duration<double>(Clock::now() - start).count();
  for (const ClientResult& result : results) {
    summary.m_LatenciesMs.insert(summary.m_LatenciesMs.end(), result.m_LatenciesMs.begin(), result.m_LatenciesMs.end());
    summary.m_Throttled += result.m_Throttled;
    summary.m_Errors += result.m_Errors;
    summary.m_PaceWaits += result.m_PaceWaits;
    summary.m_AnswerBytes = std::max(summary.m_AnswerBytes, result.m_AnswerBytes);
    if (summary.m_FirstError.empty()) {
      summary.m_FirstError = result.m_FirstError;
    }
  }
  std::sort(summary.m_LatenciesMs.begin(), summary.m_LatenciesMs.end());
  return summary;
}

// Prints the run; false when nothing succeeded.
bool Report(const char* what, const Summary& summary, const LoadOptions& options) {
  if (!summary.m_FirstError.empty()) {
    std::fprintf(stderr, "first error: %s\n", summary.m_FirstError.c_str());
  }
  if (summary.m_LatenciesMs.empty()) {
    std::fprintf(stderr, "%s: no request succeeded (%d throttled, %d errors)\n", what, summary.m_Throttled,
                 summary.m_Errors);
    return false;
  }
  std::printf("%s: clients %d, devices %d each, answers %zu, throttled %d, errors %d, %.2f s\n", what,
              options.m_Clients, options.m_DevicesPerClient, summary.m_LatenciesMs.size(), summary.m_Throttled,
              summary.m_Errors, summary.m_Seconds);
  std::printf("%s: per second %.0f\n", what, summary.PerSecond());
  std::printf("%s: latency ms: p50 %.2f, p99 %.2f, max %.2f\n", what, summary.Percentile(0.50),
              summary.Percentile(0.99), summary.m_LatenciesMs.back());
  if (summary.m_PaceWaits > 0) {
    // The devices' pace, not the server, bounded the rate: more clients or devices measure the server.
    std::printf("%s: waits for the per-device pace %d\n", what, summary.m_PaceWaits);
  }
  return true;
}

// A child process holding idle keep-alive connections (its own descriptors: the server's end of each
// is already one here). Forked before any thread starts.
class IdleHolder {
 public:
  explicit IdleHolder(int count) {
    int toChild[2];
    int fromChild[2];
    if (count <= 0 || ::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
      return;
    }
    m_pid = ::fork();
    if (m_pid == 0) {
      ::close(toChild[1]);
      ::close(fromChild[0]);
      Hold(count, toChild[0], fromChild[1]);
      ::_exit(0);
    }
    ::close(toChild[0]);
    ::close(fromChild[1]);
    m_toChild = toChild[1];
    m_fromChild = fromChild[0];
  }
  ~IdleHolder() {
    if (m_pid > 0) {
      ::close(m_toChild);  // the child's cue to close everything and exit
      ::close(m_fromChild);
      ::waitpid(m_pid, nullptr, 0);
    }
  }
  IdleHolder(const IdleHolder&) = delete;
  IdleHolder& operator=(const IdleHolder&) = delete;

  // Hands the child the port; the connections that made a request and are held open.
  int Open(int port) {
    if (m_pid <= 0 || ::write(m_toChild, &port, sizeof port) != sizeof port) {
      return 0;
    }
    int held = 0;
    return ::read(m_fromChild, &held, sizeof held) == sizeof held ? held : 0;
  }

 private:
  static void Hold(int count, int in, int out) {
    int port = 0;
    if (::read(in, &port, sizeof port) != sizeof port) {
      return;
    }
    std::vector<std::unique_ptr<test::RawHttpConnection>> connections;
    int held = 0;
    for (int i = 0; i < count; ++i) {
      auto connection = std::make_unique<test::RawHttpConnection>(port);
      // One cheap request (refused by method, no database work), then the connection stays idle.
      if (connection->Send("GET / HTTP/1.1\r\nHost: idle\r\n\r\n") && connection->Read()) {
        ++held;
      }
      connections.push_back(std::move(connection));
    }
    (void)!::write(out, &held, sizeof held);
    char byte = 0;
    (void)!::read(in, &byte, 1);  // until the parent closes the pipe
  }

  pid_t m_pid = -1;
  int m_toChild = -1;
  int m_fromChild = -1;
};

void RaiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

int RunLoad(const LoadOptions& options, IdleHolder& idle) {
  GameTableManager tables(ContentFolderTextSource(CORVINELLE_SOURCE_DIR "/content"));
  if (const std::optional<TableError> error = tables.LoadGameTable()) {
    std::fprintf(stderr, "tables: %s\n", error->m_Message.c_str());
    return 1;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvinelle_load_" + std::to_string(::getpid()));
  std::unique_ptr<Storage> storage;
  try {
    storage = OpenStorage(options.m_Db.empty() ? (folder / "load.sqlite3").string() : options.m_Db);
  } catch (const StorageError& error) {
    std::fprintf(stderr, "database: %s\n", error.what());
    return 1;
  }
  const EnvelopeCipher cipher = RunCipher();
  // Every device logs in from loopback: no bound on new accounts per address.
  Endpoint endpoint(*storage, tables, RequestCodec(cipher), ServerClock(), ThrottleLimits{}, LoginKeyLimits{},
                    AccountLimits{0});
  GameHttpServer server(endpoint, "/", options.m_Http);
  const std::optional<int> port = server.Bind("127.0.0.1", 0);
  if (!port) {
    std::fprintf(stderr, "%s\n", server.Error().c_str());
    return 1;
  }
  server.Start();
  if (options.m_Idle > 0) {
    const auto start = Clock::now();
    const int held = idle.Open(*port);
    std::printf("idle keep-alive connections held %d of %d (opened in %.2f s), open at the server %zu\n", held,
                options.m_Idle, std::chrono::duration<double>(Clock::now() - start).count(),
                server.OpenConnections());
  }
  const Summary game = RunClients(*port, Expected{cipher, std::nullopt}, options);
  if (options.m_Idle > 0) {
    std::printf("open at the server after the run %zu\n", server.OpenConnections());
  }
  server.Stop();
  storage.reset();
  std::filesystem::remove_all(folder);
  if (!Report("login", game, options)) {
    return 1;
  }
  bool clean = game.m_Errors == 0 && game.m_Throttled == 0;

  if (options.m_Ceiling) {
    // A body as long as a login answer, so the wire carries the same bytes.
    const std::string body(game.m_AnswerBytes, 'x');
    FixedAnswerServer ceiling(body, options.m_Http.m_IoThreads);
    const std::optional<int> ceilingPort = ceiling.Start();
    if (!ceilingPort) {
      std::fprintf(stderr, "cannot listen on 127.0.0.1 for the ceiling\n");
      return 1;
    }
    const Summary fixed = RunClients(*ceilingPort, Expected{cipher, body}, options);
    if (!Report("ceiling", fixed, options)) {
      return 1;
    }
    std::printf("logins per second / ceiling %.2f\n", game.PerSecond() / fixed.PerSecond());
    clean = clean && fixed.m_Errors == 0;
  }
  return clean ? 0 : 1;
}

}  // namespace
}  // namespace cv

int main(int argc, char** argv) {
  CLI::App app{"Corvinelle login load on loopback"};
  cv::LoadOptions options;
  app.add_option("--clients", options.m_Clients, "simulated clients")->capture_default_str()->check(CLI::Range(1, 2000));
  app.add_option("--logins", options.m_Logins, "logins in all")->capture_default_str()->check(CLI::Range(1, 1000000));
  app.add_option("--seconds", options.m_Seconds, "time limit")->capture_default_str()->check(CLI::Range(1, 300));
  app.add_option("--devices-per-client", options.m_DevicesPerClient, "devices each client cycles through")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  app.add_option("--db", options.m_Db, "a SQLite file or postgresql:// URL (default: a throw-away SQLite file)");
  app.add_option("--threads", options.m_Http.m_WorkerThreads, "the server's database threads")
      ->capture_default_str()
      ->check(CLI::Range(1, 1024));
  app.add_option("--io-threads", options.m_Http.m_IoThreads, "the server's I/O threads")
      ->capture_default_str()
      ->check(CLI::Range(1, 64));
  app.add_option("--idle", options.m_Idle, "idle keep-alive connections held during the run")
      ->capture_default_str()
      ->check(CLI::Range(0, 20000));
  app.add_flag("--ceiling", options.m_Ceiling, "repeat against a minimal server answering a fixed body");
  CLI11_PARSE(app, argc, argv);
  cv::RaiseDescriptorLimit();
  cv::IdleHolder idle(options.m_Idle);
  return cv::RunLoad(options, idle);
}
