#include "core/BilingualText.h"

#include <string>

#include "core/Main.h"
#include "core/UserData.h"
#include "core/WidgetIDManager.h"
#include "platform/base/Log.h"
#include "platform/ui/UILabel.h"

namespace cv {

// Layouts are also shown outside the game scene (the gallery, tests): English there.
int PlayerLanguageIndex() { return Main::m_UserData != nullptr ? Main::m_UserData->m_SelectedLanguageIndex : 1; }

void ApplyBilingualTexts(Node& root, std::span<const NamedText> texts, int languageIndex) {
  for (const NamedText& text : texts) {
    if (auto* label = WidgetIDManager::GetChildByName<UILabel>(root, text.m_Node)) {
      label->SetText(std::string(text.m_Text.For(languageIndex)));
    } else {
      Log::Warn(root.Path() + ": no label \"" + std::string(text.m_Node) + "\" for its text");
    }
  }
}

}  // namespace cv
