/*
 * Fills a ComponentRegistry with the UI component types, each under a string equal to its class
 * name.
 */
#include "platform/ui/ComponentRegistry.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/SortingGroup.h"
#include "platform/ui/SpriteMask.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UIButton.h"
#include "platform/ui/UICamera.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UISprite.h"
#include "platform/ui/UITexture.h"
#include "platform/ui/UIToggle.h"
#include "platform/ui/WidgetID.h"

namespace cv {

// The string and the type are paired by hand and the compiler doesn't compare them, so renaming a
// class leaves its registered name as it was. A new component needs its own line here as well as
// its header above; UIProgressBar has no header of its own in that list and comes in through
// another. UIWidget is registered in its own right, beside the widgets derived from it.
void RegisterUIComponents(ComponentRegistry& registry) {
  registry.Register<UIWidget>("UIWidget");
  registry.Register<UIPanel>("UIPanel");
  registry.Register<UILabel>("UILabel");
  registry.Register<UISprite>("UISprite");
  registry.Register<UITexture>("UITexture");
  registry.Register<UIButton>("UIButton");
  registry.Register<UIToggle>("UIToggle");
  registry.Register<UIProgressBar>("UIProgressBar");
  registry.Register<UISlider>("UISlider");
  registry.Register<UIScrollBar>("UIScrollBar");
  registry.Register<UIInput>("UIInput");
  registry.Register<UIGrid>("UIGrid");
  registry.Register<UIScrollView>("UIScrollView");
  registry.Register<SpriteRenderer>("SpriteRenderer");
  registry.Register<SpriteMask>("SpriteMask");
  registry.Register<SortingGroup>("SortingGroup");
  registry.Register<ParticleSystem>("ParticleSystem");
  registry.Register<UIRoot>("UIRoot");
  registry.Register<UICamera>("UICamera");
  registry.Register<WidgetID>("WidgetID");
}

}  // namespace cv
