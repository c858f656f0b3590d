// Every command of the game protocol, in the order of the client's dispatch table: the request keys
// after "select" and the fields of the answer records, each named once here. docs/protocol.md
// describes them (a test holds the two together). A field the client does not read is "Unused" with
// its position.
#pragma once

#include <string_view>

#include "protocol/Command.h"

namespace cv::protocol {

// The envelope: "select" first, the login keys last (added by the client's envelope to every request).
inline constexpr std::string_view kSelectKey = "select";
inline constexpr std::string_view kUserIdLoginKey = "UserIDLoginKey";
inline constexpr std::string_view kLoginKey = "LoginKey";
// The account id that most commands carry as their first key.
inline constexpr std::string_view kUserIdKey = "UserID";

// Commands that may answer any request instead of its own answer; the payload is free text.
namespace global {
inline constexpr std::string_view kError = "error";
inline constexpr std::string_view kKeyError = "keyerror";
inline constexpr std::string_view kBanUser = "banuser";
inline constexpr std::string_view kHackBanTime = "hackbantime";
inline constexpr std::string_view kBadInstall = "badinstall";
}  // namespace global

// The whole player state in one record.
struct Login
    : Command<"login",
              Keys<"GoogleID", "GoogleUserNickName", "UserNickName", "companyName", "installMode", "productName",
                   "platform", "version", "systemLanguage", "identifier", "buildGUID">,
              Fields<"NickName", "UserID", "RecomCode", "SecurityCode", "LoginKey", "HaveJewel", "BuyItemState",
                     "ShopBuyState", "AlbaCntState", "AlbaIndex", "AlbaEndTime", "ServerTime", "ContestRewardIndex",
                     "TodayAlbaCnt", "LeastVersion", "UploadLockEndTime", "VoteLockEndTime", "BattleEndTime",
                     "EvaluationEndTime", "BirthYear", "BirthMonth", "DayMissionCntState", "RandomLeftCnt",
                     "SaveLeftCnt", "ResetLeftCnt", "RandomAdsShowCnt", "SaveAdsShowCnt", "ResetAdsShowCnt",
                     "TodayVoteCnt", "TodayBattleCnt", "TodayContestUploadCnt", "TodayEvaluationCnt", "CosPercentState",
                     "CurDay", "DayRewardResetDay", "Google5Star", "NameChangeTicketCnt", "LobbyShowAdsCnt",
                     "TodayLobbyShowAdsCnt", "ProfileImgIndex">> {
  using Record = RecordAt<0>;
};

// One record per saved costume, oldest first.
struct GetCharInfo : Command<"getcharinfo", Keys<"UserID">, Fields<"Id", "CostumeIndex">> {
  using Record = RecordAt<0>;
};

struct BuyItem : Command<"buyitem", Keys<"UserID", "Ads", "BuyItemIndex">, Fields<"ItemIndex", "HaveJewel">> {
  using Record = RecordAt<0>;
};

struct SaveCostume : Command<"savecostume", Keys<"UserID", "CostumeIndex">, Fields<"UserID", "Id", "CostumeIndex">> {
  using Record = RecordAt<0>;
};

struct DeleteCostume : Command<"deletecostume", Keys<"UserID", "DeleteCostumeIndex">, Fields<"UserID", "Id">> {
  using Record = RecordAt<0>;
};

// The six try counters, reported and answered as kept, in the same order.
struct UpdateAdsTry : Command<"updateadstry",
                              Keys<"UserID", "RandomLeftCnt", "SaveLeftCnt", "ResetLeftCnt", "RandomAdsShowCnt",
                                   "SaveAdsShowCnt", "ResetAdsShowCnt">,
                              Fields<"RandomLeftCnt", "SaveLeftCnt", "ResetLeftCnt", "RandomAdsShowCnt",
                                     "SaveAdsShowCnt", "ResetAdsShowCnt">> {
  using Record = RecordAt<0>;
};

struct ReportCosplayPercent : Command<"reportcosplaypercent", Keys<"UserID", "UnlockIndex", "CosplayPercent">,
                                      Fields<"Unused0", "UnlockIndex", "HaveJewel">> {
  using Record = RecordAt<0>;
};

struct UploadContest : Command<"uploadcontest", Keys<"UserID", "UserNickName", "CostumeIndex">,
                               Fields<"Unused0", "Unused1", "UploadLockEndTime">> {
  using Record = RecordAt<0>;
};

// One record per contest entry, in the order shown.
struct GetContestCostume : Command<"getcontestcostume", Keys<"UserID", "VoteAds">,
                                   Fields<"Id", "UserName", "CostumeIndex", "UserID", "LikeCnt">> {
  using Record = RecordAt<0>;
};

struct ContestVote : Command<"contestvote", Keys<"UserID", "voteid", "voteUserID", "voterank">,
                             Fields<"Unused0", "Unused1", "VoteLockEndTime", "VoteResult", "JewelsGranted">> {
  using Record = RecordAt<0>;
};

// One record per ranked entry, best first.
struct ContestRanking : Command<"contestranking", Keys<"UserID">, Fields<"UserName", "CostumeIndex", "LikeCnt">> {
  using Record = RecordAt<0>;
};

// The player's record first, then one record per costume of the series.
struct GetEvaluationCostume : Command<"getevaluationcostume", Keys<"UserID">, Fields<"Unused0", "EvaluationEndTime">,
                                      Fields<"Id", "UserName", "CostumeIndex", "UserID", "LikeCnt">> {
  using Player = RecordAt<0>;
  using Entry = RecordAt<1>;
};

struct EvaluationVote : Command<"evaluationvote", Keys<"UserID", "voteid", "voteUserID">> {};

struct EndEvaluation : Command<"endevaluation", Keys<"UserID", "AdsTry">, Fields<"Unused0", "Unused1">> {
  using Record = RecordAt<0>;
};

// The player's record first, then one record per possible opponent.
struct GetLiveBattle : Command<"getlivebattle", Keys<"UserID">, Fields<"Unused0", "BattleEndTime", "MyTodayLikeGetCnt">,
                               Fields<"Id", "UserName", "CostumeIndex", "UserID", "LikeCnt">> {
  using Player = RecordAt<0>;
  using Opponent = RecordAt<1>;
};

struct BattleEndReport : Command<"battleendreport", Keys<"UserID", "AddJewel", "AdsTry", "AdsReward", "isWin">> {};

struct LobbyAdsReward : Command<"lobbyadsreward", Keys<"UserID">,
                                Fields<"JewelsGranted", "HaveJewel", "LobbyShowAdsCnt", "TodayLobbyShowAdsCnt">> {
  using Record = RecordAt<0>;
};

// One record per player in the town, the player included.
struct ReportMyPos
    : Command<"reportmypos", Keys<"UserID", "id", "LastChatMessage", "PosX", "PosY", "CostumeIndex", "StageType">,
              Fields<"ID", "NickName", "PosX", "PosY", "CostumeIndex", "LastChatMessage", "StageType", "ServerTime">> {
  using Record = RecordAt<0>;
};

struct GetProfile
    : Command<
          "getprofile", Keys<"UserID">,
          Fields<"Unused0", "BattleCnt", "ContestCnt", "BattleWinCnt", "Con1stCnt", "ContestGetVoteCnt", "Ranking">> {
  using Record = RecordAt<0>;
};

struct ChangeProfileImg : Command<"changeprofileimg", Keys<"UserID", "ImgIndex">> {};

struct ChangeNickName
    : Command<"changenickname", Keys<"UserID", "NickName">, Fields<"Unused0", "NickName", "NameChangeTicketCnt">> {
  using Record = RecordAt<0>;
};

struct RecomFriend : Command<"recomfriend", Keys<"UserID", "RecomCode">> {};

struct InputBirth
    : Command<"inputbirth", Keys<"UserID", "BirthYear", "BirthMonth">, Fields<"Unused0", "BirthYear", "BirthMonth">> {
  using Record = RecordAt<0>;
};

struct Google5Star : Command<"google5star", Keys<"UserID">> {};

struct StartAlba
    : Command<"startalba", Keys<"UserID", "AlbaIndex">, Fields<"Unused0", "AlbaIndex", "AlbaEndTime", "TodayAlbaCnt">> {
  using Record = RecordAt<0>;
};

// The job board reads fields 1, 2 and 4; the ranker board all from 1 on.
struct EndAlba : Command<"endalba", Keys<"UserID", "AlbaIndex", "x2">,
                         Fields<"Unused0", "AlbaIndex", "AlbaCnt", "HaveJewel", "JewelsGranted", "ItemIndex">> {
  using Record = RecordAt<0>;
};

struct MissionReport : Command<"missionreport", Keys<"UserID", "CurMissionState", "MissionIndex", "MissionReward">,
                               Fields<"Unused0", "Unused1", "Unused2">> {
  using Record = RecordAt<0>;
};

struct GetDayReward : Command<"getdayreward", Keys<"UserID", "CurDay", "ItemIndex">,
                              Fields<"Unused0", "ItemIndex", "DayRewardResetDay">> {
  using Record = RecordAt<0>;
};

// One record per mail.
struct GetMailList : Command<"getmaillist", Keys<"UserID">,
                             Fields<"From", "To", "SendTime", "MailType", "TempValue", "Value", "UniqueIndex",
                                    "Message", "ProfileImgIndex">> {
  using Record = RecordAt<0>;
};

struct GetMailBoxReward : Command<"getmailboxreward", Keys<"UserID", "MailUniqueIndexArray">,
                                  Fields<"Unused0", "Unused1", "MailUniqueIndexArray", "JewelsGranted">> {
  using Record = RecordAt<0>;
};

// "SHTIndex" is left out when no shop row sells the product.
struct BuyMoneyItem
    : Command<"buymoneyitem",
              Keys<"UserID", "orderId", "productId", "purchaseTime", "purchaseToken", "signature", "originalJson",
                   "SHTIndex">,
              Fields<"Unused0", "JewelsGranted", "Unused2", "Unused3", "SHTIndex", "NameChangeTicketCnt">> {
  using Record = RecordAt<0>;
};

}  // namespace cv::protocol
