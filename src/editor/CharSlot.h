// Draws one costume under its node: one item drawing (content/prefabs/<ResourceFileName>.json) per
// occupied slot, created and destroyed slot by slot so a one-item change redraws one slot. The
// character sits 10 above its panel; particle effects draw at their own order plus
// m_SortingOrderDepth plus 10. Every child of the node belongs to the costume: background pieces of
// the character's layout sit beside it, not below it, and under its lowest layer (room backgrounds
// are drawn at -100).
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "data/DeckInfo.h"
#include "platform/engine/Component.h"

namespace cv {

class LayoutBinder;
class ParticleSystem;
class SpriteRenderer;
class UIPanel;
class UISprite;
struct ItemTable;

class CharSlot : public Component {
 public:
  // Added to the sorting orders of the character's drawings, above its panel.
  static constexpr int kPanelRaise = 10;

  // What is on screen: per slot, the item drawn and the drawing made for it (both or neither).
  std::array<const ItemTable*, kCostumeSlotCount> m_CurSetItemTable{};
  std::array<Node*, kCostumeSlotCount> m_CurSetCostumObj{};
  // The nearest enabled panel above the character; looked up on first use when not set.
  UIPanel* m_ParentPanel = nullptr;
  UISprite* m_BgSprite = nullptr;
  SpriteRenderer* m_BgTexture = nullptr;
  int m_SortingOrderDepth = 0;

  // Draws the costume from scratch: every child of the node goes, then UpdateCharCostume.
  void SetCostume(const DeckInfo& costume);
  // Brings the drawing in line with the costume, touching only the slots that changed. Slots at or
  // beyond the costume's length (and beyond 33) are left as they are. An item the tables do not
  // hold, or whose drawing cannot be loaded, leaves its slot empty.
  void UpdateCharCostume(const DeckInfo& costume);

  void Bind(LayoutBinder& b);

 private:
  struct OffsetRenderer {
    const ParticleSystem* renderer = nullptr;
    std::weak_ptr<char> life;  // its node, so a new renderer at a reused address counts as new
  };

  UIPanel* FindParentPanel() const;
  void ClearSlot(std::size_t slot);
  Node* CreateDrawing(const ItemTable& item);
  void OffsetNewParticles();

  std::vector<OffsetRenderer> m_OffsetParticles;
};

}  // namespace cv
