/*
 * Turns the shipped tables and a player's sparse records into comma-joined state strings, one
 * number per table slot in table order. The string builders share one joining loop and differ only
 * in the table walked and the value picked for a row. Nickname cleaning stands apart and reads no
 * table.
 */
#include "server/game/ServerRules.h"

#include "platform/base/Utf8.h"
#include "protocol/GameRules.h"

namespace cv::rules {
namespace {

// A null row still writes a 0, so a value's position in the string stays its row's position in the
// table: values 5 and 7 around a null row give "5,0,7".
template <class Rows, class Value>
std::string JoinRows(const Rows& rows, Value value) {
  std::string out;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (i > 0) {
      out.push_back(',');
    }
    out += std::to_string(rows[i] ? value(*rows[i], i) : 0);
  }
  return out;
}

std::int64_t Lookup(const IndexCounts& counts, std::int64_t index, std::int64_t fallback) {
  const auto it = counts.find(index);
  return it == counts.end() ? fallback : it->second;
}

}  // namespace

std::string BuyItemStateString(const GameTableManager& tables, const IndexCounts& marks) {
  return JoinRows(tables.m_ITM, [&](const ItemTable& item, std::size_t) {
    // The 1 for a free item is only the fallback for a missing mark; a stored mark of 0 is written
    // as 0.
    return Lookup(marks, item.index, protocol::IsBuyType(item.m_BuyType, protocol::BuyType::Free) ? 1 : 0);
  });
}

std::string ShopBuyStateString(const GameTableManager& tables, const IndexCounts& buys) {
  return JoinRows(tables.m_SHT, [&](const ShopTable& shop, std::size_t) { return Lookup(buys, shop.index, 0); });
}

std::string JobCountStateString(const GameTableManager& tables, const IndexCounts& counts) {
  return JoinRows(tables.m_ALB, [&](const AlbaTable& job, std::size_t) { return Lookup(counts, job.m_Index, 0); });
}

std::string StartMissionStateString(const GameTableManager& tables) {
  return JoinRows(tables.m_DAY, [](const DayMissionTable&, std::size_t) { return std::int64_t{0}; });
}

std::string StartCosplayStateString(const GameTableManager& tables) {
  return JoinRows(tables.m_COS, [](const CosplayTable&, std::size_t position) {
    return position < kOpenCosplayTargets ? std::int64_t{0} : std::int64_t{-1};
  });
}

std::string CleanNickname(std::string_view nickname) {
  std::string out;
  for (std::size_t at = 0; at < nickname.size();) {
    const std::size_t start = at;
    const std::optional<char32_t> code = utf8::Next(nickname, at);
    if (!code || utf8::IsControlOrInvisible(*code) || *code == '&' || *code == '`') {
      continue;
    }
    // Tested before the whole character is added: with 47 bytes kept, a two-byte character would
    // make 49, so the name ends there.
    if (out.size() + (at - start) > kMaxNicknameBytes) {
      break;
    }
    out.append(nickname.substr(start, at - start));
  }
  return out.empty() ? std::string("NoName") : out;
}

}  // namespace cv::rules
