/*
 * Computes each easing curve from a closed formula, using t as given, without clamping.
 */
#include "platform/engine/Easing.h"

#include <cmath>

namespace cv {

float Evaluate(Ease ease, float t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::OutQuart: {
      const float u = t - 1.0f;
      return 1.0f - u * u * u * u;
    }
    case Ease::InOutQuart: {
      // The halves meet at t = 0.5: 8 * 0.0625 and 1 - 8 * 0.0625 are both 0.5.
      if (t < 0.5f) {
        return 8.0f * t * t * t * t;
      }
      const float u = t - 1.0f;
      return 1.0f - 8.0f * u * u * u * u;
    }
    case Ease::InBack: {
      constexpr float kOvershoot = 1.70158f;
      // At t = 0.5 this is 0.25 * (1.35079 - 1.70158), about -0.088.
      return t * t * ((kOvershoot + 1.0f) * t - kOvershoot);
    }
    case Ease::InOutCirc: {
      if (t < 0.5f) {
        return -0.5f * (std::sqrt(1.0f - 4.0f * t * t) - 1.0f);
      }
      const float u = 2.0f * t - 2.0f;
      return 0.5f * (std::sqrt(1.0f - u * u) + 1.0f);
    }
    case Ease::InCirc:
      // Past t = 1 the root's argument is negative and the result is NaN.
      return -(std::sqrt(1.0f - t * t) - 1.0f);
  }
  return t;
}

}  // namespace cv
