/*
 * Holds a jewel's share back from the labels at launch and lets it in at landing, once per flight.
 */
#include "economy/JewelMoveTrail.h"

#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"

namespace cv {

void JewelMoveTrail::OnLaunched() {
  // Settles a flight that never landed. SetData has already overwritten m_AddJewel, so only
  // m_HeldBack still knows the old amount.
  ReleaseShare();
  m_HeldBack = m_AddJewel;
  Main::m_UserData->HoldBackJewel(m_HeldBack);
}

void JewelMoveTrail::OnLanded() {
  ReleaseShare();
  Main::m_SFXManager->PlaySound(kLandingSound, false, 1.0f);
}

void JewelMoveTrail::ReleaseShare() {
  if (m_HeldBack != 0) {
    Main::m_UserData->LandJewel(m_HeldBack);
  }
  m_HeldBack = 0;
}

}  // namespace cv
