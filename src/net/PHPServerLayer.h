// The transport: one form POST at a time to the server's address, whose single field "data" carries
// the sealed request; the busy flag and indicator (widget 8900) while it is in flight; and the
// dispatch of each answer, by its command, to the response function that owns the command. Global
// answers ("keyerror", "banuser", "error", ...) queue their message box instead. A request that
// brings no usable answer (unreachable, timed out, HTTP error, unreadable) dispatches nothing, so the
// state stays as the server last sent it, and the player is told the server could not be reached; a
// login that does not sign in offers another attempt (LoginRetry). The time-out is the HTTP layer's.
//
// A feature adds a command of the dispatch table (DispatchTable.cpp) in two steps:
//
//   // once, in its feature's Wire: the response function (records through SplitPayload,
//   // AnswerPayload.h, read by field name with protocol::RecordView<protocol::StartAlba::Record>)
//   Main::m_PHPServerLayer->SetResponse(protocol::StartAlba::kName,
//                                       [alba](const std::string& code, const std::string& payload) {
//                                         return alba->RES_startalba(code, payload);
//                                       });
//   // the request routine, started with StartRoutine(REQ_startalba(index))
//   Routine AlbaWindow::REQ_startalba(int index) {
//     RequestBuilder build = [index] {
//       return protocol::MakeRequest<protocol::StartAlba>(
//           {{"UserID", Main::m_UserData->m_ID}, {"AlbaIndex", std::to_string(index)}});
//     };
//     co_await Main::m_PHPServerLayer->SendRequest(std::move(build));  // not in one expression with the lambda
//   }
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "net/BuildInfo.h"
#include "net/ExchangeResult.h"
#include "net/LoginHooks.h"
#include "net/RequestDictionary.h"
#include "platform/crypto/Aes256Cbc.h"
#include "platform/engine/Component.h"

namespace cv {

class HttpClient;
class HttpTransfer;

class PHPServerLayer : public Component {
 public:
  static constexpr int kBusyIndicatorId = 8900;
  static constexpr float kBusyPollSeconds = 0.1f;
  static constexpr std::string_view kDataField = "data";

  // Takes the result code and the payload (the text after the first "&"); returns what the
  // transport returns for the answer, normally the result code.
  using ResponseFunction = std::function<std::string(const std::string& code, const std::string& payload)>;

  // Registers the response functions of the commands this folder owns ("login", "getcharinfo").
  PHPServerLayer();

  // Set by the scene.
  std::string Server1;   // the endpoint's address
  std::string tempkey;   // the envelope's key text: secret, never logged
  Aes256Cbc::Iv m_Iv{};  // the envelope's fixed IV, in both directions
  HttpClient* m_Http = nullptr;
  BuildInfo m_Build;  // reported by the login request

  std::string url;                    // the address in use, copied from Server1 at start
  std::shared_ptr<HttpTransfer> www;  // the current (or last) transfer
  bool m_isSending = false;
  Node* m_LoadingPanel = nullptr;  // the busy indicator
  bool m_InitGUI = false;
  LoginHooks m_LoginHooks;

  void SentPacket();
  void ReceivePacket();
  bool isSending() const { return m_isSending; }
  // Opens the finished transfer's answer and dispatches it: the response function's result, "" after
  // a global answer, "0" when nothing was dispatched (failed transfer, undecryptable body, bad
  // header, unknown command; each logged with the command that was sent).
  std::string ParseDownloadData();

  // The request routine of every command: while another request is in flight, test again every
  // 0.1 s; then build the dictionary, seal and post it, show the busy indicator, wait for the
  // transfer, hide the indicator and dispatch the answer. Testing and setting the busy flag happen
  // without a wait in between, so two routines never send at once. Without a usable answer the
  // toast kUnreachableText is shown and nothing else changes.
  Routine SendRequest(RequestBuilder build);

  // The login exchange (it keeps the previous transfer object rather than releasing it). When it
  // has not signed the player in, the retry box is queued (LoginRetry::Offer).
  Routine REQ_Login();
  std::string RES_Login(const std::string& code, const std::string& payload);

  // The response function of a command of the dispatch table (replacing an earlier one). False
  // (logged) for a command the client never sends.
  bool SetResponse(std::string_view command, ResponseFunction function);
  bool HasResponse(std::string_view command) const { return m_Responses.find(command) != m_Responses.end(); }

  // Looks up the busy indicator.
  void InitGUI() override;
  // url = Server1.
  void Start() override;
  // Moves the HTTP transfers on, once per frame.
  void Update() override;

 private:
  // What ParseDownloadData returns, and what became of the request.
  struct Received {
    ExchangeResult m_Result;
    std::string m_Value;
  };

  // `result` (left Unreachable when nothing could be sent) belongs to the awaiting routine.
  Routine Exchange(RequestBuilder build, bool releasePrevious, ExchangeResult& result);
  static Received NotDispatched(ExchangeResult why) { return {why, "0"}; }
  Received Receive();
  Received Dispatch(std::string_view line);
  static void TellUnreachable();

  std::map<std::string, ResponseFunction, std::less<>> m_Responses;
  std::string m_SentCommand;  // the command of the current transfer, for log lines
};

}  // namespace cv
