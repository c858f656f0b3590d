// What the game asks for when it loads an advertisement: the request itself (keywords) and the
// request configuration that applies to every later request (the child-directed tag).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace cv {

enum class AdFormat : std::uint8_t { Rewarded, Interstitial };

enum class TagForChildDirectedTreatment : std::uint8_t { Unspecified, True };

struct RequestConfiguration {
  TagForChildDirectedTreatment tagForChildDirectedTreatment = TagForChildDirectedTreatment::Unspecified;
};

struct AdRequest {
  std::vector<std::string> keywords;
};

}  // namespace cv
