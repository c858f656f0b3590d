#include "economy/JewelMoveTrail.h"

#include "core/Main.h"
#include "core/SFXManager.h"
#include "core/UserData.h"

namespace cv {

void JewelMoveTrail::OnLanded() {
  if (UserData* user = Main::m_UserData) {
    user->SetJewel(user->m_HaveJewel + m_AddJewel);
  }
  if (SFXManager* sounds = Main::m_SFXManager) {
    sounds->PlaySound(kLandingSound, false, 1.0f);
  }
}

}  // namespace cv
