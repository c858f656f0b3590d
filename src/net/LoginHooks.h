// What applying the login answer hands to features above the transport. Each entry names the
// feature that fills it (in its wiring, through Main::m_PHPServerLayer->m_LoginHooks); an entry whose
// feature is not in the scene does nothing, and one whose feature is there but left it unset refuses
// the scene (Expect).
#pragma once

#include <string>

#include "core/GameRegistry.h"
#include "core/Hook.h"

namespace cv {

struct LoginHooks {
  // After the three state strings: the currency panel recomputes ownership and points.
  Hook<void()> m_UpdateBuyState;
  // Field 21: the daily missions' state string.
  Hook<void(const std::string&)> m_LoadDayMissionCntStateString;
  // Field 32: the cosplay progress state string.
  Hook<void(const std::string&)> m_LoadCosPercentStateString;
  // At the end of the answer: the contest ranking request (it waits for the transport).
  Hook<void()> m_StartContestRanking;

  void Expect(GameRegistry& registry) const {
    registry.Expect("the login hook m_UpdateBuyState", "economy", [this] { return m_UpdateBuyState.IsSet(); });
    registry.Expect("the login hook m_LoadDayMissionCntStateString", "missions",
                    [this] { return m_LoadDayMissionCntStateString.IsSet(); });
    registry.Expect("the login hook m_LoadCosPercentStateString", "cosplay",
                    [this] { return m_LoadCosPercentStateString.IsSet(); });
    registry.Expect("the login hook m_StartContestRanking", "contest",
                    [this] { return m_StartContestRanking.IsSet(); });
  }
};

}  // namespace cv
