// Sorts the renderers of its subtree as one: they all take the group's sorting order in the panel,
// and their own orders only sort them among themselves.
#pragma once

#include "platform/engine/Component.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

class SortingGroup : public Component {
 public:
  SortingGroup() = default;

  int SortingOrder() const { return m_sortingOrder; }
  void SetSortingOrder(int order) { m_sortingOrder = order; }

  void Bind(LayoutBinder& b) { b.Value("sortingOrder", m_sortingOrder); }

 private:
  int m_sortingOrder = 0;
};

}  // namespace cv
