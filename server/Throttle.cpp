#include "server/Throttle.h"

#include <algorithm>
#include <chrono>

namespace cv {

Throttle::Throttle(ThrottleLimit limit, Clock clock) : m_limit(limit), m_clock(std::move(clock)) {
  m_limit.m_Capacity = std::max<std::size_t>(m_limit.m_Capacity, 1);
  if (!m_clock) {
    m_clock = [] { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); };
  }
}

bool Throttle::Allow(std::string_view key) {
  const double now = m_clock();
  const std::lock_guard lock(m_mutex);
  auto it = m_buckets.find(std::string(key));
  if (it == m_buckets.end()) {
    if (m_buckets.size() >= m_limit.m_Capacity) {
      // The key used longest ago goes; when even that one is recent, its owner gets a fresh bucket
      // later, which a flood of new keys could buy only as fast as the per-address bucket allows.
      m_buckets.erase(m_byAge.back());
      m_byAge.pop_back();
    }
    m_byAge.emplace_front(key);
    it = m_buckets.emplace(m_byAge.front(), Bucket{m_limit.m_Burst, now, m_byAge.begin()}).first;
  } else {
    m_byAge.splice(m_byAge.begin(), m_byAge, it->second.m_Age);
  }
  Bucket& bucket = it->second;
  bucket.m_Tokens = std::min(m_limit.m_Burst, bucket.m_Tokens + (now - bucket.m_Last) * m_limit.m_Rate);
  bucket.m_Last = now;
  if (bucket.m_Tokens < 1) {
    return false;
  }
  bucket.m_Tokens -= 1;
  return true;
}

std::size_t Throttle::Size() const {
  const std::lock_guard lock(m_mutex);
  return m_buckets.size();
}

}  // namespace cv
