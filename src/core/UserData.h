// The signed-in player's state as the server last sent it: identity and login keys, jewels, timers,
// daily counters, saved costumes and the interface language. The server is the authority; this
// only mirrors it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DeckInfo.h"
#include "platform/device/Device.h"
#include "platform/engine/Component.h"

namespace cv {

class GameTableManager;

class UserData : public Component {
 public:
  // Writes a text into a label of some window.
  using LabelSink = std::function<void(const std::string&)>;

  // The interface language follows the system language: 0 Korean, 1 any other.
  explicit UserData(SystemLanguage systemLanguage);
  static int LanguageIndexFor(SystemLanguage systemLanguage);

  // Windows that show the jewel total or the nickname (the currency panel, the town store) register
  // a sink for each such label once, in their InitGUI; SetJewel and SetNickName then write every
  // registered label. Labels keep their scene text until the first write. Sinks live as long as
  // this object, like the windows that register them.
  void AddJewelLabel(LabelSink sink) { m_JewelLabels.push_back(std::move(sink)); }
  void AddNickNameLabel(LabelSink sink) { m_NickNameLabels.push_back(std::move(sink)); }

  // The jewel total is the server's: SetJewel stores what an answer says. The labels show it, with
  // thousands separators ("1,234,567"), less the jewels still flying towards the currency panel, so
  // they rise as a gain's shares land and never show more than the server holds; a new total
  // re-targets them at once.
  void SetJewel(std::int64_t value);
  // A flying jewel carrying `share` of a gain the server has credited has left, or has landed.
  void HoldBackJewel(std::int64_t share);
  void LandJewel(std::int64_t share);
  // What the jewel labels show.
  std::int64_t ShownJewel() const;
  void SetNickName(std::string_view name);

  // State strings: one decimal per table row position, filling a run-time column (item ownership,
  // shop buy counts, job counts). An empty text changes nothing; pieces beyond the table are
  // ignored. A position whose piece is missing or not a number, or whose table row is empty, keeps
  // its value, and a warning names the state string, the position and the piece.
  void LoadBuyItemStateString(GameTableManager& tables, std::string_view text) const;
  void LoadShopItemBuyStateString(GameTableManager& tables, std::string_view text) const;
  void LoadAlbaCntStateString(GameTableManager& tables, std::string_view text) const;

  // A comma list into `dest` (replaced): "" gives no elements; a piece that is not a decimal 32-bit
  // integer (empty, a sign alone, letters) gives -1.
  static void DotSplit(std::vector<int>& dest, std::string_view source);

  bool m_isLoginEnd = false;
  std::string m_NickName;
  std::string m_ID;
  int m_RecomCode = 0;
  std::string m_SecurityCode;
  int iLoginKey = -1;
  std::int64_t m_HaveJewel = 0;
  std::int64_t m_Point = 0;
  std::int64_t m_AlbaEndTime = 0;
  int m_AlbaIndex = 0;
  int m_TodayAlbaCnt = 0;
  std::string m_GoogleID;
  std::string m_GoogleUserNickName;
  std::vector<std::shared_ptr<DeckInfo>> m_DeckList;
  int m_SelectedLanguageIndex = 1;
  int m_ContestRewardIndex = 0;
  std::int64_t m_UploadLockEndTime = 0;
  std::int64_t m_VoteLockEndTime = 0;
  std::int64_t m_BattleEndTime = 0;
  std::int64_t m_EvaluationEndTime = 0;
  int m_BirthYear = 0;
  int m_BirthMonth = 0;
  int m_RandomLeftCnt = 0;
  int m_SaveLeftCnt = 0;
  int m_ResetLeftCnt = 0;
  int m_RandomAdsShowCnt = 0;
  int m_SaveAdsShowCnt = 0;
  int m_ResetAdsShowCnt = 0;
  int m_TodayVoteCnt = 0;
  int m_TodayBattleCnt = 0;
  int m_TodayContestUploadCnt = 0;
  int m_TodayEvaluationCnt = 0;
  int m_CurDay = 0;
  int m_DayRewardResetDay = 0;
  int m_Google5Star = 0;
  int m_NameChangeTicketCnt = 0;
  int m_LobbyShowAdsCnt = 0;
  int m_TodayLobbyShowAdsCnt = 0;
  int m_ProfileImgIndex = 0;

 private:
  void WriteJewelLabels() const;

  std::int64_t m_FlyingJewel = 0;  // shares of the total not yet landed
  std::vector<LabelSink> m_JewelLabels;
  std::vector<LabelSink> m_NickNameLabels;
};

}  // namespace cv
