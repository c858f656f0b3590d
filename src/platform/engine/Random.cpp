/*
 * Both draws take from one engine, so the seed and the order of calls fix the results.
 */
#include "platform/engine/Random.h"

namespace cv {

int Random::Range(int lo, int hiExclusive) {
  if (hiExclusive <= lo) {
    // Returns before the engine is used, so an empty range does not advance the sequence.
    return lo;
  }
  std::uniform_int_distribution<int> dist(lo, hiExclusive - 1);
  return dist(m_engine);
}

float Random::Range(float lo, float hi) {
  // 24 random bits over 2^24 - 1 steps, so both 0 and 1 are reachable.
  constexpr std::uint64_t kSteps = (1u << 24) - 1;
  const auto bits = static_cast<double>(m_engine() >> 40);
  const double unit = bits / static_cast<double>(kSteps);
  return static_cast<float>(static_cast<double>(lo) + (static_cast<double>(hi) - static_cast<double>(lo)) * unit);
}

}  // namespace cv
