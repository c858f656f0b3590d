// One saved costume in the saved-costume list: the costume drawn small inside the entry's mask, its
// identifier, and the load and delete buttons.
#pragma once

#include <memory>

#include "data/DeckInfo.h"
#include "platform/engine/Component.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class CharSlot;
class LayoutBinder;
class SortingGroup;
class SpriteMask;
class UILabel;

class DeckListSlot : public Component {
 public:
  // The character's sorting orders rotate over four values from here, so neighbouring entries'
  // masks never clip each other's drawing.
  static constexpr int kFirstSortingOrder = 23;
  static constexpr int kLastSortingStep = 3;

  bool m_isUse = false;
  // Scene-set.
  CharSlot* m_CharSlot = nullptr;
  UILabel* m_IndexLabel = nullptr;
  SortingGroup* m_SortingGroup = nullptr;
  SpriteMask* m_SpriteMask = nullptr;

  std::shared_ptr<DeckInfo> m_DeckInfo;

  // Draws the costume from scratch, clipped to the entry, at the list's next sorting order.
  void SetData(std::shared_ptr<DeckInfo> deck);
  void ClickLoadBtn();
  void ClickDeleteBtn();

  void Bind(LayoutBinder& b);
  static const HandlerTable<DeckListSlot>& Handlers();
};

}  // namespace cv
