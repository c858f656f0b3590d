// The dress-up room: the character in the current costume, a strip of category tabs, a strip of
// colour tabs narrowing the category, and the grid of its items. Touching an item wears it (or
// offers it for sale first, SelectCharBuyItem); touching the worn item takes it off. The same
// window serves the four RoomTypes, and shows the job, upload-lock and battle countdowns and a
// clock. The lists are in SelectCharLists.cpp, wearing in SelectCharCostume.cpp, the try counters
// and saving in SelectCharTries.cpp.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ScrollList.h"
#include "core/WindowBase.h"
#include "data/DeckInfo.h"
#include "economy/AdsType.h"
#include "editor/EmptySlot.h"
#include "editor/ItemListSlot.h"
#include "editor/ItemSubTabSlot.h"
#include "editor/ItemTabSlot.h"
#include "editor/RoomType.h"
#include "platform/engine/Routine.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class CharSlot;
class IconAdsTry;
class Random;
class LayoutBinder;
class SelectCharBuyItem;
class UILabel;
struct CategoryTable;
struct ItemTable;
struct SubCategoryTable;

class SelectCharWindow : public WindowBase {
 public:
  // Widget ids.
  static constexpr int kMainPanelId = 700;
  static constexpr int kTabListId = 701;
  static constexpr int kTabGridId = 702;
  static constexpr int kTabTemplateId = 703;
  static constexpr int kItemListId = 710;
  static constexpr int kItemGridId = 711;
  static constexpr int kItemTemplateId = 712;
  static constexpr int kCharSlotId = 713;
  static constexpr int kSaveId = 721;
  static constexpr int kShowAdsId = 727;
  static constexpr int kShowAdsTextId = 125;
  static constexpr int kJobLabelId = 731;
  static constexpr int kHelpId = 732;
  static constexpr int kClockLabelId = 734;
  static constexpr int kColorListId = 741;
  static constexpr int kColorGridId = 742;
  static constexpr int kColorTemplateId = 743;
  static constexpr int kResetId = 760;
  static constexpr int kTalkRootId = 761;
  static constexpr int kTalkId = 762;
  static constexpr int kLeftTabId = 769;
  static constexpr int kRightTabId = 770;
  static constexpr int kHomeId = 771;

  // Category rows the window names: the first tab, and the two backgrounds (Avatar mode only).
  static constexpr int kFirstTabRow = 2;
  static constexpr int kBGTabRow = 28;
  static constexpr int kBGSolidTabRow = 29;

  static constexpr float kIdleTime = 1'000'000'000.0f;
  static constexpr float kColorTabRebuildDelay = 1.5f;
  static constexpr float kTabScrollSeconds = 0.5f;
  static constexpr int kOpenLeftTabPresses = 6;

  // Interstitial chance weights.
  static constexpr int kItemClickAdsWeight = 5;
  static constexpr int kTabArrowAdsWeight = 5;
  static constexpr int kTabArrowAdsWeightCompetition = 10;  // contest and battle rooms
  static constexpr int kHomeAdsWeight = 10;
  static constexpr int kHomeAdsWeightCompetition = 20;

  // Error texts.
  static constexpr int kJobDoneText = 115;
  static constexpr int kDeckFullText = 103;
  static constexpr int kDeckSavedText = 104;

  static constexpr std::string_view kTalkText = "Text";

  CharSlot* m_CharSlot = nullptr;
  // The costume being dressed; lives as long as the window.
  DeckInfo m_CurDeckInfo;
  const CategoryTable* m_pCurCAT = nullptr;
  const SubCategoryTable* m_pCurSCA = nullptr;

  // The category tabs (scrolling horizontally).
  ScrollList<ItemTabSlot> m_SlotList_R;
  // The colour tabs; their timer is the one delayed rebuild.
  ScrollList<ItemSubTabSlot> m_SlotList_Color;
  float m_UpdateInvenLefeTime_Color = kIdleTime;
  // The items (scrolling vertically), after the fixed EmptySlot entry of the layout.
  ScrollList<ItemListSlot> m_SlotList2;

  // Per costume slot, the item entry that carries the check mark.
  std::array<ItemListSlot*, kCostumeSlotCount> m_LastClickItemSlot{};
  ItemListSlot* m_LastClickItemSlot2 = nullptr;  // the entry touched last
  // The purchases, a component beside the window.
  SelectCharBuyItem* m_SelectCharBuyItem = nullptr;

  // Scroll positions (0 to 1) of the category strip, one per arrow step (scene-set).
  std::vector<float> m_fItemTabStep;
  int m_CurItemTabStep = 0;
  RoomType m_RoomType = RoomType::Avatar;
  ItemTabSlot* m_pBGItemTabSlot = nullptr;
  ItemTabSlot* m_pBGSolidItemTabSlot = nullptr;

  // Mode buttons and try badges (scene-set; those of later features stay null until they come).
  Node* m_BattleBtnObj = nullptr;
  Node* m_RegBtnObj = nullptr;
  Node* m_RandomBtnObj = nullptr;
  Node* m_ChatBtnObj = nullptr;
  IconAdsTry* m_RandomAdsTry = nullptr;
  IconAdsTry* m_SaveAdsTry = nullptr;
  IconAdsTry* m_ResetAdsTry = nullptr;

  Node* m_ChangeEffectObj = nullptr;
  Node* m_TalkRoot = nullptr;
  UILabel* m_TalkLabel = nullptr;
  bool m_isShowTalkBox = false;

  // The once-a-second labels and their refresh timers.
  UILabel* m_LeftTimeLabel = nullptr;
  float fUpdateAlbaTime = 0.0f;
  UILabel* m_UploadLockLeftTimeLabel = nullptr;
  float fUpdateUploadTime = 0.0f;
  UILabel* m_BattleLeftTimeLabel = nullptr;
  float fUpdateBattleTime = 0.0f;
  UILabel* m_RealTimeLabel = nullptr;
  float fUpdateRealTime = 0.0f;

  bool m_FirstOpen = true;                // the category tabs are not built yet
  bool m_UpdateColorTabFirstTime = true;  // the one delayed colour-tab rebuild is still due

  // Cosplay pieces that every mode change resets.
  Node* m_CosPlayPanel = nullptr;
  Node* m_CosSuccessEffect = nullptr;
  int m_OldSameCnt = 0;

  void OpenWindow() override;
  void CloseWindow() override;

  void SetRoomType(RoomType roomType);
  // Shows the buttons of the current mode, as the lobby does after entering the room.
  void ShowRoomTypeButtons();

  // Makes the given slots the current costume (-1 takes the category default; slots beyond the
  // given ones keep theirs) and draws it from scratch.
  void SetChar(std::span<const int> costume);
  void SetChar(const DeckInfo& costume) { SetChar(costume.m_CostumeIndex); }
  // Every slot takes its category default; drawn from scratch.
  void ResetCostume();
  std::string GetCurDeckString() const;
  // The local current-costume file: written in Avatar mode, read when entering it.
  void SaveCurCostumeState() const;
  void LoadCurCostumeStateFile();

  void ClickItemTab(const CategoryTable& category);
  void ClickSubItemTab(const SubCategoryTable& subCategory);
  // Wears the item in the selected category's slot (a paired slot brings its partner), takes it off
  // when it is worn, or (not owned, priced or advertised) offers the purchase; null wears the
  // category default.
  void ClickItem(ItemTable* item);
  void UpdateItemList();
  void UpdateAdsTry();
  // The payout of a try counter's advertisement: three more tries, reported to the server.
  void AddAdsTry(AdsType type);
  void HideTalkBox();

  // The three conveniences that spend a free try, or offer an advertisement for three more
  // (SelectCharTries.cpp).
  void ClickRandomCostumeBtn();
  void ClickResetBtn();
  void ClickSaveBtn();
  // The shuffle's comparison: 1 when a's key is smaller, -1 when larger, 0 when equal.
  static int RandSort(const ItemTable& a, const ItemTable& b);
  // A random costume of owned items, built on the current one (slots kept by their category rule).
  std::vector<int> MakeRandomCostume(Random& random) const;
  // Saved costumes allowed: 40, and 10 more per purchase of the capacity offer (shop row 7).
  static int DeckCapacity();
  // Reports the six try counters as they are when the transport is free.
  static Routine REQ_updateadstry();
  // "0": an empty box. "2": the server held part of the report back; its kept counters replace the
  // client's and the badges follow.
  static std::string RES_updateadstry(const std::string& code, const std::string& payload);
  // "savecostume" with the current costume string.
  Routine REQ_savecostume();
  // "1": each record appended to the saved costumes, toast 104. Returns the code.
  static std::string RES_savecostume(const std::string& code, const std::string& payload);

  void ClickItemLeftTab();
  void ClickItemRightTab();
  void ClickHomeBtn();
  void ClickHelpBtn();
  // Offers the lobby's advertisement reward from the dress-up room, within the reward's limits.
  void ClickShowAdsBtn();
  void ClickTalkBtn();

  // The vibration of a touched list entry, when the option is on.
  static void TouchFeedback();
  // The interstitial advertisement offer with a chance weight.
  static void OfferInterstitial(int weight);

  void Update() override;

  void Bind(LayoutBinder& b);
  static const HandlerTable<SelectCharWindow>& Handlers();

 protected:
  void OnInitGUI() override;

 private:
  // The answers, advertisement payouts and message-box action of saving and the try counters.
  // One try of a counter spent: badges redrawn, counters reported.
  void SpendTry(int& counter);
  void UpdateItemTabList_R();
  void UpdateColorTabList();
  void ApplyBGTabAlpha();
  void ShowChangeEffect(const CategoryTable& category);
  // The check mark moves to the entry of the item now worn in the selected slot.
  void MoveCheckMark();
  void ScrollItemTabTo(int step);
  int TabArrowAdsWeight() const;
  void UpdateTimeLabels(float deltaTime, double serverTime);
  std::size_t CurSlot() const;
};

}  // namespace cv
