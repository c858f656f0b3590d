/*
 * Runs one viewing at a time: Open stores it and starts the countdown, Update counts down and
 * reports completion once, and ClickClose ends it and reports the close. Completion leaves the
 * view open, so the close event still waits for the button. Widgets the layout did not bind stay
 * null and are skipped.
 */
#include "platform/ads/HouseAdView.h"

#include <cmath>
#include <utility>

#include "platform/engine/Format.h"
#include "platform/engine/Time.h"
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UISprite.h"

namespace cv {

void HouseAdView::Open(Viewing viewing) {
  m_Viewing = std::move(viewing);
  m_SecondsLeft = m_Viewing.seconds;
  m_Open = true;
  if (m_Screen != nullptr) {
    m_Screen->SetActive(true);
  }
  if (m_CloseButton != nullptr) {
    m_CloseButton->SetAlpha(kSkipAlpha);
  }
  ShowCountdown();
}

void HouseAdView::ClickClose() {
  if (!m_Open) {
    return;
  }
  m_Open = false;
  if (m_Screen != nullptr) {
    m_Screen->SetActive(false);
  }
  // The viewing is over before the handler runs: it may show the next advertisement at once.
  const Viewing ended = std::exchange(m_Viewing, {});
  if (ended.onClosed) {
    ended.onClosed();
  }
}

void HouseAdView::Update() {
  // Zero seconds left marks a finished countdown, which keeps onCompleted from running again while
  // the view waits to be closed.
  if (!m_Open || m_SecondsLeft <= 0.0f) {
    return;
  }
  m_SecondsLeft -= GetTime().unscaledDeltaTime;
  if (m_SecondsLeft > 0.0f) {
    ShowCountdown();
    return;
  }
  m_SecondsLeft = 0.0f;
  ShowCountdown();
  if (m_CloseButton != nullptr) {
    m_CloseButton->SetAlpha(1.0f);
  }
  // Copied because the handler may close the view, which empties m_Viewing while the function is
  // still running.
  const auto completed = m_Viewing.onCompleted;
  if (completed) {
    completed();
  }
}

void HouseAdView::ShowCountdown() {
  if (m_CountdownRoot != nullptr) {
    m_CountdownRoot->SetActive(m_SecondsLeft > 0.0f);
  }
  if (m_CountdownLabel != nullptr) {
    // Rounded up, so 2.3 seconds left reads 3 and the label reaches 0 only when the countdown
    // ends.
    m_CountdownLabel->SetText(Format("{0}", static_cast<int>(std::ceil(m_SecondsLeft))));
  }
}

void HouseAdView::Bind(LayoutBinder& b) {
  b.Ref("m_Screen", m_Screen);
  b.Ref("m_CountdownRoot", m_CountdownRoot);
  b.Ref("m_CountdownLabel", m_CountdownLabel);
  b.Ref("m_CloseButton", m_CloseButton);
  b.Ref("m_Logo", m_Logo);
}

const HandlerTable<HouseAdView>& HouseAdView::Handlers() {
  static const HandlerTable<HouseAdView> table = {{"ClickClose", &HouseAdView::ClickClose}};
  return table;
}

}  // namespace cv
