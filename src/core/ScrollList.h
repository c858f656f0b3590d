// A window's scrolled list: the scroll view, grid and row template found by widget id, the pool of
// rows on them, and the refresh that shows the list's start again 0.1 s after it was rebuilt.
#pragma once

#include <vector>

#include "core/OptionalWidgets.h"
#include "core/RowPool.h"
#include "core/WidgetIDManager.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIScrollBar.h"
#include "platform/ui/UIScrollView.h"

namespace cv {

template <class Row>
class ScrollList {
 public:
  static constexpr float kIdleTime = 1'000'000'000.0f;
  static constexpr float kRefreshDelay = 0.1f;

  // Looks the widgets up once (InitGUI) and hides the template.
  void Find(int viewId, int gridId, int templateId) {
    m_view = WidgetIDManager::FindInID<UIScrollView>(viewId);
    Node* rowTemplate = WidgetIDManager::FindNodeInID(templateId);
    SetShown(rowTemplate, false);
    m_pool.Setup(rowTemplate, WidgetIDManager::FindInID<UIGrid>(gridId));
  }

  void ClearList() { m_pool.ClearList(); }
  Row* GetEmptySlot() { return m_pool.GetEmptySlot(); }

  // Lays the rows out again.
  void Reposition() { m_pool.Reposition(); }
  // After a rebuild: laid out again, and shown from its start 0.1 s later.
  void Rebuilt() {
    Reposition();
    StartRefresh();
  }
  void StartRefresh() { m_UpdateInvenLefeTime = kRefreshDelay; }

  // Each frame: once the refresh is due, the list scrolls back to its start, its scroll bar at 0.
  void Update(float deltaTime) {
    m_UpdateInvenLefeTime -= deltaTime;
    if (m_UpdateInvenLefeTime >= 0.0f) {
      return;
    }
    m_UpdateInvenLefeTime = kIdleTime;
    if (m_view == nullptr) {
      return;
    }
    m_view->ResetPosition();
    if (UIScrollBar* bar = m_view->ScrollBar()) {
      bar->SetValue(0.0f);
    }
  }

  const std::vector<Row*>& Rows() const { return m_pool.Rows(); }
  UIGrid* Grid() const { return m_pool.Grid(); }
  UIScrollView* View() const { return m_view; }

 private:
  UIScrollView* m_view = nullptr;
  // Seconds until the refresh; idle at 1,000,000,000.
  float m_UpdateInvenLefeTime = kIdleTime;
  RowPool<Row> m_pool;
};

}  // namespace cv
