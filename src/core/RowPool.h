// A window's pool of list rows: rows made from a hidden template under the list's grid, marked in
// use or free, reused after ClearList instead of being created again. A row component has a public
// `bool m_isUse`.
#pragma once

#include <vector>

#include "platform/engine/Node.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIPanel.h"

namespace cv {

template <class Row>
class RowPool {
 public:
  void Setup(const Node* rowTemplate, UIGrid* grid) {
    m_template = rowTemplate;
    m_grid = grid;
  }

  // Every row in use is marked free and hidden.
  void ClearList() {
    for (Row* row : m_rows) {
      if (row->m_isUse) {
        row->m_isUse = false;
        row->GetNode().SetActive(false);
      }
    }
  }

  // The first free row, marked in use and shown; a new one from the template when all are in use
  // (nullptr, logged by Instantiate, when the template is missing or broken).
  Row* GetEmptySlot() {
    for (Row* row : m_rows) {
      if (!row->m_isUse) {
        row->m_isUse = true;
        row->GetNode().SetActive(true);
        return row;
      }
    }
    if (m_template == nullptr || m_grid == nullptr) {
      return nullptr;
    }
    Node* made = Instantiate(*m_template, m_grid->GetNode());
    Row* row = made != nullptr ? made->GetComponent<Row>() : nullptr;
    if (row == nullptr) {
      return nullptr;
    }
    // The row draws inside the list's own panel.
    if (auto* panel = made->GetComponent<UIPanel>()) {
      panel->SetEnabled(false);
    }
    row->m_isUse = true;
    made->SetActive(true);
    m_rows.push_back(row);
    return row;
  }

  // Lays the rows in use out again.
  void Reposition() {
    if (m_grid != nullptr) {
      m_grid->Reposition();
    }
  }

  const std::vector<Row*>& Rows() const { return m_rows; }
  UIGrid* Grid() const { return m_grid; }

 private:
  const Node* m_template = nullptr;
  UIGrid* m_grid = nullptr;
  std::vector<Row*> m_rows;
};

}  // namespace cv
