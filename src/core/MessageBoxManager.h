// Modal message boxes, shown one at a time from a queue. A message's kind decides the buttons
// ("Yes" and "No", or only "OK") and what "Yes"/"OK" does; a box may show one item of the item
// table. Later features register the actions of their kinds with SetYesAction and SetNoAction.
#pragma once

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/GameMessageType.h"
#include "core/WindowBase.h"
#include "core/YesNoWindowElement.h"
#include "platform/ui/ComponentRegistry.h"

namespace cv {

class UIButton;
class GameRegistry;
class UILabel;
class UISprite;

class MessageBoxManager : public WindowBase {
 public:
  static constexpr int kRootId = 400;
  static constexpr int kYesId = 401;
  static constexpr int kNoId = 402;
  static constexpr int kOkId = 403;
  static constexpr int kTextId = 405;
  static constexpr int kItemSlotId = 406;
  static constexpr std::string_view kExitGameText = "게임을 종료하시겠습니까? ";
  // The error text that holds the store page opened by UpdateApp.
  static constexpr int kStoreAddressText = 20063;

  using YesAction = std::function<void()>;
  using NoAction = std::function<void()>;

  MessageBoxManager();

  // Queues a message; it shows once the box is free. `itemIndex` is an item id or -1.
  void Add_Message(GameMessageType kind, std::string text, int itemIndex);
  void MsgAddExitGame();
  // true: shows the current message; false: hides the box (0.5 s).
  void ShowMessage(bool show);
  // "Yes" and "OK": the current kind's action, then the hide. "No": the kind's "No" action, if it
  // has one, then the hide.
  void ClickYes();
  void ClickNo();

  // Replaces what "Yes"/"OK" does for a kind. A kind without an action only closes the box.
  void SetYesAction(GameMessageType kind, YesAction action);
  bool HasYesAction(GameMessageType kind) const;
  // Declares that the feature `filledBy` sets the kind's action (checked when the scene is built).
  void ExpectYesAction(GameRegistry& registry, GameMessageType kind, std::string filledBy) const;
  // Replaces what "No" does for a kind; by default it only closes the box.
  void SetNoAction(GameMessageType kind, NoAction action);

  // A box is on screen (from its showing until its hide has ended).
  bool isShow() const { return m_isVisible; }

  // Shows the next queued message when the box is free.
  void Update() override;
  static const HandlerTable<MessageBoxManager>& Handlers();

  std::deque<YesNoWindowElement> m_YesNoWindows;
  YesNoWindowElement m_CurWindowInfo;
  UIButton* m_YesBtn = nullptr;
  UIButton* m_NoBtn = nullptr;
  UIButton* m_OKBtn = nullptr;
  UILabel* m_Exp = nullptr;
  Node* m_ItemSlot = nullptr;
  UISprite* m_ItemIcon = nullptr;  // the item row's "Icon"
  UILabel* m_ItemName = nullptr;   // the item row's "Name"

 protected:
  void OnInitGUI() override;
  // Fills the box for m_CurWindowInfo while it opens.
  void UpdateWindow() override;

 private:
  void ShowItem(int itemIndex);
  static void QuitApplication();
  static void OpenStorePageAndQuit();

  std::array<YesAction, kGameMessageTypeCount> m_YesActions;
  std::array<NoAction, kGameMessageTypeCount> m_NoActions;
  bool m_Answered = false;  // a button was clicked; the box is closing
};

}  // namespace cv
