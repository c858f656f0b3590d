/*
 * Connects the option toggles with the stored switches. OnInitGUI finds the widgets, wires the
 * clicks and loads the option file; opening the window copies the switches to the toggles, and a
 * click copies its toggle back into OptionState, which saves it. Before OnInitGUI there is no
 * OptionState, and reads answer on.
 */
#include "core/PauseWindow.h"

#include "core/BilingualText.h"
#include "core/FileIO.h"
#include "core/Main.h"
#include "core/WidgetIDManager.h"
#include "platform/ui/UIToggle.h"

namespace cv {
namespace {

constexpr NamedText kTexts[] = {
    {"TitleLabel", {"옵션", "Options"}},         {"MusicLabel", {"배경음악", "Music"}},
    {"SoundLabel", {"효과음", "Sound effects"}}, {"VibrationLabel", {"진동", "Vibration"}},
    {"NoticeLabel", {"알림", "Notifications"}},
};

}  // namespace

// The names must match the ones OnInitGUI passes to SetButtonEvent.
const HandlerTable<PauseWindow>& PauseWindow::Handlers() {
  static const HandlerTable<PauseWindow> table = {
      {"CloseWindow", &PauseWindow::CloseWindow}, {"ClickSound", &PauseWindow::ClickSound},
      {"ClickBgm", &PauseWindow::ClickBgm},       {"ClickVibration", &PauseWindow::ClickVibration},
      {"ClickNotice", &PauseWindow::ClickNotice},
  };
  return table;
}

void PauseWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kRootId);
  m_Toggles[static_cast<std::size_t>(OptionTypeIndex::SoundFx)] = WidgetIDManager::FindInID<UIToggle>(kSoundId);
  m_Toggles[static_cast<std::size_t>(OptionTypeIndex::BGM)] = WidgetIDManager::FindInID<UIToggle>(kBgmId);
  m_Toggles[static_cast<std::size_t>(OptionTypeIndex::Vibration)] = WidgetIDManager::FindInID<UIToggle>(kVibrationId);
  m_Toggles[static_cast<std::size_t>(OptionTypeIndex::Notice)] = WidgetIDManager::FindInID<UIToggle>(kNoticeId);
  WidgetIDManager::SetButtonEvent(kCloseId, GetNode(), "CloseWindow");
  WidgetIDManager::SetButtonEvent(kSoundId, GetNode(), "ClickSound");
  WidgetIDManager::SetButtonEvent(kBgmId, GetNode(), "ClickBgm");
  WidgetIDManager::SetButtonEvent(kVibrationId, GetNode(), "ClickVibration");
  WidgetIDManager::SetButtonEvent(kNoticeId, GetNode(), "ClickNotice");
  if (m_MainPanel != nullptr) {
    ApplyBilingualTexts(*m_MainPanel, kTexts, PlayerLanguageIndex());
  }
  // Main's file entry must be set by now, as it is dereferenced; the sound entry may be null.
  m_Options.emplace(*Main::m_FileIO, Main::m_SFXManager);
  m_Options->LoadOptionStateFile();
}

bool PauseWindow::GetOptionOnOffState(OptionTypeIndex index) const {
  return !m_Options || m_Options->GetOptionOnOffState(index);
}

void PauseWindow::UpdateWindow() {
  for (std::size_t i = 0; i < kOptionTypeCount; ++i) {
    if (UIToggle* toggle = m_Toggles[i]) {
      // Set off first, then on only for a switch that is 1, so a stored 0 or 2 leaves the toggle
      // off.
      toggle->SetValue(false, false);
      if (GetOptionOnOffState(static_cast<OptionTypeIndex>(i))) {
        toggle->SetValue(true, false);
      }
    }
  }
}

void PauseWindow::StoreToggle(OptionTypeIndex index) {
  // The new state is read from the toggle, not by inverting the stored switch, so the toggle must
  // already have changed when its click handler runs. Without the widget nothing is stored.
  const UIToggle* toggle = ToggleOf(index);
  if (toggle != nullptr && m_Options) {
    m_Options->SetOptionOnOffState(index, toggle->Value());
  }
}

void PauseWindow::ClickSound() { StoreToggle(OptionTypeIndex::SoundFx); }
void PauseWindow::ClickBgm() { StoreToggle(OptionTypeIndex::BGM); }
void PauseWindow::ClickVibration() { StoreToggle(OptionTypeIndex::Vibration); }
void PauseWindow::ClickNotice() { StoreToggle(OptionTypeIndex::Notice); }

}  // namespace cv
