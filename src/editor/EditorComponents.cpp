/*
 * Ties component names to the types that implement them, so that layouts can refer to them by
 * string; the dress-up window's own group is left to RegisterSelectCharComponents.
 */
#include "editor/EditorComponents.h"

#include "editor/BuyItemWindowSub.h"
#include "editor/CharSlot.h"
#include "editor/DeckListSlot.h"
#include "editor/DeckListWindow.h"
#include "editor/SelectCharComponents.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterEditorComponents(ComponentRegistry& registry) {
  registry.Register<CharSlot>("CharSlot");
  RegisterSelectCharComponents(registry);
  registry.Register<BuyItemWindowSub>("BuyItemWindowSub");
  registry.Register<DeckListWindow>("DeckListWindow");
  registry.Register<DeckListSlot>("DeckListSlot");
}

}  // namespace cv
