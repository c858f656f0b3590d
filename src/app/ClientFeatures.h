// The client's list of features, in the order they join the scene: adding a feature to the game is
// its folder, its layout, its server command and one line in ClientFeatures.cpp.
#pragma once

#include "core/GameScene.h"

namespace cv {

class AdService;
class HttpClient;
struct SharedConfig;

// `http` and `ads` must outlive the scene.
GameFeatures ClientFeatures(HttpClient& http, AdService& ads, const SharedConfig& config);

}  // namespace cv
