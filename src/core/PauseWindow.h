// The options window: four switches (sound effects, music, vibration, notifications) shown as
// toggles, kept in the local file "OptionState" and changed by clicking them. Turning the music
// switch starts or stops the music at once.
#pragma once

#include <array>
#include <optional>

#include "core/OptionState.h"
#include "core/OptionTypeIndex.h"
#include "core/WindowBase.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class UIToggle;

class PauseWindow : public WindowBase {
 public:
  static constexpr int kRootId = 2200;
  static constexpr int kCloseId = 2201;
  static constexpr int kSoundId = 2202;
  static constexpr int kBgmId = 2203;
  static constexpr int kVibrationId = 2206;
  static constexpr int kNoticeId = 2207;

  // True when the switch is 1 (every switch is on until the window's InitGUI has loaded the file).
  bool GetOptionOnOffState(OptionTypeIndex index) const;
  // The switches; null until InitGUI.
  OptionState* Options() { return m_Options ? &*m_Options : nullptr; }

  // Each stores its toggle's new state (1 on, 0 off) and writes the option file; music also
  // starts or stops the music.
  void ClickSound();
  void ClickBgm();
  void ClickVibration();
  void ClickNotice();

  static const HandlerTable<PauseWindow>& Handlers();

 protected:
  // Widget lookup and wiring, then every switch on and the option file loaded.
  void OnInitGUI() override;
  // Each toggle shows on exactly when its switch is 1.
  void UpdateWindow() override;

 private:
  void StoreToggle(OptionTypeIndex index);
  UIToggle* ToggleOf(OptionTypeIndex index) const { return m_Toggles[static_cast<std::size_t>(index)]; }

  std::optional<OptionState> m_Options;
  std::array<UIToggle*, kOptionTypeCount> m_Toggles{};  // by OptionTypeIndex
};

}  // namespace cv
