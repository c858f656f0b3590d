// The help picture, in the player's language, shown over the dress-up window and closed by its
// close button. It opens and closes at once (no effect panels).
#pragma once

#include <string_view>

#include "core/WindowBase.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class UISprite;

class TutorialWindow : public WindowBase {
 public:
  static constexpr int kRootId = 2300;
  static constexpr int kCloseId = 2301;
  static constexpr int kPictureId = 2302;
  static constexpr std::string_view kKoreanPicture = "tutorial_kor";
  static constexpr std::string_view kEnglishPicture = "tutorial_eng";

  UISprite* m_Picture = nullptr;

  static const HandlerTable<TutorialWindow>& Handlers();

 protected:
  void OnInitGUI() override;
  void UpdateWindow() override;
};

}  // namespace cv
