// What applying the login answer hands to features above the transport: each feature sets its
// entry once (usually in its InitGUI) through Main::m_PHPServerLayer->m_LoginHooks. An entry left
// empty is skipped.
#pragma once

#include <functional>
#include <string>

namespace cv {

struct LoginHooks {
  // After the three state strings: the currency panel recomputes ownership and points.
  std::function<void()> m_UpdateBuyState;
  // Field 21: the daily missions' state string.
  std::function<void(const std::string&)> m_LoadDayMissionCntStateString;
  // Field 32: the cosplay progress state string.
  std::function<void(const std::string&)> m_LoadCosPercentStateString;
  // At the end of the answer: the contest ranking request (it waits for the transport).
  std::function<void()> m_StartContestRanking;
};

}  // namespace cv
