/*
 * Keeps the item drawings below a node in step with a costume, slot by slot. SetCostume wipes
 * everything and then takes the same path as UpdateCharCostume, which compares each slot with what
 * is already drawn and replaces only the differences. New drawings are raised above the parent
 * panel as they are made, while particle effects are raised in one pass at the end. The item and
 * drawing arrays are the shared record of what is on screen.
 */
#include "editor/CharSlot.h"

#include <algorithm>
#include <string>

#include "core/Main.h"
#include "core/WidgetIDManager.h"
#include "data/GameTableManager.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"
#include "platform/ui/LayoutBinder.h"
#include "platform/ui/LayoutLoader.h"
#include "platform/ui/ParticleSystem.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/UIPanel.h"
#include "platform/ui/UISprite.h"

namespace cv {

void CharSlot::SetCostume(const DeckInfo& costume) {
  WidgetIDManager::ClearSubObj(GetNode());
  // The records must be emptied along with the children; otherwise an unchanged item would be
  // skipped as already drawn and its slot would stay blank.
  m_CurSetItemTable.fill(nullptr);
  m_CurSetCostumObj.fill(nullptr);
  UpdateCharCostume(costume);
}

void CharSlot::UpdateCharCostume(const DeckInfo& costume) {
  if (m_ParentPanel == nullptr) {
    m_ParentPanel = FindParentPanel();
  }
  // Checked: a CharSlot also draws without a game scene (prefab tests and benchmarks set the entries).
  const GameTableManager* tables = Main::m_GameTableManager;
  if (tables == nullptr) {
    Log::Error(Format("CharSlot {0}: no game tables in the registry; the costume is not drawn", GetNode().Path()));
    return;
  }
  // The smaller length bounds the loop, because the slot indexes both the costume and the
  // fixed-size arrays.
  const std::size_t slots = std::min(costume.m_CostumeIndex.size(), kCostumeSlotCount);
  for (std::size_t slot = 0; slot < slots; ++slot) {
    const int value = costume.m_CostumeIndex[slot];
    if (value == kEmptySlot) {
      ClearSlot(slot);
      continue;
    }
    // Only a successful drawing is recorded, so a slot whose item failed to load does not match
    // here and is tried again on each update.
    if (m_CurSetItemTable[slot] != nullptr && m_CurSetItemTable[slot]->index == value) {
      continue;
    }
    // The old drawing goes before the lookup, so it does not linger when the new item cannot be
    // drawn.
    ClearSlot(slot);
    const ItemTable* item = tables->Find_ITM_Table(value);
    Node* drawing = item != nullptr ? CreateDrawing(*item) : nullptr;
    if (drawing != nullptr) {
      m_CurSetItemTable[slot] = item;
      m_CurSetCostumObj[slot] = drawing;
    }
  }
  // Runs after the loop, when the new drawings are attached and their particle effects can be
  // found below the node.
  OffsetNewParticles();
}

UIPanel* CharSlot::FindParentPanel() const {
  // The search begins at the character's own node and passes over disabled panels.
  for (const Node* node = &GetNode(); node != nullptr; node = node->Parent()) {
    UIPanel* panel = node->GetComponent<UIPanel>();
    if (panel != nullptr && panel->IsEnabled()) {
      return panel;
    }
  }
  return nullptr;
}

void CharSlot::ClearSlot(std::size_t slot) {
  m_CurSetItemTable[slot] = nullptr;
  if (Node* drawing = std::exchange(m_CurSetCostumObj[slot], nullptr)) {
    drawing->Destroy();
  }
}

Node* CharSlot::CreateDrawing(const ItemTable& item) {
  LayoutLoader* loader = Main::m_LayoutLoader;  // checked for the same reason as the tables
  if (loader == nullptr) {
    Log::Error(
        Format("CharSlot {0}: no layout loader in the registry; item {1} is not drawn", GetNode().Path(), item.index));
    return nullptr;
  }
  LayoutResult made = loader->Load(item.ResourceFileName);
  if (!made.Ok()) {
    Log::Warn(Format("CharSlot {0}: item {1} has no drawing \"{2}\"; its slot stays empty: {3}", GetNode().Path(),
                     item.index, item.ResourceFileName, made.ErrorText()));
    return nullptr;
  }
  Node& drawing = *made.node;
  // The drawing's own root placement is discarded so that all pieces share the character's origin.
  drawing.localPosition = {};
  drawing.localRotation = 0.0f;
  drawing.localScale = {1.0f, 1.0f, 1.0f};
  if (m_ParentPanel != nullptr) {
    // A panel depth of 5 gives a raise of 15, so a sprite of order 2 draws at 17; the pieces keep
    // their order among themselves.
    const int raise = m_ParentPanel->Depth() + kPanelRaise;
    for (SpriteRenderer* sprite : drawing.GetComponentsInChildren<SpriteRenderer>(true)) {
      sprite->SetSortingOrder(sprite->SortingOrder() + raise);
    }
  }
  return &GetNode().AddChild(std::move(made.node));
}

void CharSlot::OffsetNewParticles() {
  // Expired entries have to go before the address comparison below, or a new effect at a reused
  // address would pass for a known one.
  std::erase_if(m_OffsetParticles, [](const OffsetRenderer& met) { return met.life.expired(); });
  for (ParticleSystem* particles : GetNode().GetComponentsInChildren<ParticleSystem>(true)) {
    const bool met = std::any_of(m_OffsetParticles.begin(), m_OffsetParticles.end(),
                                 [particles](const OffsetRenderer& known) { return known.renderer == particles; });
    if (!met) {
      // The offset is added to the current order, so it may be applied only once per effect: order
      // 3 with a depth of 20 becomes 33, and a second pass would make it 63. A later change of
      // m_SortingOrderDepth does not reach effects already listed.
      particles->SetSortingOrder(particles->SortingOrder() + m_SortingOrderDepth + kPanelRaise);
      m_OffsetParticles.push_back({particles, particles->GetNode().LifeToken()});
    }
  }
}

void CharSlot::Bind(LayoutBinder& b) {
  b.Ref("m_ParentPanel", m_ParentPanel);
  b.Ref("m_BgSprite", m_BgSprite);
  b.Ref("m_BgTexture", m_BgTexture);
  b.Value("m_SortingOrderDepth", m_SortingOrderDepth);
}

}  // namespace cv
