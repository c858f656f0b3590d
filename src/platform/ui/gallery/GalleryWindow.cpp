/*
 * Fills a list with pooled rows and reports each widget event in the status label. Bind connects
 * the widget pointers and the row count, Handlers gives the methods by name, and Start puts the
 * window into its first state. The handlers share the click counters and write through SetStatus.
 * Pointers are checked before use, so a widget left unbound turns off only what depends on it.
 */
#include "platform/ui/gallery/GalleryWindow.h"

#include "platform/engine/Format.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/UIGrid.h"
#include "platform/ui/UIInput.h"
#include "platform/ui/UILabel.h"
#include "platform/ui/UIProgressBar.h"
#include "platform/ui/UIScrollView.h"
#include "platform/ui/UISlider.h"
#include "platform/ui/UIToggle.h"

namespace cv {

void GalleryWindow::Register() { ComponentRegistry::Instance().Register<GalleryWindow>("GalleryWindow"); }

void GalleryWindow::Bind(LayoutBinder& b) {
  b.Ref("m_StatusLabel", m_StatusLabel);
  b.Ref("m_Progress", m_Progress);
  b.Ref("m_Slider", m_Slider);
  b.Ref("m_Toggle", m_Toggle);
  b.Ref("m_Input", m_Input);
  b.Ref("m_Grid", m_Grid);
  b.Ref("m_ScrollView", m_ScrollView);
  b.Ref("m_RowTemplate", m_RowTemplate);
  b.Ref("m_Burst", m_Burst);
  b.Value("m_RowCount", m_RowCount);
}

// The table is built on the first call and shared by all instances.
const HandlerTable<GalleryWindow>& GalleryWindow::Handlers() {
  static const HandlerTable<GalleryWindow> kTable{
      {"ClickFront", &GalleryWindow::ClickFront},     {"ClickBack", &GalleryWindow::ClickBack},
      {"ClickRow", &GalleryWindow::ClickRow},         {"ChangeToggle", &GalleryWindow::ChangeToggle},
      {"ChangeSlider", &GalleryWindow::ChangeSlider}, {"SubmitName", &GalleryWindow::SubmitName},
  };
  return kTable;
}

void GalleryWindow::Start() {
  FillRows(m_RowCount);
  // Copies the slider's initial value to the progress bar, which would otherwise wait for the
  // first change.
  ChangeSlider();
}

std::size_t GalleryWindow::RowCount() const {
  std::size_t shown = 0;
  for (const Node* row : m_Rows) {
    // Hidden rows stay in the pool, so m_Rows.size() can be larger than the number shown.
    shown += row->ActiveSelf() ? 1u : 0u;
  }
  return shown;
}

void GalleryWindow::FillRows(int count) {
  if (m_Grid == nullptr || m_RowTemplate == nullptr) {
    return;
  }
  // Hiding everything first takes care of surplus rows: going from 12 rows to 5 leaves rows 5 to
  // 11 hidden for later reuse. A count of zero or less leaves the list empty.
  for (Node* row : m_Rows) {
    row->SetActive(false);
  }
  for (int i = 0; i < count; ++i) {
    // Since i rises by one from 0, it meets the pool's size exactly when one more row is needed;
    // smaller indexes reuse existing rows.
    if (static_cast<std::size_t>(i) == m_Rows.size()) {
      Node* made = Instantiate(*m_RowTemplate, m_Grid->GetNode());
      if (made == nullptr) {
        return;
      }
      made->SetName(Format("Row{0:00}", i));
      m_Rows.push_back(made);
    }
    Node& row = *m_Rows[static_cast<std::size_t>(i)];
    row.SetActive(true);
    if (auto* label = row.GetComponentInChildren<UILabel>()) {
      // Labels count from 1 and alternate languages: i = 0 gives "Row 1", i = 1 gives "줄 2".
      label->SetText(Format(i % 2 == 0 ? "Row {0}" : "줄 {0}", i + 1));
    }
  }
  // The grid is laid out once the set of active rows is final, and only then is the scroll
  // position reset.
  m_Grid->Reposition();
  if (m_ScrollView != nullptr) {
    m_ScrollView->ResetPosition();
  }
}

void GalleryWindow::SetStatus(const std::string& text) {
  if (m_StatusLabel != nullptr) {
    m_StatusLabel->SetText(text);
  }
}

void GalleryWindow::ClickFront() {
  ++m_FrontClicks;
  SetStatus(Format("Front button: {0}", m_FrontClicks));
  if (m_Burst != nullptr) {
    m_Burst->Emit(12);
  }
}

void GalleryWindow::ClickBack() {
  ++m_BackClicks;
  SetStatus(Format("Back button: {0}", m_BackClicks));
}

void GalleryWindow::ClickRow() {
  ++m_RowClicks;
  SetStatus(Format("Rows tapped: {0}", m_RowClicks));
}

void GalleryWindow::ChangeToggle() {
  if (m_Toggle != nullptr) {
    SetStatus(m_Toggle->Value() ? "Sound on" : "Sound off");
  }
}

void GalleryWindow::ChangeSlider() {
  if (m_Slider != nullptr && m_Progress != nullptr) {
    m_Progress->SetValue(m_Slider->Value());
    // The slider's value is shown as a percentage, so 0.25 reads as 25%.
    SetStatus(Format("Volume {0:0}%", m_Slider->Value() * 100.0f));
  }
}

void GalleryWindow::SubmitName() {
  if (m_Input != nullptr) {
    SetStatus(Format("안녕, {0}!", m_Input->Value()));
  }
}

}  // namespace cv
