/*
 * Asks the server for the account's saved costumes through the transport and, when the answer is
 * accepted, turns the payload's readable records into DeckInfo entries on the shared user data.
 */
#include "net/UserDataRequests.h"

#include <memory>

#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/UserData.h"
#include "net/AnswerPayload.h"
#include "net/AnswerResult.h"
#include "net/PHPServerLayer.h"
#include "platform/base/Log.h"
#include "protocol/RecordView.h"
#include "protocol/RequestBuilder.h"

namespace cv {
namespace {

using protocol::GetCharInfo;

// Handed to SendRequest as a function rather than a finished request, so m_ID is read when the
// transport is free to send.
RequestDictionary GetCharInfoRequest() {
  return protocol::MakeRequest<GetCharInfo>({{"UserID", Main::m_UserData->m_ID}});
}

}  // namespace

Routine UserDataRequests::REQ_getcharinfo() { co_await Main::m_PHPServerLayer->SendRequest(&GetCharInfoRequest); }

std::string UserDataRequests::RES_getcharinfo(const std::string& code, const std::string& payload) {
  if (!AcceptAnswer(code)) {
    return code;
  }
  const std::vector<AnswerRecord> records = SplitPayload(payload);
  for (std::size_t index = 0; index < records.size(); ++index) {
    const protocol::RecordView<GetCharInfo::Record> record(records[index]);
    auto deck = std::make_shared<DeckInfo>();
    // The id is parsed only from a complete record, and the deck joins the list after both tests,
    // so a bad record leaves no half-filled entry.
    if (!record.IsComplete() || !ParseAnswerInt(record["Id"], deck->m_id)) {
      Log::Warn("getcharinfo answer, record " + std::to_string(index) +
                ": not a costume id and a costume string; skipped");
      continue;
    }
    UserData::DotSplit(deck->m_CostumeIndex, record["CostumeIndex"]);
    Main::m_UserData->m_DeckList.push_back(std::move(deck));
  }
  return code;
}

}  // namespace cv
