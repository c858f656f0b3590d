/*
 * Shows the title and signs the guest in without any input. UpdateWindow picks the picture and
 * starts a timer, which calls ClickGuestLogin; that fills the guest fields of UserData and moves
 * the room state to LOGIN.
 */
#include "net/LoginWindow.h"

#include <string>

#include "core/BilingualText.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "core/WidgetIDManager.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/engine/Scene.h"
#include "platform/ui/UISprite.h"

namespace cv {
namespace {

// The first `count` characters of a UTF-8 text (never a part of one).
std::string_view FirstCharacters(std::string_view text, std::size_t count) {
  std::size_t end = 0;
  for (std::size_t characters = 0; end < text.size() && characters < count; ++characters) {
    ++end;
    // Bytes of the form 10xxxxxx continue a character, so they are taken along with its first
    // byte. For "a한b" and a count of 2, end stops at 4: one byte plus three.
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0u) == 0x80u) {
      ++end;
    }
  }
  return text.substr(0, end);
}

}  // namespace

std::string LoginWindow::GuestNickName(std::string_view deviceId) {
  // "ab12cd" gives "NoNameab12"; an identifier shorter than four characters is used whole.
  return std::string(kGuestNamePrefix) + std::string(FirstCharacters(deviceId, kGuestNameIdCharacters));
}

void LoginWindow::OnInitGUI() {
  m_MainPanel = WidgetIDManager::FindNodeInID(kRootId);
  m_TitleSprite = WidgetIDManager::FindInID<UISprite>(kTitleSpriteId);
}

void LoginWindow::UpdateWindow() {
  if (m_TitleSprite != nullptr) {
    m_TitleSprite->SetSpriteName(std::string(PlayerLanguageIndex() == 0 ? kKoreanTitle : kEnglishTitle));
  }
  GetScene()->Tweens().DelayedCall(kGuestLoginDelay, [this] { ClickGuestLogin(); }).SetOwner(GetNode());
}

void LoginWindow::ClickGuestLogin() {
  if (!m_ClickOnce) {
    return;
  }
  m_ClickOnce = false;
  UserData& user = *Main::m_UserData;
  user.m_GoogleID = Main::m_GameServices->device.DeviceUniqueIdentifier();
  user.m_GoogleUserNickName = GuestNickName(user.m_GoogleID);
  user.SetNickName(user.m_GoogleUserNickName);
  // Comes last because the login request reads the guest fields set above.
  Main::m_Stage->SetState(GAMEROOMSTATE::LOGIN);
}

}  // namespace cv
