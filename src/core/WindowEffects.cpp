/*
 * Starts the scale and alpha tweens for opening and closing a window on the owner's scene and
 * returns without waiting for them; without a scene or window panel it does nothing.
 */
#include "core/CommonFuctions.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UIPanel.h"

namespace cv {

void CommonFuctions::ShowWindowEffect(const Node& owner, UIPanel* bgPanel, UIPanel* windowPanel) {
  Scene* scene = owner.GetScene();
  if (scene == nullptr || windowPanel == nullptr) {
    return;
  }
  Node& body = windowPanel->GetNode();
  // Sets the start size at once, so the panel settles from 120% to 100%; this also replaces the
  // zero scale that the hide effect ends on.
  body.localScale = {1.2f, 1.2f, 1.0f};
  scene->Tweens().Scale(body, {1.0f, 1.0f, 1.0f}, 0.5f).SetEase(Ease::OutQuart).SetOwner(owner);
  scene->Tweens()
      .Value(0.0f, 1.0f, 0.5f,
             [bgPanel, windowPanel](float alpha) {
               if (bgPanel != nullptr) bgPanel->SetAlpha(alpha);
               windowPanel->SetAlpha(alpha);
             })
      .SetEase(Ease::OutQuart)
      .SetOwner(owner);
}

void CommonFuctions::HideWindowEffect(const Node& owner, UIPanel* bgPanel, UIPanel* windowPanel) {
  Scene* scene = owner.GetScene();
  if (scene == nullptr || windowPanel == nullptr) {
    return;
  }
  // The window panel only shrinks; the alpha tween below fades the background alone.
  scene->Tweens().Scale(windowPanel->GetNode(), {0.0f, 0.0f, 1.0f}, 0.25f).SetEase(Ease::InBack).SetOwner(owner);
  if (bgPanel != nullptr) {
    scene->Tweens()
        .Value(1.0f, 0.0f, 0.25f, [bgPanel](float alpha) { bgPanel->SetAlpha(alpha); })
        .SetEase(Ease::OutQuart)
        .SetOwner(owner);
  }
}

}  // namespace cv
