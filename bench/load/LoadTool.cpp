// corvinelle-load: starts the game server on a loopback ephemeral port (a throw-away SQLite file unless
// --db names another database) and lets N simulated clients send logins (or, with --command getcharinfo,
// log each device in once and then ask for its costumes) over HTTP keep-alive. Bounded by a count and a
// time; reports requests per second, latency percentiles, throttled answers apart from errors, and the
// server's CPU per request (the process's CPU less the client threads' own). --idle holds that many idle
// keep-alive connections (from a child process, for the descriptor limit) during the run; --ceiling
// repeats the run against a minimal server on the same library answering a fixed body, and prints the ratio.
#include <sys/resource.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "FixedAnswerServer.h"
#include "IdleHolder.h"
#include "LoadClients.h"
#include "platform/crypto/SecureRandom.h"
#include "server/Endpoint.h"
#include "server/GameHttpServer.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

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
  const CpuTime& cpu = summary.m_ServerCpu;
  std::printf("%s: server CPU us per request %.0f (user %.0f, system %.0f)\n", what,
              summary.MicrosPerAnswer(cpu.Total()), summary.MicrosPerAnswer(cpu.m_User),
              summary.MicrosPerAnswer(cpu.m_System));
  if (summary.m_PaceWaits > 0) {
    // The devices' pace, not the server, bounded the rate: more clients or devices measure the server.
    std::printf("%s: waits for the per-device pace %d\n", what, summary.m_PaceWaits);
  }
  return true;
}

void RaiseDescriptorLimit() {
  rlimit limit{};
  if (::getrlimit(RLIMIT_NOFILE, &limit) == 0 && limit.rlim_cur < limit.rlim_max) {
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
  }
}

// The game server's run, with the idle connections beside it when asked for.
std::optional<Summary> RunGame(const LoadOptions& options, const EnvelopeCipher& cipher, IdleHolder& idle) {
  GameTableManager tables(ContentFolderTextSource(CORVINELLE_SOURCE_DIR "/content"));
  if (const std::optional<TableError> error = tables.LoadGameTable()) {
    std::fprintf(stderr, "tables: %s\n", error->m_Message.c_str());
    return std::nullopt;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvinelle_load_" + std::to_string(::getpid()));
  std::unique_ptr<Storage> storage;
  try {
    storage = OpenStorage(options.m_Db.empty() ? (folder / "load.sqlite3").string() : options.m_Db,
                          PoolLimits{.m_Size = options.m_DbPool});
  } catch (const StorageError& error) {
    std::fprintf(stderr, "database: %s\n", error.what());
    return std::nullopt;
  }
  // Every device logs in from loopback: no bound on new accounts per address.
  Endpoint endpoint(*storage, tables, RequestCodec(cipher), ServerClock(), ThrottleLimits{}, LoginKeyLimits{},
                    AccountLimits{0});
  GameHttpServer server(endpoint, "/", options.m_Http);
  const std::optional<int> port = server.Bind("127.0.0.1", 0);
  if (!port) {
    std::fprintf(stderr, "%s\n", server.Error().c_str());
    return std::nullopt;
  }
  server.Start();
  if (options.m_Idle > 0) {
    const auto start = std::chrono::steady_clock::now();
    const int held = idle.Open(*port);
    std::printf("idle keep-alive connections held %d of %d (opened in %.2f s), open at the server %zu\n", held,
                options.m_Idle, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                server.OpenConnections());
  }
  Summary game = RunClients(*port, Expected{cipher, std::nullopt}, options);
  if (options.m_Idle > 0) {
    std::printf("open at the server after the run %zu\n", server.OpenConnections());
  }
  server.Stop();
  storage.reset();
  std::filesystem::remove_all(folder);
  return game;
}

int RunLoad(const LoadOptions& options, IdleHolder& idle) {
  const EnvelopeCipher cipher = RunCipher();
  const std::optional<Summary> game = RunGame(options, cipher, idle);
  if (!game || !Report(options.m_Command.c_str(), *game, options)) {
    return 1;
  }
  bool clean = game->m_Errors == 0 && game->m_Throttled == 0;

  if (options.m_Ceiling) {
    // A body as long as the game's answer, so the wire carries the same bytes.
    const std::string body(game->m_AnswerBytes, 'x');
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
    std::printf("%s per second / ceiling %.2f\n", options.m_Command.c_str(), game->PerSecond() / fixed.PerSecond());
    clean = clean && fixed.m_Errors == 0;
  }
  return clean ? 0 : 1;
}

}  // namespace
}  // namespace cv

int main(int argc, char** argv) {
  CLI::App app{"Corvinelle request load on loopback"};
  cv::LoadOptions options;
  app.add_option("--clients", options.m_Clients, "simulated clients")
      ->capture_default_str()
      ->check(CLI::Range(1, 2000));
  app.add_option("--logins", options.m_Logins, "requests in all")->capture_default_str()->check(CLI::Range(1, 1000000));
  app.add_option("--seconds", options.m_Seconds, "time limit")->capture_default_str()->check(CLI::Range(1, 300));
  app.add_option("--devices-per-client", options.m_DevicesPerClient, "devices each client cycles through")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  app.add_option("--command", options.m_Command, "the request to send (getcharinfo: after one login per device)")
      ->capture_default_str()
      ->check(CLI::IsMember({"login", "getcharinfo"}));
  app.add_option("--db", options.m_Db, "a SQLite file or postgresql:// URL (default: a throw-away SQLite file)");
  app.add_option("--db-pool", options.m_DbPool, "PostgreSQL connections the server may hold")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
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
