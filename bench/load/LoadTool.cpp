// corvinelle-load: starts the game server on a loopback ephemeral port (a throw-away SQLite file unless
// --db names another database) and lets N simulated clients log in over HTTP, each cycling through a
// few devices, each device kept below the server's per-player rate so that the run measures the server
// and not its throttle. Bounded by a count and a time; reports logins per second, latency percentiles,
// and throttled answers apart from errors.
#include <CLI/CLI.hpp>
#include <httplib.h>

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

#include "platform/crypto/FormEncoding.h"
#include "platform/crypto/SecureRandom.h"
#include "platform/json/FlatJsonWriter.h"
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
std::string ErrorText(const httplib::Result& reply, const std::optional<std::string>& line) {
  if (!reply) {
    return "no reply: " + httplib::to_string(reply.error());
  }
  if (!line) {
    return "HTTP " + std::to_string(reply->status) + ": " + reply->body;
  }
  return *line;
}

void RunClient(int port, const EnvelopeCipher& cipher, int client, const LoadOptions& options,
               std::atomic<int>& remaining, Clock::time_point deadline, ClientResult& result) {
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
  httplib::Client http("127.0.0.1", port);
  http.set_keep_alive(true);
  http.set_tcp_nodelay(true);
  http.set_read_timeout(10, 0);
  Throttle pace(DevicePace());
  const std::string throttledLine = Answer::Global("error", kThrottledText).Line();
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
    } else if (!line || !line->starts_with("login?1&")) {
      if (result.m_Errors++ == 0) {
        result.m_FirstError = ErrorText(reply, line);
      }
    } else {
      result.m_LatenciesMs.push_back(ms);
    }
  }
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
    storage = OpenStorage(options.m_Db.empty() ? (folder / "load.sqlite3").string() : options.m_Db);
  } catch (const StorageError& error) {
    std::fprintf(stderr, "database: %s\n", error.what());
    return 1;
  }
  const EnvelopeCipher cipher = RunCipher();
  // Every device logs in from loopback: no bound on new accounts per address.
  Endpoint endpoint(*storage, tables, RequestCodec(cipher), ServerClock(), ThrottleLimits{}, LoginKeyLimits{}, AccountLimits{0});
  GameHttpServer server(endpoint, "/", static_cast<std::size_t>(options.m_Clients) + 8);
  const std::optional<int> port = server.Bind("127.0.0.1", 0);
  if (!port) {
    std::fprintf(stderr, "cannot listen on 127.0.0.1\n");
    return 1;
  }
  server.Start();

  std::atomic<int> remaining{options.m_Logins};
  std::vector<ClientResult> results(static_cast<std::size_t>(options.m_Clients));
  const auto start = Clock::now();
  const auto deadline = start + std::chrono::seconds(options.m_Seconds);
  std::vector<std::thread> clients;
  for (int c = 0; c < options.m_Clients; ++c) {
    clients.emplace_back(RunClient, *port, std::cref(cipher), c, std::cref(options), std::ref(remaining), deadline,
                         std::ref(results[static_cast<std::size_t>(c)]));
  }
  for (std::thread& client : clients) {
    client.join();
  }
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  server.Stop();
  storage.reset();
  std::filesystem::remove_all(folder);

  std::vector<double> latencies;
  int throttled = 0;
  int errors = 0;
  int paceWaits = 0;
  std::string firstError;
  for (const ClientResult& result : results) {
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
    std::fprintf(stderr, "no login succeeded (%d throttled, %d errors)\n", throttled, errors);
    return 1;
  }
  std::sort(latencies.begin(), latencies.end());
  const auto percentile = [&](double p) {
    return latencies[std::min(latencies.size() - 1, static_cast<std::size_t>(p * static_cast<double>(latencies.size())))];
  };
  std::printf("clients %d, devices %d each, logins %zu, throttled %d, errors %d, %.2f s\n", options.m_Clients,
              options.m_DevicesPerClient, latencies.size(), throttled, errors, seconds);
  std::printf("logins per second %.0f\n", static_cast<double>(latencies.size()) / seconds);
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
  CLI::App app{"Corvinelle login load on loopback"};
  cv::LoadOptions options;
  app.add_option("--clients", options.m_Clients, "simulated clients")->capture_default_str()->check(CLI::Range(1, 512));
  app.add_option("--logins", options.m_Logins, "logins in all")->capture_default_str()->check(CLI::Range(1, 1000000));
  app.add_option("--seconds", options.m_Seconds, "time limit")->capture_default_str()->check(CLI::Range(1, 300));
  app.add_option("--devices-per-client", options.m_DevicesPerClient, "devices each client cycles through")
      ->capture_default_str()
      ->check(CLI::Range(1, 1000));
  app.add_option("--db", options.m_Db, "a SQLite file or postgresql:// URL (default: a throw-away SQLite file)");
  CLI11_PARSE(app, argc, argv);
  return cv::RunLoad(options);
}
