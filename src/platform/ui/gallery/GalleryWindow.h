// The widget gallery's window: fills its list from the row template and answers its buttons,
// toggle, slider and input by writing what happened into the status label.
#pragma once

#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class ParticleSystem;
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UIScrollView;
class UISlider;
class UIToggle;

class GalleryWindow : public Component {
 public:
  static constexpr const char* kLayout = "gallery";

  // Registers GalleryWindow in the process-wide registry.
  static void Register();

  void Bind(LayoutBinder& b);
  static const HandlerTable<GalleryWindow>& Handlers();

  void Start() override;

  // Rebuilds the list with this many rows (pooled: rows are made once and reused).
  void FillRows(int count);
  std::size_t RowCount() const;

  void ClickFront();
  void ClickBack();
  void ClickRow();
  void ChangeToggle();
  void ChangeSlider();
  void SubmitName();

  int FrontClicks() const { return m_FrontClicks; }
  int BackClicks() const { return m_BackClicks; }

 private:
  void SetStatus(const std::string& text);

  UILabel* m_StatusLabel = nullptr;
  UIProgressBar* m_Progress = nullptr;
  UISlider* m_Slider = nullptr;
  UIToggle* m_Toggle = nullptr;
  UIInput* m_Input = nullptr;
  UIGrid* m_Grid = nullptr;
  UIScrollView* m_ScrollView = nullptr;
  Node* m_RowTemplate = nullptr;
  ParticleSystem* m_Burst = nullptr;
  int m_RowCount = 12;

  std::vector<Node*> m_Rows;
  int m_FrontClicks = 0;
  int m_BackClicks = 0;
  int m_RowClicks = 0;
};

}  // namespace cv
