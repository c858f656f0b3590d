// The simulated clients of corvinelle-load: each keeps one keep-alive connection and cycles through its
// devices, each device kept below the server's per-player rate so that a run measures the server and
// not its throttle. A run is bounded by a count and a time and sums up answers, latencies and CPU.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "CpuTime.h"
#include "platform/crypto/EnvelopeCipher.h"
#include "platform/httpserver/HttpServerOptions.h"
#include "server/storage/Storage.h"

namespace cv {

struct LoadOptions {
  int m_Clients = 64;
  int m_Logins = 20000;  // requests in all, of m_Command
  int m_Seconds = 20;
  int m_DevicesPerClient = 32;
  std::string m_Command = "login";  // or "getcharinfo": each device logs in once before the run
  std::string m_Db;
  std::size_t m_DbPool = PoolLimits::kDefaultSize;
  int m_Idle = 0;
  bool m_Ceiling = false;
  HttpServerOptions m_Http;
};

// What an answer must be: the command's own answer, or (against the ceiling) the fixed body.
struct Expected {
  const EnvelopeCipher& m_Cipher;
  std::optional<std::string> m_FixedBody;
};

struct Summary {
  std::vector<double> m_LatenciesMs;  // sorted
  double m_Seconds = 0;
  int m_Throttled = 0;
  int m_Errors = 0;
  int m_PaceWaits = 0;  // times every device of a client was at its rate and the client waited
  std::size_t m_AnswerBytes = 0;
  std::string m_FirstError;
  CpuTime m_ServerCpu;  // the process's CPU during the run less the client threads' own

  double Percentile(double p) const;
  double PerSecond() const;
  double MicrosPerAnswer(double cpuSeconds) const;
};

// Sets the clients up (connections, and for getcharinfo the devices' logins), then times the run alone.
Summary RunClients(int port, const Expected& expected, const LoadOptions& options);

}  // namespace cv
