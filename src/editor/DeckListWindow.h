// The saved costumes: every costume the server keeps for the player, each drawn as a small character
// with its identifier, to put on again (entering the dress-up room in Avatar mode) or to delete.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/Hook.h"
#include "core/ScrollList.h"
#include "core/WindowBase.h"
#include "data/DeckInfo.h"
#include "editor/DeckListSlot.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class LayoutBinder;
class UILabel;

class DeckListWindow : public WindowBase {
 public:
  static constexpr int kMainPanelId = 1300;
  static constexpr int kCountLabelId = 1301;
  static constexpr int kCloseId = 1302;
  static constexpr int kListId = 1306;
  static constexpr int kGridId = 1307;
  static constexpr int kTemplateId = 1399;

  static constexpr int kCountText = 113;
  static constexpr float kLoadingStepTime = 0.35f;
  static constexpr int kCloseAdsWeight = 10;

  UILabel* m_DeckCntLabel = nullptr;
  ScrollList<DeckListSlot> m_SlotList;
  std::shared_ptr<DeckInfo> m_LoadDeckInfo;
  int m_DeleteDeckID = 0;
  int m_SortingCnt = 0;
  // Scene-set: the two rows kept after the last entry.
  Node* m_Spacer1 = nullptr;
  Node* m_Spacer2 = nullptr;

  // The lobby's avatar entry, filled by the lobby: the dress-up room in Avatar mode with the costume
  // it holds. Loading a costume runs it.
  Hook<void()> m_EnterAvatarRoom;

  // Loading overlay, the list, its refresh timer; the currency panel hides.
  void OpenWindow() override;
  // Loading overlay, the interstitial chance; the currency panel shows again.
  void CloseWindow() override;
  // The count label and one entry per saved costume, in list order, before the spacer rows.
  void UpdateDeckList();
  // m_LoadDeckInfo becomes the dress-up window's costume; the window closes.
  void LoadDeck();
  void EnterAvatarRoom() const;
  // Starts "deletecostume" for m_DeleteDeckID; the list changes only with the answer.
  void DeleteDeck();

  static Routine REQ_deletecostume(int id);
  // "1": the first saved costume with each record's identifier removed, the list rebuilt. Returns
  // the code.
  std::string RES_deletecostume(const std::string& code, const std::string& payload);

  void Update() override;

  void Bind(LayoutBinder& b);
  static const HandlerTable<DeckListWindow>& Handlers();

 protected:
  void OnInitGUI() override;
  void UpdateWindow() override;
};

}  // namespace cv
