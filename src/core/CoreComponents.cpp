/*
 * Fills the given registry with the core's component classes, each under a string key, so that
 * code holding only a type name can reach the class. It keeps no state of its own.
 */
#include "core/CoreComponents.h"

#include "core/EffectPack.h"
#include "core/EffectSound.h"
#include "core/EyeClose.h"
#include "core/LoadingWindow.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/PanelActionManager.h"
#include "core/PauseWindow.h"
#include "core/RewardText.h"
#include "core/RewardText2.h"
#include "core/Spinner.h"
#include "core/Stage.h"
#include "core/TutorialWindow.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

// The keys are plain strings, separate from the class names: renaming a class leaves its key as it
// was, and layouts that use the key depend on it. A new component needs its header above and a
// line here.
void RegisterCoreComponents(ComponentRegistry& registry) {
  registry.Register<LoadingWindow>("LoadingWindow");
  registry.Register<PanelActionManager>("PanelActionManager");
  registry.Register<Main>("Main");
  registry.Register<Stage>("Stage");
  registry.Register<MessageBoxManager>("MessageBoxManager");
  registry.Register<MessageTextManager>("MessageTextManager");
  registry.Register<RewardText>("RewardText");
  registry.Register<RewardText2>("RewardText2");
  registry.Register<PauseWindow>("PauseWindow");
  registry.Register<TutorialWindow>("TutorialWindow");
  registry.Register<EffectPack>("EffectPack");
  registry.Register<EffectSound>("EffectSound");
  registry.Register<EyeClose>("EyeClose");
  registry.Register<Spinner>("Spinner");
}

}  // namespace cv
