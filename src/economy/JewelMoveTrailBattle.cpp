#include "economy/JewelMoveTrailBattle.h"

#include "core/Main.h"
#include "core/SFXManager.h"

namespace cv {

void JewelMoveTrailBattle::OnLanded() {
  if (SFXManager* sounds = Main::m_SFXManager) {
    sounds->PlaySound(kLandingSound, false, 1.0f);
  }
}

}  // namespace cv
