// The full-screen house advertisement the desktop shows in place of a network advertisement: a
// picture, a countdown of whole seconds and a close button. Until the countdown ends the close
// button is dimmed and works as a skip that forfeits the reward; at the end the viewing counts as
// completed and the button lights up.
#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class UILabel;
class UISprite;
class UIWidget;

class HouseAdView : public Component {
 public:
  static constexpr float kSkipAlpha = 0.45f;

  struct Viewing {
    float seconds = 5.0f;
    std::function<void()> onCompleted;  // the countdown reached 0
    std::function<void()> onClosed;     // the player closed it, completed or not
  };

  Node* m_Screen = nullptr;         // everything drawn; hidden while no advertisement shows
  Node* m_CountdownRoot = nullptr;  // the countdown's badge, hidden once it ends
  UILabel* m_CountdownLabel = nullptr;
  UIWidget* m_CloseButton = nullptr;
  UISprite* m_Logo = nullptr;

  void Open(Viewing viewing);
  bool IsOpen() const { return m_Open; }

  void ClickClose();
  // Counts down on unscaled time, so a slowed or paused game does not stretch the advertisement.
  void Update() override;

  void Bind(LayoutBinder& b);
  static const HandlerTable<HouseAdView>& Handlers();

 private:
  void ShowCountdown();

  Viewing m_Viewing;
  float m_SecondsLeft = 0.0f;
  bool m_Open = false;
};

}  // namespace cv
