/*
 * Drives the loading overlay with tweens. OpenWindow shows it and queues three gauge steps, the
 * last of which calls CloseWindow; that starts the fade and schedules HideWindow. The tweens and
 * the delayed call have this node as their owner.
 */
#include "core/LoadingWindow.h"

#include "platform/engine/Scene.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/SortedRenderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIProgressBar.h"

namespace cv {

void LoadingWindow::Start() {
  for (UIPanel* panel : GetNode().GetComponentsInChildren<UIPanel>(true)) {
    // Adding a constant keeps the panels' order among themselves: depths 1 and 5 become 411 and
    // 415.
    panel->SetDepth(panel->Depth() + kDrawOrderRaise);
  }
  for (SortedRenderer* renderer : GetNode().GetComponentsInChildren<SortedRenderer>(true)) {
    renderer->SetSortingOrder(renderer->SortingOrder() + kDrawOrderRaise);
  }
}

void LoadingWindow::SetGauge(float value) {
  if (m_Gauge != nullptr) {
    m_Gauge->SetValue(value);
  }
}

void LoadingWindow::OpenWindow(float stepTime) {
  const auto now = static_cast<float>(GetTime().time);
  // An ignored call leaves m_LastOpenTime alone: after an opening at 10.0, one at 10.6 is dropped
  // and one at 11.0 works. As the mark starts at 0, calls while the clock reads below 1 s are
  // dropped too.
  if (now - m_LastOpenTime < kMinOpenInterval) {
    return;
  }
  m_LastOpenTime = now;
  ++m_OpenCnt;
  if (m_WindowPanel != nullptr) {
    m_WindowPanel->SetAlpha(1.0f);
  }
  if (m_MainPanel != nullptr) {
    m_MainPanel->SetActive(true);
  }
  m_isVisible = true;
  SetGauge(0.0f);

  Random& random = GetScene()->GetRandom();
  const float a = random.Range(0.0f, 0.7f);
  // Drawing b from a upwards keeps the gauge from running backwards, for example 0 to 0.4, to 0.8,
  // to 1.
  const float b = random.Range(a, 1.0f);
  TweenManager& tweens = GetScene()->Tweens();
  auto gauge = [this](float v) { SetGauge(v); };
  tweens.Value(0.0f, a, stepTime, gauge).SetEase(Ease::OutQuart).SetOwner(GetNode());
  // The delays put the steps end to end: with a stepTime of 0.5 they start at 0, 0.5 and 1.0 s,
  // and closing begins at 1.5 s.
  tweens.Value(a, b, stepTime, gauge).SetEase(Ease::OutQuart).SetDelay(stepTime).SetOwner(GetNode());
  tweens.Value(b, 1.0f, stepTime, gauge)
      .SetEase(Ease::OutQuart)
      .SetDelay(2.0f * stepTime)
      .SetOwner(GetNode())
      .OnComplete([this] { CloseWindow(); });
}

void LoadingWindow::CloseWindow() {
  TweenManager& tweens = GetScene()->Tweens();
  if (m_WindowPanel != nullptr) {
    UIPanel* panel = m_WindowPanel;
    tweens.Value(1.0f, 0.0f, kFadeSeconds, [panel](float alpha) { panel->SetAlpha(alpha); })
        .SetEase(Ease::OutQuart)
        .SetOwner(GetNode());
  }
  // Longer than the 0.25 s fade, so the panel is switched off only after it has faded.
  tweens.DelayedCall(kHideDelay, [this] { HideWindow(); }).SetOwner(GetNode());
}

void LoadingWindow::HideWindow() {
  if (m_MainPanel != nullptr) {
    m_MainPanel->SetActive(false);
  }
  m_isVisible = false;
}

void LoadingWindow::Bind(LayoutBinder& b) {
  b.Ref("m_MainPanel", m_MainPanel);
  b.Ref("m_WindowPanel", m_WindowPanel);
  b.Ref("m_Gauge", m_Gauge);
}

}  // namespace cv
