/*
 * Mirrors server answers into the player's data and pushes jewel and nickname changes to the
 * labels registered for them. The jewel setters all end in WriteJewelLabels, which shows the total
 * less the shares still in flight. The state-string loaders write into the game tables rather than
 * into this object, and share one routine that differs only in the rows and column it fills.
 */
#include "core/UserData.h"

#include <algorithm>
#include <system_error>

#include "core/CommaList.h"
#include "data/GameTableManager.h"
#include "data/TableRowReader.h"
#include "data/TableText.h"
#include "platform/base/Log.h"
#include "platform/engine/Format.h"

namespace cv {
namespace {

// A bad state string from the server could name every row; the log gets the first few.
constexpr std::size_t kMaxStateStringWarnings = 10;

// Pairs piece n of the text with row n and stores it in the given column. Bad pieces are skipped
// one by one, so one error does not shift or stop the rows after it.
template <class Record>
void LoadStateString(std::string_view stateString, TableRows<Record>& rows, int Record::*column,
                     std::string_view text) {
  if (text.empty()) {
    return;
  }
  std::size_t problems = 0;
  const auto warn = [&](std::size_t position, const std::string& problem) {
    // Counts every problem but logs only the first ten: 13 problems give ten warnings and a
    // closing line saying 3 more.
    if (++problems <= kMaxStateStringWarnings) {
      Log::Warn(std::string(stateString) + ", position " + std::to_string(position) + ": " + problem);
    }
  };
  const std::vector<std::string_view> pieces = SplitCommaList(text);
  for (std::size_t position = 0; position < rows.size(); ++position) {
    // With 3 pieces for 5 rows, position 3 gives a single warning and rows 3 and 4 keep their
    // values.
    if (position >= pieces.size()) {
      warn(position, "no piece (the string has " + std::to_string(pieces.size()) + " pieces for " +
                         std::to_string(rows.size()) + " rows); this and the later rows keep their values");
      break;
    }
    int value = 0;
    if (!rows[position]) {
      warn(position, "the table row is empty; piece " + QuoteField(pieces[position]) + " is not used");
    } else if (ParseTableInt(pieces[position], value) != std::errc()) {
      warn(position, "piece " + QuoteField(pieces[position]) + " is not a 32-bit integer; the row keeps its value");
    } else {
      (*rows[position]).*column = value;
    }
  }
  if (problems > kMaxStateStringWarnings) {
    Log::Warn(std::string(stateString) + ": " + std::to_string(problems - kMaxStateStringWarnings) +
              " more problems not shown");
  }
}

}  // namespace

UserData::UserData(SystemLanguage systemLanguage) : m_SelectedLanguageIndex(LanguageIndexFor(systemLanguage)) {}

int UserData::LanguageIndexFor(SystemLanguage systemLanguage) {
  return systemLanguage == SystemLanguage::Korean ? 0 : 1;
}

void UserData::SetJewel(std::int64_t value) {
  m_HaveJewel = value;
  WriteJewelLabels();
}

void UserData::HoldBackJewel(std::int64_t share) {
  // A negative share counts as 0, so holding back can never raise the shown total.
  m_FlyingJewel += std::max<std::int64_t>(share, 0);
  WriteJewelLabels();
}

void UserData::LandJewel(std::int64_t share) {
  // Stops at 0, so landing more than was held back leaves nothing in flight instead of a negative
  // amount.
  m_FlyingJewel = std::max<std::int64_t>(m_FlyingJewel - std::max<std::int64_t>(share, 0), 0);
  WriteJewelLabels();
}

std::int64_t UserData::ShownJewel() const {
  // With 1000 held and 300 in flight the labels show 700; if the total then drops to 200, they
  // show 0 rather than -100.
  return m_FlyingJewel > 0 ? std::max<std::int64_t>(m_HaveJewel - m_FlyingJewel, 0) : m_HaveJewel;
}

void UserData::WriteJewelLabels() const {
  const std::string text = Format("{0:N0}", ShownJewel());
  for (const LabelSink& label : m_JewelLabels) {
    label(text);
  }
}

void UserData::SetNickName(std::string_view name) {
  m_NickName = name;
  for (const LabelSink& label : m_NickNameLabels) {
    label(m_NickName);
  }
}

void UserData::LoadBuyItemStateString(GameTableManager& tables, std::string_view text) const {
  LoadStateString("buy-item state string", tables.m_ITM, &ItemTable::m_isBuy, text);
}

void UserData::LoadShopItemBuyStateString(GameTableManager& tables, std::string_view text) const {
  LoadStateString("shop buy-state string", tables.m_SHT, &ShopTable::m_BuyCnt, text);
}

void UserData::LoadAlbaCntStateString(GameTableManager& tables, std::string_view text) const {
  LoadStateString("job-count state string", tables.m_ALB, &AlbaTable::m_iCnt, text);
}

void UserData::DotSplit(std::vector<int>& dest, std::string_view source) {
  dest.clear();
  for (const std::string_view piece : SplitCommaList(source)) {
    int value = 0;
    // A bad piece still takes its place, so later values keep their positions: "4,x,7" gives 4,
    // -1, 7.
    dest.push_back(ParseTableInt(piece, value) == std::errc() ? value : -1);
  }
}

}  // namespace cv
