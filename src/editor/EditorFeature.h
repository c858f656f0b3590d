// The avatar editor as a feature of the game: the dress-up window with its purchase feedback and the
// saved costumes (SelectCharWindow.json, BuyItemWindowSub.json, DeckListWindow.json, published as
// m_SelectCharWindow, m_BuyItemWindowSub and m_DeckListWindow), their room-state actions and wiring.
#pragma once

#include <memory>
#include <string_view>

#include "core/GameFeature.h"

namespace cv {

class ComponentRegistry;

inline constexpr std::string_view kEditorFeature = "editor";

// The editor's component types (CharSlot draws costumes outside the scene too).
void RegisterEditorComponents(ComponentRegistry& registry);

std::unique_ptr<GameFeature> MakeEditorFeature();

}  // namespace cv
