/*
 * Adds only a landing sound to the shared flight; OnLaunched stays empty, so no share is held
 * back.
 */
#include "economy/JewelMoveTrailBattle.h"

#include "core/Main.h"
#include "core/SFXManager.h"

namespace cv {

void JewelMoveTrailBattle::OnLanded() { Main::m_SFXManager->PlaySound(kLandingSound, false, 1.0f); }

}  // namespace cv
