// The title screen: the title picture in the player's language. Two seconds after it opens, the
// guest login derives the account key and the guest nickname from the device identifier and asks
// the room-state machine for LOGIN (once per run). No buttons are wired.
#pragma once

#include <string_view>

#include "core/WindowBase.h"

namespace cv {

class UISprite;

class LoginWindow : public WindowBase {
 public:
  static constexpr int kRootId = 100;
  static constexpr int kTitleSpriteId = 102;
  static constexpr float kGuestLoginDelay = 2.0f;
  static constexpr std::string_view kKoreanTitle = "title_kor";
  static constexpr std::string_view kEnglishTitle = "title_eng";
  static constexpr std::string_view kGuestNamePrefix = "NoName";
  static constexpr std::size_t kGuestNameIdCharacters = 4;

  UISprite* m_TitleSprite = nullptr;
  bool m_ClickOnce = true;  // the guest login has not run yet

  // Runs once per run of the client; later calls do nothing.
  void ClickGuestLogin();
  // Sign-in with an account is not offered; kept for the screen's handler names, wired to nothing.
  void ClickGoogleLogin() {}

  // "NoName" and the identifier's first four characters.
  static std::string GuestNickName(std::string_view deviceId);

 protected:
  void OnInitGUI() override;
  // The title picture by language, and the guest login timer.
  void UpdateWindow() override;
};

}  // namespace cv
