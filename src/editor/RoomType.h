// The dress-up window's modes: free dressing of the player's avatar, dressing a contest entry, a
// battle costume, or a costume that should match a cosplay target.
#pragma once

#include <cstdint>

namespace cv {

enum class RoomType : std::int32_t {
  Avatar = 0,
  Contest = 1,
  Battle = 2,
  Cosplay = 3,
};

}  // namespace cv
