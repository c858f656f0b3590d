// The dress-up window's three conveniences (random costume, reset, save), each paid with a free try
// or, when the tries are gone, offered for an advertisement that grants three more; the counters go
// to the server after every change. Also the "savecostume" exchange.
#include <algorithm>
#include <memory>
#include <vector>

#include "core/BilingualText.h"
#include "core/DayMissionCounter.h"
#include "core/ErrorList.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "economy/RewardAds.h"
#include "editor/Costume.h"
#include "editor/SelectCharWindow.h"
#include "net/AnswerPayload.h"
#include "net/AnswerResult.h"
#include "net/PHPServerLayer.h"
#include "platform/base/Log.h"
#include "platform/engine/Random.h"
#include "platform/engine/Scene.h"
#include "protocol/Commands.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"

namespace cv {
namespace {

constexpr int kSortKeyEnd = 10'000;
constexpr int kChanceEnd = 100;
// The m_RandomRandomShow value that leaves a slot as it is now worn.
constexpr int kKeepCurrent = -1;

constexpr int kBaseDeckCapacity = 40;
constexpr int kDeckCapacityPerPurchase = 10;
constexpr std::size_t kDeckCapacityShopRow = 7;

void Toast(std::string text) { Main::m_MessageTextManager->AddMessage(std::move(text)); }

// With tries gone: a rewarded advertisement for more, when one is ready (else the "not ready" toast).
void OfferAdsTry(AdsType type) {
  if (Main::m_RewardAds->ShowAdsAble()) {
    Main::m_RewardAds->ShowRewardAds(type);
  }
}

// Sends the counters' present values rather than what changed, so a later report includes the
// effect of earlier ones.
RequestDictionary AdsTryRequest() {
  const UserData& user = *Main::m_UserData;
  return protocol::MakeRequest<protocol::UpdateAdsTry>({
      {"UserID", user.m_ID},
      {"RandomLeftCnt", std::to_string(user.m_RandomLeftCnt)},
      {"SaveLeftCnt", std::to_string(user.m_SaveLeftCnt)},
      {"ResetLeftCnt", std::to_string(user.m_ResetLeftCnt)},
      {"RandomAdsShowCnt", std::to_string(user.m_RandomAdsShowCnt)},
      {"SaveAdsShowCnt", std::to_string(user.m_SaveAdsShowCnt)},
      {"ResetAdsShowCnt", std::to_string(user.m_ResetAdsShowCnt)},
  });
}

}  // namespace

// The counters change before the other two calls, which both read them from UserData.
void SelectCharWindow::AddAdsTry(AdsType type) {
  RewardAds::AddAdsTry(*Main::m_UserData, type);
  UpdateAdsTry();
  StartRoutine(REQ_updateadstry());
}

// The counter is a reference into UserData, so the badges and the report see the lowered value.
// Callers check that it is above 0 first; nothing here stops it from going negative.
void SelectCharWindow::SpendTry(int& counter) {
  --counter;
  UpdateAdsTry();
  StartRoutine(REQ_updateadstry());
}

int SelectCharWindow::RandSort(const ItemTable& a, const ItemTable& b) {
  return a.m_SortRand < b.m_SortRand ? 1 : a.m_SortRand > b.m_SortRand ? -1 : 0;
}

// Shuffles the owned items by giving each a random key and sorting on it, then takes the first
// item of each category as that slot's random pick. Nothing is worn here; the caller passes the
// result to SetChar.
std::vector<int> SelectCharWindow::MakeRandomCostume(Random& random) const {
  GameTableManager& tables = *Main::m_GameTableManager;
  std::vector<const ItemTable*> pool;
  for (const auto& item : tables.m_ITM) {
    if (item != nullptr && item->m_isBuy >= 1) {
      // The key is stored in the shared item table row, even though this method is const for the
      // window.
      item->m_SortRand = random.Range(0, kSortKeyEnd);
      pool.push_back(item.get());
    }
  }
  // A negative RandSort means a has the larger key, so larger keys come first. Equal keys never
  // compare as less either way, which std::sort requires.
  std::sort(pool.begin(), pool.end(), [](const ItemTable* a, const ItemTable* b) { return RandSort(*a, *b) < 0; });

  std::vector<int> costume(kCostumeSlotCount, kEmptySlot);
  // The slot number serves both as the row in m_CAT and as the Category value of the items that
  // fit it. Slots beyond the table stay at kEmptySlot.
  for (std::size_t slot = 0; slot < kCostumeSlotCount && slot < tables.m_CAT.size(); ++slot) {
    const int show = tables.m_CAT[slot] != nullptr ? tables.m_CAT[slot]->m_RandomRandomShow : 0;
    if (show == kKeepCurrent) {
      costume[slot] = slot < m_CurDeckInfo.m_CostumeIndex.size() ? m_CurDeckInfo.m_CostumeIndex[slot] : kEmptySlot;
      continue;
    }
    // A value from 1 up is the slot's chance: with 30, a draw of 31 or more leaves it empty and 30
    // or less fills it. With 0 no draw is made and the slot is always filled if an owned item
    // fits.
    if (show >= 1 && random.Range(0, kChanceEnd) > show) {
      continue;
    }
    const auto first = std::find_if(pool.begin(), pool.end(),
                                    [slot](const ItemTable* item) { return item->Category == static_cast<int>(slot); });
    costume[slot] = first != pool.end() ? (*first)->index : kEmptySlot;
  }
  // Runs last so that a partner follows its source's final item, replacing whatever the partner
  // slot drew or kept for itself.
  for (const auto& [source, partner] : kPairedSlots) {
    costume[partner] = PartnerItem(tables, costume[source]);
  }
  return costume;
}

void SelectCharWindow::ClickRandomCostumeBtn() {
  UserData& user = *Main::m_UserData;
  // Checked before the tries, so being offline costs no try and brings no advertisement offer.
  if (!Main::m_GameServices->device.IsNetworkReachable()) {
    Toast(std::string(kUnreachableText.For(user.m_SelectedLanguageIndex)));
    return;
  }
  if (user.m_RandomLeftCnt <= 0) {
    OfferAdsTry(AdsType::RandomAdsTry);
    return;
  }
  SetChar(MakeRandomCostume(GetScene()->GetRandom()));
  SpendTry(user.m_RandomLeftCnt);
}

void SelectCharWindow::ClickResetBtn() {
  UserData& user = *Main::m_UserData;
  // When the tries are gone this press only offers the advertisement; the costume is reset on a
  // later press, once tries have been granted.
  if (user.m_ResetLeftCnt <= 0) {
    OfferAdsTry(AdsType::ResetAdsTry);
    return;
  }
  ResetCostume();
  SpendTry(user.m_ResetLeftCnt);
}

int SelectCharWindow::DeckCapacity() {
  const GameTableManager& tables = *Main::m_GameTableManager;
  // A table that is too short or has a null row counts as no purchases and leaves the base of 40.
  // Three purchases give 40 + 10 * 3 = 70.
  const int bought = tables.m_SHT.size() > kDeckCapacityShopRow && tables.m_SHT[kDeckCapacityShopRow] != nullptr
                         ? tables.m_SHT[kDeckCapacityShopRow]->m_BuyCnt
                         : 0;
  return kBaseDeckCapacity + kDeckCapacityPerPurchase * bought;
}

void SelectCharWindow::ClickSaveBtn() {
  UserData& user = *Main::m_UserData;
  if (user.m_SaveLeftCnt <= 0) {
    OfferAdsTry(AdsType::SaveAdsTry);
    return;
  }
  // With a capacity of 40, the 40th costume can be saved and the next is refused. The check comes
  // before SpendTry, so a full list costs no try. m_DeckList grows only when the answer arrives,
  // so a save still on its way is not counted here.
  if (static_cast<int>(user.m_DeckList.size()) >= DeckCapacity()) {
    Toast(ErrorList::GetErrorText(kDeckFullText));
    return;
  }
  StartRoutine(REQ_savecostume());
  SpendTry(user.m_SaveLeftCnt);
}

Routine SelectCharWindow::REQ_updateadstry() { co_await Main::m_PHPServerLayer->SendRequest(&AdsTryRequest); }

std::string SelectCharWindow::RES_updateadstry(const std::string& code, const std::string& payload) {
  AcceptAnswer(code);
  // "2": the server held back part of the report (it counts only the tries it granted); its kept
  // counters are the truth. "1" kept everything as reported, so there is nothing to correct.
  if (code != "2") {
    return code;
  }
  const std::vector<AnswerRecord> records = SplitPayload(payload);
  if (records.empty()) {
    return code;
  }
  const protocol::RecordView<protocol::UpdateAdsTry::Record> record(records.front());
  UserData& user = *Main::m_UserData;
  // All six values are read into this array before any is stored. If the fifth does not parse, the
  // first four are dropped too, and the client's counters never become a mix of both sides.
  int kept[6] = {};
  const bool read = record.IsComplete() && ParseAnswerInt(record["RandomLeftCnt"], kept[0]) &&
                    ParseAnswerInt(record["SaveLeftCnt"], kept[1]) && ParseAnswerInt(record["ResetLeftCnt"], kept[2]) &&
                    ParseAnswerInt(record["RandomAdsShowCnt"], kept[3]) &&
                    ParseAnswerInt(record["SaveAdsShowCnt"], kept[4]) &&
                    ParseAnswerInt(record["ResetAdsShowCnt"], kept[5]);
  if (!read) {
    Log::Warn("updateadstry answer: the kept counters do not read; the client's stay");
    return code;
  }
  user.m_RandomLeftCnt = kept[0];
  user.m_SaveLeftCnt = kept[1];
  user.m_ResetLeftCnt = kept[2];
  user.m_RandomAdsShowCnt = kept[3];
  user.m_SaveAdsShowCnt = kept[4];
  user.m_ResetAdsShowCnt = kept[5];
  // The method is static, so it reaches the window through Main to redraw the badges.
  Main::m_SelectCharWindow->UpdateAdsTry();
  return code;
}

// The builder holds a pointer to this window while the request waits, so the window has to outlive
// that wait.
Routine SelectCharWindow::REQ_savecostume() {
  // The costume as it is when the request is built, after any change made while waiting.
  RequestBuilder build = [this] {
    return protocol::MakeRequest<protocol::SaveCostume>(
        {{"UserID", Main::m_UserData->m_ID}, {"CostumeIndex", GetCurDeckString()}});
  };
  co_await Main::m_PHPServerLayer->SendRequest(std::move(build));
}

// Each record stands alone: with three records of which one is unreadable, two costumes are added,
// each with its own toast and mission count.
std::string SelectCharWindow::RES_savecostume(const std::string& code, const std::string& payload) {
  if (!AcceptAnswer(code)) {
    return code;
  }
  for (const AnswerRecord& fields : SplitPayload(payload)) {
    const protocol::RecordView<protocol::SaveCostume::Record> record(fields);
    auto deck = std::make_shared<DeckInfo>();
    // The id is parsed straight into the new deck, which joins the list only after this test, so a
    // failed record leaves no half-filled deck behind.
    if (!record.IsComplete() || !ParseAnswerInt(record["Id"], deck->m_id)) {
      Log::Warn("savecostume answer: a record without an id and a costume string; skipped");
      continue;
    }
    UserData::DotSplit(deck->m_CostumeIndex, record["CostumeIndex"]);
    Main::m_UserData->m_DeckList.push_back(std::move(deck));
    Toast(ErrorList::GetErrorText(kDeckSavedText));
    AddMissionCnt(kMissionCostumeSaved, 1);
  }
  return code;
}

}  // namespace cv
