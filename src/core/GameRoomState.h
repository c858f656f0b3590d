// The room states of the client: which top-level screen is up (title, lobby, dress-up room).
#pragma once

#include <cstddef>
#include <cstdint>

namespace cv {

enum class GAMEROOMSTATE : std::int32_t {
  NONE = 0,
  GOOGLELOGIN = 1,
  LOGIN = 2,
  TITLE = 3,
  LOBBY = 4,
  SELECTCHAR = 5,
  READY = 6,
  PLAYING = 7,
  RESULTS = 8,
};

inline constexpr std::size_t kGameRoomStateCount = 9;

}  // namespace cv
