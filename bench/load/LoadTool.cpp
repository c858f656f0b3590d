// corvinelle-load: starts the game server on a loopback ephemeral port (a throw-away SQLite file unless
// --db names another database) and lets N simulated clients send logins (or, with --command getcharinfo,
// log each device in once and then ask for its costumes) over HTTP, each cycling through a few devices,
// each device kept below the server's per-player rate so that the run measures the server and not its
// throttle. Bounded by a count and a time; reports requests per second, latency percentiles, throttled
// answers apart from errors, and the server's CPU time per request (the process's CPU less the clients').
#include <CLI/CLI.hpp>
#include <httplib.h>

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <latch>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/crypto/FormEncoding.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/json/FlatJsonWriter.h"
#include "protocol/Commands.h"
#include "protocol/RecordView.h"
#include "server/Endpoint.h"
#include "server/GameHttpServer.h"
#include "server/Throttle.h"
#include "server/protocol/Answer.h"
#include "server/storage/StorageError.h"

namespace cv {
namespace {

using Clock = std::chrono::steady_clock;

struct LoadOptions {
  int m_Clients = 64;
  int m_Logins = 20000;
  int m_Seconds = 20;
  int m_DevicesPerClient = 32;
  std::string m_Db;
  std::string m_Command = "login";
  std::size_t m_DbPool = PoolLimits::kDefaultSize;
};

// CPU seconds (user, system) of `who` (RUSAGE_SELF: the process, RUSAGE_THREAD: the calling thread).
struct CpuTime {
  double m_User = 0;
  double m_System = 0;
};
CpuTime CpuNow(int who) {
  rusage usage{};
  getrusage(who, &usage);
  const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
  return CpuTime{seconds(usage.ru_utime), seconds(usage.ru_stime)};
}
CpuTime operator-(const CpuTime& a, const CpuTime& b) { return CpuTime{a.m_User - b.m_User, a.m_System - b.m_System}; }
CpuTime operator+(const CpuTime& a, const CpuTime& b) { return CpuTime{a.m_User + b.m_User, a.m_System + b.m_System}; }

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
  std::string m_FirstError;
  CpuTime m_Cpu;  // this client thread's own CPU during the measured run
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
std::string ErrorText(const httplib::Result& reply, const std::optional<std::string>& line) {
  if (!reply) {
    return "no reply: " + httplib::to_string(reply.error());
  }
  if (!line) {
    return "HTTP " + std::to_string(reply->status) + ": " + reply->body;
  }
  return *line;
}

std::string Body(const EnvelopeCipher& cipher, const FlatJsonMembers& members) {
  return FormEncode({{"data", cipher.Seal(WriteFlatJson(members))}});
}

std::string LoginBody(const EnvelopeCipher& cipher, const std::string& device) {
  return Body(cipher, {{"select", "login"},
                       {"GoogleID", device},
                       {"UserNickName", "NoName" + device.substr(0, 4)},
                       {"UserIDLoginKey", std::nullopt},
                       {"LoginKey", "-1"}});
}

// The getcharinfo body of `device` after logging it in; nothing when the login fails.
std::optional<std::string> SessionBody(httplib::Client& http, const EnvelopeCipher& cipher, const std::string& device) {
  const httplib::Result reply = http.Post("/", LoginBody(cipher, device), "application/x-www-form-urlencoded");
  const std::optional<std::string> line = reply && reply->status == 200 ? cipher.Open(reply->body) : std::nullopt;
  if (!line || !line->starts_with("login?1&")) {
    return std::nullopt;
  }
  std::vector<std::string> fields;
  const std::string record = line->substr(std::string_view("login?1&").size());
  for (std::size_t start = 0, end = 0; end != std::string::npos; start = end + 1) {
    end = record.find_first_of("`&", start);
    fields.push_back(record.substr(start, end == std::string::npos ? std::string::npos : end - start));
  }
  const protocol::RecordView<protocol::Login::Record, std::string> login(fields);
  const std::string account(login["UserID"]);
  return Body(cipher, {{"select", "getcharinfo"},
                       {"UserID", account},
                       {"UserIDLoginKey", account},
                       {"LoginKey", std::string(login["LoginKey"])}});
}

void RunClient(int port, const EnvelopeCipher& cipher, int client, const LoadOptions& options,
               std::atomic<int>& remaining, std::latch& ready, std::latch& go, Clock::time_point deadline,
               ClientResult& result) {
  httplib::Client http("127.0.0.1", port);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  http.set_read_timeout(10, 0);
  std::vector<std::string> devices;
  std::vector<std::string> bodies;
  for (int d = 0; d < options.m_DevicesPerClient; ++d) {
    const std::string device = "load-" + std::to_string(client) + "-" + std::to_string(d);
    devices.push_back(device);
    if (options.m_Command == "login") {
      bodies.push_back(LoginBody(cipher, device));
    } else if (std::optional<std::string> body = SessionBody(http, cipher, device)) {
      bodies.push_back(std::move(*body));
    } else {
      result.m_FirstError = "the login before getcharinfo failed";
      ++result.m_Errors;
      bodies.push_back(LoginBody(cipher, device));
    }
  }
  ready.count_down();
  go.wait();
  const CpuTime cpuStart = CpuNow(RUSAGE_THREAD);
  Throttle pace(DevicePace());
  const std::string throttledLine = Answer::Global("error", kThrottledText).Line();
  const std::string answerStart = options.m_Command + "?1";
  std::size_t next = 0;
  while (remaining.fetch_sub(1) > 0 && Clock::now() < deadline) {
    const std::size_t device = NextPacedDevice(pace, devices, next, result);
    const auto start = Clock::now();
    const httplib::Result reply = http.Post("/", bodies[device], "application/x-www-form-urlencoded");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (reply && reply->status == kThrottledStatus) {
      ++result.m_Throttled;
      continue;
    }
    const std::optional<std::string> line =
        reply && reply->status == 200 ? cipher.Open(reply->body) : std::optional<std::string>();
    if (line && *line == throttledLine) {
      ++result.m_Throttled;
    } else if (!line || !line->starts_with(answerStart)) {
      if (result.m_Errors++ == 0) {
        result.m_FirstError = ErrorText(reply, line);
      }
    } else {
      result.m_LatenciesMs.push_back(ms);
    }
  }
  result.m_Cpu = CpuNow(RUSAGE_THREAD) - cpuStart;
}

int RunLoad(const LoadOptions& options) {
  GameTableManager tables(ContentFolderTextSource(CORVINELLE_SOURCE_DIR "/content"));
  if (const std::optional<TableError> error = tables.LoadGameTable()) {
    std::fprintf(stderr, "tables: %s\n", error->m_Message.c_str());
    return 1;
  }
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("corvinelle_load_" + std::to_string(::getpid()));
  std::unique_ptr<Storage> storage;
  try {
    storage = OpenStorage(options.m_Db.empty() ? (folder / "load.sqlite3").string() : options.m_Db,
                          PoolLimits{options.m_DbPool});
  } catch (const StorageError& error) {
    std::fprintf(stderr, "database: %s\n", error.what());
    return 1;
  }
  const EnvelopeCipher cipher = RunCipher();
  Endpoint endpoint(*storage, tables, RequestCodec(cipher), ServerClock());
  GameHttpServer server(endpoint, "/", static_cast<std::size_t>(options.m_Clients) + 8);
  const std::optional<int> port = server.Bind("127.0.0.1", 0);
  if (!port) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
    return 1;
  }
  server.Start();

  std::atomic<int> remaining{options.m_Logins};
  std::vector<ClientResult> results(static_cast<std::size_t>(options.m_Clients));
  std::latch ready(options.m_Clients);
  std::latch go(1);
  auto deadline = Clock::time_point::max();
  std::vector<std::thread> clients;
  for (int c = 0; c < options.m_Clients; ++c) {
    clients.emplace_back(RunClient, *port, std::cref(cipher), c, std::cref(options), std::ref(remaining),
                         std::ref(ready), std::ref(go), std::cref(deadline),
                         std::ref(results[static_cast<std::size_t>(c)]));
  }
  ready.wait();
  const CpuTime cpuStart = CpuNow(RUSAGE_SELF);
  const auto start = Clock::now();
  deadline = start + std::chrono::seconds(options.m_Seconds);
  go.count_down();
  for (std::thread& client : clients) {
    client.join();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  const CpuTime processCpu = CpuNow(RUSAGE_SELF) - cpuStart;
  server.Stop();
  storage.reset();
  std::filesystem::remove_all(folder);

  std::vector<double> latencies;
  int throttled = 0;
  int errors = 0;
  int paceWaits = 0;
  std::string firstError;
  CpuTime clientCpu;
  for (const ClientResult& result : results) {
    clientCpu = clientCpu + result.m_Cpu;
    latencies.insert(latencies.end(), result.m_LatenciesMs.begin(), result.m_LatenciesMs.end());
    throttled += result.m_Throttled;
    errors += result.m_Errors;
    paceWaits += result.m_PaceWaits;
    if (firstError.empty()) {
      firstError = result.m_FirstError;
    }
  }
  if (!firstError.empty()) {
    std::fprintf(stderr, "first error: %s\n", firstError.c_str());
  }
  if (latencies.empty()) {
    std::fprintf(stderr, "no %s succeeded (%d throttled, %d errors)\n", options.m_Command.c_str(), throttled, errors);
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  const auto percentile = [&](double p) {
    return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(p * static_cast<double>(latencies.size())))];
  };
  const double answered = static_cast<double>(latencies.size());
  const CpuTime serverCpu = processCpu - clientCpu;
  std::printf("clients %d, devices %d each, %s %zu, throttled %d, errors %d, %.2f s\n", options.m_Clients,
              options.m_DevicesPerClient, options.m_Command.c_str(), latencies.size(), throttled, errors, seconds);
  std::printf("%s per second %.0f\n", options.m_Command.c_str(), answered / seconds);
  std::printf("server CPU us per request: %.0f (user %.0f, system %.0f)\n",
              (serverCpu.m_User + serverCpu.m_System) * 1e6 / answered, serverCpu.m_User * 1e6 / answered,
              serverCpu.m_System * 1e6 / answered);
  std::printf("latency ms: p50 %.2f, p99 %.2f, max %.2f\n", percentile(0.50), percentile(0.99), latencies.back());
  if (paceWaits > 0) {
    // The devices' pace, not the server, bounded the rate: more clients or devices measure the server.
    std::printf("waits for the per-device pace %d\n", paceWaits);
  }
  return errors == 0 && throttled == 0 ? 0 : 1;
}

}  // namespace
}  // namespace cv

int main(int argc, char** argv) {
  CLI::App app{"Corvinelle request load on loopback"};
  cv::LoadOptions options;
  app.add_option("--clients", options.m_Clients, "simulated clients")->capture_default_str()->check(CLI::Range(1, 512));
  app.add_option("--logins", options.m_Logins, "requests in all")->capture_default_str()->check(CLI::Range(1, 1000000));
  app.add_option("--seconds", options.m_Seconds, "time limit")->capture_default_str()->check(CLI::Range(1, 300));
  app.add_option("--devices-per-client", options.m_DevicesPerClient, "devices each client cycles through")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  app.add_option("--db", options.m_Db, "a SQLite file or postgresql:// URL (default: a throw-away SQLite file)");
  app.add_option("--db-pool", options.m_DbPool, "PostgreSQL connections the server may hold")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  app.add_option("--command", options.m_Command, "the request to send")
      ->capture_default_str()
      ->check(CLI::IsMember({"login", "getcharinfo"}));
  CLI11_PARSE(app, argc, argv);
  return cv::RunLoad(options);
}
