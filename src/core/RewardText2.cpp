/*
 * Fills and frees one feed line. m_Enable marks it as taken from initialize until Disable, and
 * both drop the tweens its node still owns, so that nothing left from earlier use acts on the
 * line.
 */
#include "core/RewardText2.h"

#include <string>

#include "core/RewardText.h"
#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"

namespace cv {

void RewardText2::initialize(int heartCount, std::string_view userName, std::string_view text) {
  if (m_HeartLabel != nullptr) {
    m_HeartLabel->SetText(std::to_string(heartCount));
  }
  if (m_UserNameLabel != nullptr) {
    m_UserNameLabel->SetText(std::string(userName));
  }
  if (m_MessageLabel != nullptr) {
    m_MessageLabel->SetText(std::string(text));
  }
  if (Scene* scene = GetScene()) {
    scene->Tweens().KillOwner(GetNode());
  }
  m_Enable = true;
  m_UpCnt = 0;
  // Placed at its start before it is activated, so a hidden line does not first appear at its old
  // position.
  RewardText::SlideIn(GetNode(), m_MainPanel);
  GetNode().SetActive(true);
}

void RewardText2::Disable() {
  if (Scene* scene = GetScene()) {
    scene->Tweens().KillOwner(GetNode());
  }
  GetNode().SetActive(false);
  m_Enable = false;
}

void RewardText2::Bind(LayoutBinder& b) {
  b.Ref("m_MainPanel", m_MainPanel);
  b.Ref("m_UserNameLabel", m_UserNameLabel);
  b.Ref("m_MessageLabel", m_MessageLabel);
  b.Ref("m_HeartLabel", m_HeartLabel);
}

}  // namespace cv
