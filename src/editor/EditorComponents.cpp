#include "editor/EditorComponents.h"

#include "editor/CharSlot.h"
#include "editor/SelectCharComponents.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterEditorComponents(ComponentRegistry& registry) {
  registry.Register<CharSlot>("CharSlot");
  RegisterSelectCharComponents(registry);
}

}  // namespace cv
