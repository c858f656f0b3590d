/*
 * Writes each fixed text into the UILabel registered under the same id; ids without such a label
 * are skipped.
 */
#include "core/FixedTextLabels.h"

#include "core/ErrorList.h"
#include "core/WidgetIDManager.h"
#include "platform/ui/UILabel.h"

namespace cv {

void FillFixedTextLabels() {
  ErrorList::InitVoidDefaultText([](int widgetId, const std::string& text) {
    if (auto* label = WidgetIDManager::FindInID<UILabel>(widgetId)) {
      label->SetText(text);
    }
  });
}

}  // namespace cv
