// Token buckets by key (an address, a player): each key may make `rate` requests a second on average
// and `burst` at once. Thread-safe; memory is bounded: at most `capacity` keys are held, and a new key
// beyond that pushes out the one used longest ago.
#pragma once

#include <cstddef>
#include <functional>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

namespace cv {

struct ThrottleLimit {
  double m_Rate = 0;                // requests per second
  double m_Burst = 0;               // bucket size
  std::size_t m_Capacity = 100000;  // keys held at most
};

// What a refused request gets: this HTTP status from the per-address bucket, the global answer "error"
// with this text from the per-player one.
inline constexpr int kThrottledStatus = 429;
inline constexpr std::string_view kThrottledText = "too many requests, try again later";

// Generous enough for tests and the load tool on one loopback address.
struct ThrottleLimits {
  ThrottleLimit m_PerAddress{20000, 40000};
  ThrottleLimit m_PerPlayer{50, 100};
};

class Throttle {
 public:
  using Clock = std::function<double()>;  // seconds, monotonic

  explicit Throttle(ThrottleLimit limit, Clock clock = {});

  // Takes one token of `key`; false (nothing taken) when its bucket is empty.
  bool Allow(std::string_view key);
  std::size_t Size() const;

 private:
  struct Bucket {
    double m_Tokens = 0;
    double m_Last = 0;
    std::list<std::string>::iterator m_Age;  // its place in m_byAge
  };

  ThrottleLimit m_limit;
  Clock m_clock;
  mutable std::mutex m_mutex;
  std::unordered_map<std::string, Bucket> m_buckets;
  std::list<std::string> m_byAge;  // keys, the most recently used first
};

}  // namespace cv
