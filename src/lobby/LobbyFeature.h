// The lobby as a feature of the game: the hub window (LobbyWindow.json, published as m_LobbyWindow),
// the advertisement reward's answer handler and payout, the Yes actions of its advertisement offers
// and its room-state actions.
#pragma once

#include <memory>
#include <string_view>

#include "core/GameFeature.h"

namespace cv {

inline constexpr std::string_view kLobbyFeature = "lobby";

std::unique_ptr<GameFeature> MakeLobbyFeature();

}  // namespace cv
