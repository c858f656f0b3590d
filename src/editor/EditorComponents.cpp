#include "editor/EditorComponents.h"

#include "editor/CharSlot.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterEditorComponents(ComponentRegistry& registry) { registry.Register<CharSlot>("CharSlot"); }

}  // namespace cv
