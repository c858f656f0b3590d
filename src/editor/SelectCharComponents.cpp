/*
 * Gives the engine what it needs to build the dress-up room from data. One function pairs each
 * component name a layout may use with its class; the other pairs each window's layout with the
 * Main member that holds the window.
 */
#include "editor/SelectCharComponents.h"

#include "editor/BuyItemWindowSub.h"
#include "editor/DeckListWindow.h"
#include "editor/EmptySlot.h"
#include "editor/ItemListSlot.h"
#include "editor/ItemSubTabSlot.h"
#include "editor/ItemTabSlot.h"
#include "editor/SelectCharBuyItem.h"
#include "editor/SelectCharWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

void RegisterSelectCharComponents(ComponentRegistry& registry) {
  registry.Register<SelectCharWindow>("SelectCharWindow");
  registry.Register<SelectCharBuyItem>("SelectCharBuyItem");
  registry.Register<ItemTabSlot>("ItemTabSlot");
  registry.Register<ItemSubTabSlot>("ItemSubTabSlot");
  registry.Register<ItemListSlot>("ItemListSlot");
  registry.Register<EmptySlot>("EmptySlot");
}

// BuyItemWindowSub and DeckListWindow are listed here as windows but are not among the names
// registered above.
std::vector<GameSceneWindow> SelectCharSceneWindows() {
  return {WindowLayout("SelectCharWindow", &Main::temp_SelectCharWindow),
          WindowLayout("BuyItemWindowSub", &Main::temp_BuyItemWindowSub),
          WindowLayout("DeckListWindow", &Main::temp_DeckListWindow)};
}

}  // namespace cv
