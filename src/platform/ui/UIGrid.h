// Lays its active children out in cells: the first at the node's origin, then to the right (or
// downwards) up to maxPerLine per line, lines going down (or right). Sorted by name or kept in
// scene order. Reposition runs at Start and whenever it is called.
#pragma once

#include <cstdint>

#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;

enum class UIGridArrangement : std::uint8_t { Horizontal, Vertical };
enum class UIGridSorting : std::uint8_t { None, Alphabetic };

class UIGrid : public Component {
 public:
  UIGrid() = default;

  float CellWidth() const { return m_cellWidth; }
  float CellHeight() const { return m_cellHeight; }
  void SetCellSize(float width, float height) {
    m_cellWidth = width;
    m_cellHeight = height;
  }
  int MaxPerLine() const { return m_maxPerLine; }  // 0: one line
  void SetMaxPerLine(int count) { m_maxPerLine = count; }
  UIGridArrangement Arrangement() const { return m_arrangement; }
  void SetArrangement(UIGridArrangement arrangement) { m_arrangement = arrangement; }
  UIGridSorting Sorting() const { return m_sorting; }
  void SetSorting(UIGridSorting sorting) { m_sorting = sorting; }

  void Reposition();

  void Start() override { Reposition(); }

  void Bind(LayoutBinder& b);

 private:
  float m_cellWidth = 200.0f;
  float m_cellHeight = 200.0f;
  int m_maxPerLine = 0;
  UIGridArrangement m_arrangement = UIGridArrangement::Horizontal;
  UIGridSorting m_sorting = UIGridSorting::None;
};

}  // namespace cv
