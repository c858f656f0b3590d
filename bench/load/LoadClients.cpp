#include "LoadClients.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <latch>
#include <memory>
#include <thread>

#include "platform/crypto/FormEncoding.h"
#include "platform/json/FlatJsonWriter.h"
#include "protocol/Commands.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"
#include "server/Throttle.h"
#include "server/protocol/Answer.h"
#include "support/GuestRequests.h"
#include "support/RawHttpConnection.h"

namespace cv {
namespace {

using Clock = std::chrono::steady_clock;

// The clients wait for each other at `m_Ready`, so that their set-up is not timed, and start on `m_Go`.
struct RunStart {
  explicit RunStart(int clients) : m_Ready(clients) {}
  std::latch m_Ready;
  std::latch m_Go{1};
  Clock::time_point m_Deadline;  // written before m_Go opens
  std::atomic<int> m_Remaining{0};
};

struct ClientResult {
  std::vector<double> m_LatenciesMs;
  int m_Throttled = 0;
  int m_Errors = 0;
  int m_PaceWaits = 0;
  std::size_t m_AnswerBytes = 0;  // of the last answer that succeeded
  std::string m_FirstError;
  CpuTime m_Cpu;  // this client thread's own CPU during the timed run

  void Error(std::string text) {
    if (m_Errors++ == 0) {
      m_FirstError = std::move(text);
    }
  }
};

// The form body the client posts, with the login keys its envelope appends.
std::string RequestBody(const EnvelopeCipher& cipher, protocol::RequestMembers members,
                        std::optional<std::string> account, std::string loginKey) {
  return FormEncode({{"data", cipher.Seal(WriteFlatJson(
                                  test::WithLoginKeys(std::move(members), std::move(account), std::move(loginKey))))}});
}

// A device's guest login, as the client sends it at its first start.
std::string LoginBody(const EnvelopeCipher& cipher, const std::string& device) {
  return FormEncode(
      {{"data", cipher.Seal(WriteFlatJson(test::GuestLogin(device, "NoName" + device.substr(0, 4), "load-tool")))}});
}

// The fields of an answer's first record ("command?1&f1`f2`...&"); empty when there is none.
std::vector<std::string> FirstRecord(const std::string& line) {
  std::vector<std::string> fields;
  const std::size_t start = line.find('&');
  const std::size_t end = start == std::string::npos ? start : line.find('&', start + 1);
  if (end == std::string::npos) {
    return fields;
  }
  for (std::size_t from = start + 1;;) {
    const std::size_t sep = std::min(line.find('`', from), end);
    fields.push_back(line.substr(from, sep - from));
    if (sep == end) {
      return fields;
    }
    from = sep + 1;
  }
}

// The answer line of one request; nothing (and `reply` empty) when the connection closed.
std::optional<std::string> Exchange(std::unique_ptr<test::RawHttpConnection>& http, int port,
                                    const EnvelopeCipher& cipher, const std::string& body,
                                    std::optional<test::RawResponse>& reply) {
  reply.reset();
  if (http->Send(test::PostRequest("/", body))) {
    reply = http->Read();
  }
  if (!reply) {
    http = std::make_unique<test::RawHttpConnection>(port);  // closed by the server: a new connection
    return std::nullopt;
  }
  return reply->m_Status == 200 ? cipher.Open(reply->m_Body) : std::nullopt;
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

// Logs `device` in and gives its getcharinfo body; nothing (the error noted) when the login fails.
std::optional<std::string> SessionBody(std::unique_ptr<test::RawHttpConnection>& http, int port,
                                       const EnvelopeCipher& cipher, const std::string& device, ClientResult& result) {
  std::optional<test::RawResponse> reply;
  const std::optional<std::string> line = Exchange(http, port, cipher, LoginBody(cipher, device), reply);
  const std::vector<std::string> record =
      line && line->starts_with("login?1&") ? FirstRecord(*line) : std::vector<std::string>();
  const protocol::RecordView<protocol::Login::Record, std::string> login(record);
  if (!login.IsComplete()) {
    result.Error("the login before getcharinfo: " + ErrorText(reply, line));
    return std::nullopt;
  }
  const std::string account(login["UserID"]);
  return RequestBody(cipher, protocol::MakeRequest<protocol::GetCharInfo>({{"UserID", account}}), account,
                     std::string(login["LoginKey"]));
}

// The next device (from `next` on, in turn) whose pace allows a request; waits while none does.
std::size_t NextPacedDevice(Throttle& pace, std::size_t devices, std::size_t& next, ClientResult& result) {
  for (;;) {
    for (std::size_t tried = 0; tried < devices; ++tried) {
      const std::size_t device = next;
      next = (next + 1) % devices;
      if (pace.Allow(std::to_string(device))) {
        return device;
      }
    }
    ++result.m_PaceWaits;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// The server's per-player bucket with a margin: requests reach the server later than they leave, and
// less evenly, so the tool keeps each device at 80% of the rate and half the burst.
ThrottleLimit DevicePace() {
  const ThrottleLimit server = ThrottleLimits{}.m_PerPlayer;
  return ThrottleLimit{server.m_Rate * 0.8, server.m_Burst * 0.5};
}

// The request body of each device; the ceiling server reads none, so there no device logs in.
std::vector<std::string> DeviceBodies(std::unique_ptr<test::RawHttpConnection>& http, int port,
                                      const Expected& expected, int client, const LoadOptions& options,
                                      ClientResult& result) {
  const bool session = options.m_Command == protocol::GetCharInfo::kName && !expected.m_FixedBody;
  std::vector<std::string> bodies;
  for (int d = 0; d < options.m_DevicesPerClient; ++d) {
    const std::string device = "load-" + std::to_string(client) + "-" + std::to_string(d);
    std::optional<std::string> body =
        session ? SessionBody(http, port, expected.m_Cipher, device, result) : LoginBody(expected.m_Cipher, device);
    if (body) {
      bodies.push_back(std::move(*body));
    }
  }
  return bodies;
}

void RunClient(int port, const Expected& expected, int client, const LoadOptions& options, RunStart& run,
               ClientResult& result) {
  auto http = std::make_unique<test::RawHttpConnection>(port);
  const std::vector<std::string> bodies = DeviceBodies(http, port, expected, client, options, result);
  run.m_Ready.count_down();
  run.m_Go.wait();
  const CpuTime cpuStart = CpuTime::Now(RUSAGE_THREAD);
  Throttle pace(DevicePace());
  const std::string throttledLine = Answer::Global("error", kThrottledText).Line();
  const std::string answerStart = options.m_Command + "?1&";
  std::size_t next = 0;
  while (!bodies.empty() && run.m_Remaining.fetch_sub(1) > 0 && Clock::now() < run.m_Deadline) {
    const std::size_t device = NextPacedDevice(pace, bodies.size(), next, result);
    const auto start = Clock::now();
    std::optional<test::RawResponse> reply;
    const std::optional<std::string> line = Exchange(http, port, expected.m_Cipher, bodies[device], reply);
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const bool fixed =
        expected.m_FixedBody && reply && reply->m_Status == 200 && reply->m_Body == *expected.m_FixedBody;
    if ((reply && reply->m_Status == kThrottledStatus) || (line && *line == throttledLine)) {
      ++result.m_Throttled;
    } else if (fixed || (line && line->starts_with(answerStart))) {
      result.m_LatenciesMs.push_back(ms);
      result.m_AnswerBytes = reply->m_Body.size();
    } else {
      result.Error(ErrorText(reply, line));
    }
  }
  result.m_Cpu = CpuTime::Now(RUSAGE_THREAD) - cpuStart;
}

}  // namespace

double Summary::Percentile(double p) const {
  return m_LatenciesMs[std::min(m_LatenciesMs.size() - 1,
                                static_cast<std::size_t>(p * static_cast<double>(m_LatenciesMs.size())))];
}

double Summary::PerSecond() const { return static_cast<double>(m_LatenciesMs.size()) / m_Seconds; }

double Summary::MicrosPerAnswer(double cpuSeconds) const {
  return cpuSeconds * 1e6 / static_cast<double>(m_LatenciesMs.size());
}

Summary RunClients(int port, const Expected& expected, const LoadOptions& options) {
  RunStart run(options.m_Clients);
  std::vector<ClientResult> results(static_cast<std::size_t>(options.m_Clients));
  std::vector<std::thread> clients;
  for (int c = 0; c < options.m_Clients; ++c) {
    clients.emplace_back(RunClient, port, std::cref(expected), c, std::cref(options), std::ref(run),
                         std::ref(results[static_cast<std::size_t>(c)]));
  }
  run.m_Ready.wait();
  const CpuTime cpuStart = CpuTime::Now(RUSAGE_SELF);
  const auto start = Clock::now();
  run.m_Deadline = start + std::chrono::seconds(options.m_Seconds);
  run.m_Remaining = options.m_Logins;
  run.m_Go.count_down();
  for (std::thread& client : clients) {
    client.join();
  }
  Summary summary;
  summary.m_Seconds = std::chrono::duration<double>(Clock::now() - start).count();
  summary.m_ServerCpu = CpuTime::Now(RUSAGE_SELF) - cpuStart;
  for (const ClientResult& result : results) {
    summary.m_ServerCpu = summary.m_ServerCpu - result.m_Cpu;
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

}  // namespace cv
