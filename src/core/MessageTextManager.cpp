/*
 * Shows toasts from a pool. A new message first lifts the toasts in use by one step, then takes a
 * free element, resets it, slides it in and starts a delayed fade. The end of that fade returns
 * the element to the pool.
 */
#include "core/MessageTextManager.h"

#include <string>

#include "core/RewardText.h"
#include "platform/base/Log.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"

namespace cv {

void MessageTextManager::AddMessage(std::string_view text) {
  Scene* scene = GetScene();
  if (scene == nullptr) {
    return;
  }
  TweenManager& tweens = scene->Tweens();
  for (RewardText* older : m_MessageTextList) {
    if (older->m_Enable) {
      ++older->m_UpCnt;
      // The target comes from the count, not the current position, so a toast still rising aims
      // for its full height: after three newer toasts, 3 * 60 = 180.
      tweens.MoveLocalY(older->GetNode(), static_cast<float>(older->m_UpCnt) * kStepHeight, kRiseSeconds)
          .SetEase(Ease::OutQuart)
          .SetUnscaled();
    }
  }
  RewardText* toast = GetFreeElement();
  if (toast == nullptr) {
    return;
  }
  Node& node = toast->GetNode();
  // A reused element must not carry tweens it still owns into its new message.
  tweens.KillOwner(node);
  toast->m_Enable = true;
  toast->m_UpCnt = 0;
  if (toast->m_MessageLabel != nullptr) {
    toast->m_MessageLabel->SetText(std::string(text));
  }
  RewardText::SlideIn(node, toast->m_MainPanel);
  node.SetActive(true);

  UIPanel* panel = toast->m_MainPanel;
  tweens
      .Value(1.0f, 0.0f, kFadeSeconds,
             [panel](float alpha) {
               if (panel != nullptr) {
                 panel->SetAlpha(alpha);
               }
             })
      .SetDelay(kShowSeconds)
      .SetUnscaled()
      .SetOwner(node)
      .OnComplete([toast] {
        // The element becomes free only here, after 2 s of delay and 0.5 s of fade, so it is not
        // reused while still visible.
        toast->GetNode().SetActive(false);
        toast->m_Enable = false;
      });
}

RewardText* MessageTextManager::GetFreeElement() {
  for (RewardText* element : m_MessageTextList) {
    if (!element->m_Enable) {
      return element;
    }
  }
  if (m_RewardTextPrefab == nullptr || m_ShowRoot == nullptr) {
    Log::Error(GetNode().Path() + ": MessageTextManager has no toast template or show root");
    return nullptr;
  }
  Node* made = Instantiate(*m_RewardTextPrefab, *m_ShowRoot);
  RewardText* element = made != nullptr ? made->GetComponent<RewardText>() : nullptr;
  if (element == nullptr) {
    Log::Error(GetNode().Path() + ": the toast template has no RewardText");
    return nullptr;
  }
  // The pool grows to the largest number of toasts in use at once; nothing here removes an
  // element.
  m_MessageTextList.push_back(element);
  return element;
}

void MessageTextManager::Bind(LayoutBinder& b) {
  b.Ref("m_ShowRoot", m_ShowRoot);
  b.Ref("m_RewardTextPrefab", m_RewardTextPrefab);
}

}  // namespace cv
