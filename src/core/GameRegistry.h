// What the features of one scene added to it: which features it has, the entries of Main they
// published (emptied again when the scene goes), and what they expect others to fill (hooks,
// advertisement payouts, message-box Yes actions, answer handlers), so that a feature that forgot to
// wire something is found when the scene is built rather than in play. The scene owns it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"

namespace cv {

class GameRegistry : public Component {
 public:
  GameRegistry() = default;
  // Empties every entry published through it.
  ~GameRegistry() override;
  GameRegistry(const GameRegistry&) = delete;
  GameRegistry& operator=(const GameRegistry&) = delete;

  void AddFeature(std::string name) { m_Features.push_back(std::move(name)); }
  bool Has(std::string_view feature) const;
  const std::vector<std::string>& Features() const { return m_Features; }

  // Fills an entry of Main for as long as this registry (the scene) lives.
  template <class T>
  void Publish(T*& entry, T* object) {
    entry = object;
    m_Published.push_back([&entry] { entry = nullptr; });
  }

  // Declares that `what` must be set once the feature `filledBy` is in the scene; `isSet` is asked
  // after every feature has wired itself.
  void Expect(std::string what, std::string filledBy, std::function<bool()> isSet);
  // Everything expected of a feature of this scene and left unset, one line each.
  std::vector<std::string> Unfilled() const;

 private:
  struct Expectation {
    std::string what;
    std::string filledBy;
    std::function<bool()> isSet;
  };

  std::vector<std::string> m_Features;
  std::vector<std::function<void()>> m_Published;
  std::vector<Expectation> m_Expectations;
};

}  // namespace cv
