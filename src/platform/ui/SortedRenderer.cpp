/*
 * Binds the layout fields shared by sorted renderers; a derived class calls BindRenderer from its
 * own Bind and then adds its own fields.
 */
#include "platform/ui/SortedRenderer.h"

#include "platform/ui/LayoutBinder.h"

namespace cv {

void SortedRenderer::BindRenderer(LayoutBinder& b) {
  BindShape(b);
  b.Value("sortingOrder", m_sortingOrder);
  b.Enum("maskInteraction", m_maskInteraction,
         {{"none", SpriteMaskInteraction::None},
          {"visibleInsideMask", SpriteMaskInteraction::VisibleInsideMask},
          {"visibleOutsideMask", SpriteMaskInteraction::VisibleOutsideMask}});
}

}  // namespace cv
