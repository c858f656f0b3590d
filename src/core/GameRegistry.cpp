/*
 * Keeps the scene's feature names, the callbacks that null published entries, and the expectations
 * checked after wiring.
 */
#include "core/GameRegistry.h"

#include <algorithm>

namespace cv {

// The callbacks hold references to the entries, so the entries themselves must outlive the
// registry.
GameRegistry::~GameRegistry() {
  for (const auto& empty : m_Published) {
    empty();
  }
}

bool GameRegistry::Has(std::string_view feature) const {
  return std::find(m_Features.begin(), m_Features.end(), feature) != m_Features.end();
}

void GameRegistry::Expect(std::string what, std::string filledBy, std::function<bool()> isSet) {
  m_Expectations.push_back({std::move(what), std::move(filledBy), std::move(isSet)});
}

std::vector<std::string> GameRegistry::Unfilled() const {
  std::vector<std::string> unfilled;
  for (const Expectation& expected : m_Expectations) {
    // An expectation on a feature the scene lacks is not reported, and its isSet is not called.
    if (Has(expected.filledBy) && !expected.isSet()) {
      unfilled.push_back(expected.what + " is left unset by the feature \"" + expected.filledBy + "\"");
    }
  }
  return unfilled;
}

}  // namespace cv
