#include "economy/JewelMoveTrail.h"

#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"

namespace cv {

void JewelMoveTrail::OnLaunched() {
  ReleaseShare();
  if (UserData* user = Main::m_UserData) {
    m_HeldBack = m_AddJewel;
    user->HoldBackJewel(m_HeldBack);
  }
}

void JewelMoveTrail::OnLanded() {
  ReleaseShare();
  if (SFXManager* sounds = Main::m_SFXManager) {
    sounds->PlaySound(kLandingSound, false, 1.0f);
  }
}

void JewelMoveTrail::ReleaseShare() {
  if (m_HeldBack != 0 && Main::m_UserData != nullptr) {
    Main::m_UserData->LandJewel(m_HeldBack);
  }
  m_HeldBack = 0;
}

}  // namespace cv
