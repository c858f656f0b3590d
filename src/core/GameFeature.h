// One feature of the game as it joins the scene, declared from its own folder: the components its
// layouts name, the windows and services it publishes in Main's registry, and (once every feature
// is built) the hooks, answer handlers, advertisement payouts, message-box Yes actions, login and
// pause hooks and room-state actions it fills. The client lists its features in one place
// (app/ClientFeatures.cpp); core names none of them.
//
// Lambdas a feature installs while wiring must capture objects of the scene, never the feature.
#pragma once

#include <string_view>
#include <vector>

namespace cv {

class ComponentRegistry;
class GameRegistry;
class SceneBuilder;

class GameFeature {
 public:
  virtual ~GameFeature() = default;

  // The name other features require it by and expectations name it by ("net", "lobby", ...).
  virtual std::string_view Name() const = 0;
  // The features it cannot work without: the scene is refused without them.
  virtual std::vector<std::string_view> Requires() const { return {}; }
  // Registers the component types its layouts name.
  virtual void RegisterComponents(ComponentRegistry& registry) const = 0;
  // Loads its layouts below Main and publishes its windows and services.
  virtual void Build(SceneBuilder& builder) = 0;
  // Runs once every feature is built: fills what it provides and declares what it expects.
  virtual void Wire(GameRegistry& registry) = 0;
};

}  // namespace cv
