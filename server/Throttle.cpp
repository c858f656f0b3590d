#include "server/Throttle.h"

#include <algorithm>
#include <chrono>

namespace cv {

Throttle::Throttle(ThrottleLimit limit, Clock clock) : m_limit(limit), m_clock(std::move(clock)) {
  if (!m_clock) {
    m_clock = [] {
      return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    };
  }
}

bool Throttle::Allow(std::string_view key) {
  const double now = m_clock();
  const std::lock_guard lock(m_mutex);
  if (m_buckets.size() >= kSweepSize) {
    // Forget keys whose buckets have refilled: they behave exactly like new ones.
    std::erase_if(m_buckets, [&](const auto& entry) {
      return entry.second.m_Tokens + (now - entry.second.m_Last) * m_limit.m_Rate >= m_limit.m_Burst;
    });
  }
  auto [it, added] = m_buckets.try_emplace(std::string(key), Bucket{m_limit.m_Burst, now});
  Bucket& bucket = it->second;
  bucket.m_Tokens = std::min(m_limit.m_Burst, bucket.m_Tokens + (now - bucket.m_Last) * m_limit.m_Rate);
  bucket.m_Last = now;
  if (bucket.m_Tokens < 1) {
    return false;
  }
  bucket.m_Tokens -= 1;
  return true;
}

}  // namespace cv
