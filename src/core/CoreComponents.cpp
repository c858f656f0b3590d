#include "core/CoreComponents.h"

#include "core/LoadingWindow.h"
#include "core/PanelActionManager.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<LoadingWindow>("LoadingWindow");
  registry.Register<PanelActionManager>("PanelActionManager");
}

}  // namespace cv
