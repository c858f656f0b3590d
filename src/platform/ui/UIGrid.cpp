/*
 * Places the node's active children by rewriting the x and y of their local positions, leaving z
 * alone. Nothing here watches for changes, so after adding, hiding or renaming children, or
 * changing a setting, Reposition has to be called again.
 */
#include "platform/ui/UIGrid.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/LayoutBinder.h"

namespace cv {

void UIGrid::Reposition() {
  std::vector<Node*> cells;
  for (const auto& child : GetNode().Children()) {
    if (child->ActiveSelf() && !child->IsDestroyPending()) {
      cells.push_back(child.get());
    }
  }
  if (m_sorting == UIGridSorting::Alphabetic) {
    // A stable sort keeps children with equal names in scene order.
    std::stable_sort(cells.begin(), cells.end(), [](const Node* a, const Node* b) { return a->Name() < b->Name(); });
  }
  // Without a limit the line is longer than the cell count, so the line index stays 0.
  const std::size_t perLine = m_maxPerLine > 0 ? static_cast<std::size_t>(m_maxPerLine) : cells.size() + 1;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const auto along = static_cast<float>(i % perLine);
    const auto line = static_cast<float>(i / perLine);
    Vec3& p = cells[i]->localPosition;
    if (m_arrangement == UIGridArrangement::Horizontal) {
      p.x = along * m_cellWidth;
      p.y = -line * m_cellHeight;
    } else {
      p.x = line * m_cellWidth;
      p.y = -along * m_cellHeight;
    }
  }
}

void UIGrid::Bind(LayoutBinder& b) {
  b.Value("cellWidth", m_cellWidth);
  b.Value("cellHeight", m_cellHeight);
  b.Value("maxPerLine", m_maxPerLine);
  b.Enum("arrangement", m_arrangement,
         {{"horizontal", UIGridArrangement::Horizontal}, {"vertical", UIGridArrangement::Vertical}});
  b.Enum("sorting", m_sorting, {{"none", UIGridSorting::None}, {"alphabetic", UIGridSorting::Alphabetic}});
}

}  // namespace cv
