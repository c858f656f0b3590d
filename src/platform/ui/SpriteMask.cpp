/*
 * Binds a sprite mask's layout fields, among them the two bounds that Covers tests when
 * customRange is on.
 */
#include "platform/ui/SpriteMask.h"

#include "platform/ui/LayoutBinder.h"

namespace cv {

void SpriteMask::Bind(LayoutBinder& b) {
  b.Value("size", m_size);
  b.Value("sprite", m_spriteName);
  b.Value("customRange", m_customRange);
  b.Value("frontSortingOrder", m_frontSortingOrder);
  b.Value("backSortingOrder", m_backSortingOrder);
}

}  // namespace cv
