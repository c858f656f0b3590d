// The four option switches, as indexes into the option state.
#pragma once

#include <cstddef>

namespace cv {

enum class OptionTypeIndex : int { BGM = 0, SoundFx = 1, Vibration = 2, Notice = 3 };

inline constexpr std::size_t kOptionTypeCount = 4;

}  // namespace cv
