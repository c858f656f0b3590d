// Seedable random numbers with the game's two draw rules.
#pragma once

#include <cstdint>
#include <random>

namespace cv {

class Random {
 public:
  explicit Random(std::uint64_t seed = 5489u) : m_engine(seed) {}

  void Seed(std::uint64_t seed) { m_engine.seed(seed); }

  // Uniform integer in [lo, hiExclusive); lo when the range is empty.
  int Range(int lo, int hiExclusive);
  // Uniform float in [lo, hi], both ends included.
  float Range(float lo, float hi);

 private:
  std::mt19937_64 m_engine;
};

}  // namespace cv
