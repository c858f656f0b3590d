/*
 * Turns the payload of a login answer into player state. ApplyLoginAnswer splits the payload into
 * records, ParseRecord converts a whole record into typed values, and then the kFields table
 * applies them one by one to UserData, Main and the login hooks. The order of the table matters,
 * because some rows also trigger steps that rely on the rows before them: a hook, the title state,
 * the version gate. The lobby state and the login-done flag come last, once at least one record
 * was applied.
 */
#include "net/LoginAnswer.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/BilingualText.h"
#include "core/ErrorList.h"
#include "core/FixedTextLabels.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "data/GameTableManager.h"
#include "data/TextSource.h"
#include "net/AnswerPayload.h"
#include "net/PHPServerLayer.h"
#include "net/UserDataRequests.h"
#include "platform/base/Log.h"
#include "protocol/Commands.h"

namespace cv {
namespace {

using protocol::Login;

// Decides which member of Value a field is parsed into and how a failure is worded in the log.
enum class Kind { Text, Int32, Int64, Float32, Float64 };

// One field, parsed as its kind.
struct Value {
  // A view, not a copy, and set for every kind; the split records and the payload must outlive it.
  std::string_view text;
  int i32 = 0;
  std::int64_t i64 = 0;
  float f32 = 0.0f;
  double f64 = 0.0;
};

// Holds plain references for the length of one ApplyLoginAnswer call; nothing may keep it longer.
struct Context {
  PHPServerLayer& server;
  UserData& user;
};

using Apply = void (*)(Context&, const Value&);

// One row of the table. The apply step is a plain function pointer, so its lambda cannot capture
// and gets everything through Context and Value; that is what lets the table be constexpr.
struct Field {
  protocol::Name<Login::Record> name;
  Kind kind;
  Apply apply;
};

using StateStringLoader = void (UserData::*)(GameTableManager&, std::string_view) const;

// The three state strings differ only in the member function that reads them. The table manager is
// dereferenced without a check, so it must exist before a login answer is applied.
void LoadStateString(const Context& c, StateStringLoader load, std::string_view text) {
  (c.user.*load)(*Main::m_GameTableManager, text);
}

// The hooks take a std::string, so the view is copied here for the call.
void CallHook(const Hook<void(const std::string&)>& hook, std::string_view text) { hook(std::string(text)); }

// What follows field 13: the error texts in the player's language, the fixed labels, the title.
void LoadErrorTextsAndShowTitle() {
  LoadPlayerErrorTexts();
  FillFixedTextLabels();
  // With NetFeature's wiring, entering TITLE opens the login window, and the LOBBY state set at
  // the end of ApplyLoginAnswer closes it again.
  Main::m_Stage->SetState(GAMEROOMSTATE::TITLE);
}

// Runs in the middle of the field loop, at field 14. Neither branch ends the loop: fields 15 to 39
// are applied afterwards in both cases, and only the request for the saved costumes depends on the
// gate.
void VersionGate(Context& c, float leastVersion) {
  if (LeastVersionNeedsUpdate(leastVersion)) {
    Main::m_MessageBoxManager->Add_Message(GameMessageType::UpdateApp, kUpdateAppText, -1);
    return;
  }
  c.server.StartRoutine(UserDataRequests::REQ_getcharinfo());
}

// The record's fields in order, with the steps that sit between them.
constexpr std::array<Field, Login::Record::kSize> kFields = {{
    {"NickName", Kind::Text, [](Context& c, const Value& v) { c.user.SetNickName(v.text); }},
    {"UserID", Kind::Text, [](Context& c, const Value& v) { c.user.m_ID = v.text; }},
    {"RecomCode", Kind::Int32, [](Context& c, const Value& v) { c.user.m_RecomCode = v.i32; }},
    {"SecurityCode", Kind::Text, [](Context& c, const Value& v) { c.user.m_SecurityCode = v.text; }},
    {"LoginKey", Kind::Int32, [](Context& c, const Value& v) { c.user.iLoginKey = v.i32; }},
    {"HaveJewel", Kind::Int64, [](Context& c, const Value& v) { c.user.SetJewel(v.i64); }},
    {"BuyItemState", Kind::Text,
     [](Context& c, const Value& v) { LoadStateString(c, &UserData::LoadBuyItemStateString, v.text); }},
    {"ShopBuyState", Kind::Text,
     [](Context& c, const Value& v) { LoadStateString(c, &UserData::LoadShopItemBuyStateString, v.text); }},
    {"AlbaCntState", Kind::Text,
     [](Context& c, const Value& v) {
       LoadStateString(c, &UserData::LoadAlbaCntStateString, v.text);
       // This is field 8, so the strings of fields 6 and 7 and the jewels of field 5 are already
       // in place. Called from an earlier row, the hook would recompute from the state before this
       // login.
       c.server.m_LoginHooks.m_UpdateBuyState();
     }},
    {"AlbaIndex", Kind::Int32, [](Context& c, const Value& v) { c.user.m_AlbaIndex = v.i32; }},
    {"AlbaEndTime", Kind::Int32, [](Context& c, const Value& v) { c.user.m_AlbaEndTime = v.i32; }},
    {"ServerTime", Kind::Float64, [](Context&, const Value& v) { Main::m_ServerTime = v.f64; }},
    {"ContestRewardIndex", Kind::Int32, [](Context& c, const Value& v) { c.user.m_ContestRewardIndex = v.i32; }},
    {"TodayAlbaCnt", Kind::Int32,
     [](Context& c, const Value& v) {
       c.user.m_TodayAlbaCnt = v.i32;
       LoadErrorTextsAndShowTitle();
     }},
    {"LeastVersion", Kind::Float32, [](Context& c, const Value& v) { VersionGate(c, v.f32); }},
    {"UploadLockEndTime", Kind::Int32, [](Context& c, const Value& v) { c.user.m_UploadLockEndTime = v.i32; }},
    {"VoteLockEndTime", Kind::Int32, [](Context& c, const Value& v) { c.user.m_VoteLockEndTime = v.i32; }},
    {"BattleEndTime", Kind::Int32, [](Context& c, const Value& v) { c.user.m_BattleEndTime = v.i32; }},
    {"EvaluationEndTime", Kind::Int32, [](Context& c, const Value& v) { c.user.m_EvaluationEndTime = v.i32; }},
    {"BirthYear", Kind::Int32, [](Context& c, const Value& v) { c.user.m_BirthYear = v.i32; }},
    {"BirthMonth", Kind::Int32, [](Context& c, const Value& v) { c.user.m_BirthMonth = v.i32; }},
    {"DayMissionCntState", Kind::Text,
     [](Context& c, const Value& v) { CallHook(c.server.m_LoginHooks.m_LoadDayMissionCntStateString, v.text); }},
    {"RandomLeftCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_RandomLeftCnt = v.i32; }},
    {"SaveLeftCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_SaveLeftCnt = v.i32; }},
    {"ResetLeftCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_ResetLeftCnt = v.i32; }},
    {"RandomAdsShowCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_RandomAdsShowCnt = v.i32; }},
    {"SaveAdsShowCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_SaveAdsShowCnt = v.i32; }},
    {"ResetAdsShowCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_ResetAdsShowCnt = v.i32; }},
    {"TodayVoteCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_TodayVoteCnt = v.i32; }},
    {"TodayBattleCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_TodayBattleCnt = v.i32; }},
    {"TodayContestUploadCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_TodayContestUploadCnt = v.i32; }},
    {"TodayEvaluationCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_TodayEvaluationCnt = v.i32; }},
    {"CosPercentState", Kind::Text,
     [](Context& c, const Value& v) { CallHook(c.server.m_LoginHooks.m_LoadCosPercentStateString, v.text); }},
    {"CurDay", Kind::Int32, [](Context& c, const Value& v) { c.user.m_CurDay = v.i32; }},
    {"DayRewardResetDay", Kind::Int32, [](Context& c, const Value& v) { c.user.m_DayRewardResetDay = v.i32; }},
    {"Google5Star", Kind::Int32, [](Context& c, const Value& v) { c.user.m_Google5Star = v.i32; }},
    {"NameChangeTicketCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_NameChangeTicketCnt = v.i32; }},
    {"LobbyShowAdsCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_LobbyShowAdsCnt = v.i32; }},
    {"TodayLobbyShowAdsCnt", Kind::Int32, [](Context& c, const Value& v) { c.user.m_TodayLobbyShowAdsCnt = v.i32; }},
    {"ProfileImgIndex", Kind::Int32, [](Context& c, const Value& v) { c.user.m_ProfileImgIndex = v.i32; }},
}};

// Compares each row's position with the index its name has in the record. If rows 5 and 6 were
// swapped, the row at 5 would report index 6 and the build would stop, instead of values landing
// in the wrong members at run time.
consteval bool InRecordOrder() {
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    if (kFields[i].name.Index() != i) {
      return false;
    }
  }
  return true;
}
static_assert(InRecordOrder(), "the login fields are applied in the record's order");

// Fills the text and the one member that belongs to the kind; the other numbers keep their zero.
// False means the field does not read as that kind.
bool Parse(Kind kind, std::string_view field, Value& value) {
  value.text = field;
  switch (kind) {
    // Any text is accepted, an empty one included, so a text field can never cause a record to be
    // rejected.
    case Kind::Text:
      return true;
    case Kind::Int32:
      return ParseAnswerInt(field, value.i32);
    case Kind::Int64:
      return ParseAnswerInt64(field, value.i64);
    case Kind::Float32:
      return ParseAnswerFloat(field, value.f32);
    case Kind::Float64:
      return ParseAnswerDouble(field, value.f64);
  }
  return false;
}

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::Text:
      return "a text";
    case Kind::Int32:
      return "a 32-bit integer";
    case Kind::Int64:
      return "a 64-bit integer";
    // Both precisions share one wording, since the difference does not help whoever reads the log.
    case Kind::Float32:
    case Kind::Float64:
      return "a decimal number";
  }
  return "";
}

// Every field parsed, or the problem (field values are not quoted: some are secrets).
std::optional<std::array<Value, kFields.size()>> ParseRecord(const AnswerRecord& record, std::size_t index) {
  const std::string where = "login answer, record " + std::to_string(index);
  // The count is checked first because the loop below reads record[i] for all 40 positions. A
  // record of 39 or 41 fields is rejected as a whole, as there is no telling which field is
  // missing or extra.
  if (record.size() != kFields.size()) {
    Log::Error(where + ": " + std::to_string(record.size()) + " fields, " + std::to_string(kFields.size()) +
               " expected; the record is not applied");
    return std::nullopt;
  }
  std::array<Value, kFields.size()> values;
  for (std::size_t i = 0; i < kFields.size(); ++i) {
    // The first bad field ends the parse, so the log names one problem per record even if there
    // are more.
    if (!Parse(kFields[i].kind, record[i], values[i])) {
      Log::Error(where + ", field " + std::to_string(i) + " (" + std::string(kFields[i].name.Text()) + "): not " +
                 std::string(KindName(kFields[i].kind)) + "; the record is not applied");
      return std::nullopt;
    }
  }
  return values;
}

}  // namespace

// The comparison is made in double precision. 8.1 read as a float is about 8.1000004, which is
// above the double 8.1, so it asks for the update; 8.09 becomes about 8.0900002 and passes.
// Comparing two floats would let 8.1 through.
bool LeastVersionNeedsUpdate(float leastVersion) { return static_cast<double>(leastVersion) > kLeastVersionGate; }

void LoadPlayerErrorTexts() {
  // The language is taken at the first successful load, and later calls do not reload. If a load
  // leaves the list empty, the next call tries again.
  if (!ErrorList::m_ErrorList.empty()) {
    return;
  }
  if (const std::optional<TableError> error = ErrorList::Load_ErrorListFile(
          ContentFolderTextSource(Main::m_GameServices->contentRoot), ErrorList::kResource, PlayerLanguageIndex())) {
    Log::Warn("error texts: " + error->m_Message);
  }
}

std::string ApplyLoginAnswer(PHPServerLayer& server, const std::string& code, const std::string& payload) {
  // An exact text comparison: "01" or "1 " is not a success.
  if (code != "1") {
    Log::Info("login answer: result code " + code + "; staying on the title");
    return code;
  }
  Context context{server, *Main::m_UserData};
  bool applied = false;
  // Kept in a local for the whole loop, because the parsed values view its text.
  const std::vector<AnswerRecord> records = SplitPayload(payload);
  for (std::size_t index = 0; index < records.size(); ++index) {
    // A malformed record is skipped and the following ones still get their turn. With two good
    // records both are applied in full, so the second overwrites the first and the title step, the
    // gate and the hooks run twice.
    const auto values = ParseRecord(records[index], index);
    if (!values) {
      continue;
    }
    // Starts only after all 40 fields have parsed, so a bad field 39 cannot leave fields 0 to 38
    // changed.
    for (std::size_t i = 0; i < kFields.size(); ++i) {
      kFields[i].apply(context, (*values)[i]);
    }
    applied = true;
  }
  if (!applied) {
    Log::Error("login answer: no record could be applied; staying on the title");
    return code;
  }
  Main::m_Stage->SetState(GAMEROOMSTATE::LOBBY);
  // PHPServerLayer::REQ_Login reads this flag once the exchange is over; while it is false, the
  // retry box is offered.
  context.user.m_isLoginEnd = true;
  server.m_LoginHooks.m_StartContestRanking();
  return code;
}

}  // namespace cv
