/*
 * Sends the client's requests one at a time and routes each answer to its handler. Exchange waits
 * for its turn, seals the request, posts it and waits for the transfer; Receive then checks and
 * decrypts the body, and Dispatch hands it to a global answer's box or a registered response
 * function. The outcome travels back as an ExchangeResult, from which SendRequest and REQ_Login
 * choose what to tell the player. The requests share m_isSending, www and m_SentCommand, so these
 * belong to the latest request only.
 */
#include "net/PHPServerLayer.h"

#include <utility>

#include "core/BilingualText.h"
#include "core/GameServices.h"
#include "core/Main.h"
#include "core/MessageBoxManager.h"
#include "core/MessageTextManager.h"
#include "core/Stage.h"
#include "core/UserData.h"
#include "core/WidgetIDManager.h"
#include "net/AES256.h"
#include "net/DispatchTable.h"
#include "net/GlobalAnswers.h"
#include "net/LoginAnswer.h"
#include "net/LoginRequest.h"
#include "net/LoginRetry.h"
#include "net/UserDataRequests.h"
#include "platform/base/Log.h"
#include "platform/device/Device.h"
#include "platform/http/HttpClient.h"
#include "protocol/Commands.h"

namespace cv {
namespace {

constexpr std::size_t kMaxLoggedCommand = 40;

// A server-chosen text made safe for one log line.
std::string Printable(std::string_view text) {
  std::string out;
  for (const char c : text.substr(0, kMaxLoggedCommand)) {
    out += (c >= 32 && c < 127) ? c : '?';
  }
  if (text.size() > kMaxLoggedCommand) {
    out += "...";
  }
  return out;
}

// The closure owns a share of the transfer, so the wait stays valid even if www is replaced
// meanwhile.
std::function<bool()> TransferDone(std::shared_ptr<HttpTransfer> transfer) {
  return [transfer = std::move(transfer)] { return transfer->IsDone(); };
}

std::string CommandOf(const RequestDictionary& dictionary) {
  // The command is the value of the dictionary's first entry, so the request builder has to put it
  // there.
  return !dictionary.empty() && dictionary.front().second ? *dictionary.front().second : std::string("(no select)");
}

}  // namespace

PHPServerLayer::PHPServerLayer() {
  SetResponse(protocol::Login::kName,
              [this](const std::string& code, const std::string& payload) { return RES_Login(code, payload); });
  SetResponse(protocol::GetCharInfo::kName, &UserDataRequests::RES_getcharinfo);
}

void PHPServerLayer::InitGUI() {
  if (m_InitGUI) {
    return;
  }
  m_InitGUI = true;
  m_LoadingPanel = WidgetIDManager::FindNodeInID(kBusyIndicatorId);
}

// Requests are posted to url, so Server1 must be filled in before this runs.
void PHPServerLayer::Start() { url = Server1; }

void PHPServerLayer::Update() {
  if (m_Http != nullptr) {
    m_Http->Poll();
  }
}

void PHPServerLayer::SentPacket() {
  m_isSending = true;
  if (m_LoadingPanel != nullptr) {
    m_LoadingPanel->SetActive(true);
  }
}

void PHPServerLayer::ReceivePacket() {
  m_isSending = false;
  if (m_LoadingPanel != nullptr) {
    m_LoadingPanel->SetActive(false);
  }
}

bool PHPServerLayer::SetResponse(std::string_view command, ResponseFunction function) {
  // A misspelled command is refused here, as its function could never be reached by an answer the
  // client expects.
  if (FindDispatchEntry(command) == nullptr) {
    Log::Error("PHPServerLayer: \"" + Printable(command) + "\" is not a command of the dispatch table");
    return false;
  }
  // Registering again replaces the earlier function.
  m_Responses.insert_or_assign(std::string(command), std::move(function));
  return true;
}

Routine PHPServerLayer::SendRequest(RequestBuilder build) {
  ExchangeResult result = ExchangeResult::Unreachable;
  co_await Exchange(std::move(build), true, result);
  // The other outcomes need no message from here: a refusal or the end of the session has queued
  // its own box, and a dispatched answer was handled by its response function.
  if (result == ExchangeResult::Unreachable || result == ExchangeResult::Unreadable) {
    TellUnreachable();
  }
}

Routine PHPServerLayer::REQ_Login() {
  RequestBuilder build = [this] {
    return LoginRequest(Main::m_UserData, m_Build, Main::m_GameServices->device.GetSystemLanguage());
  };
  ExchangeResult result = ExchangeResult::Unreachable;
  co_await Exchange(std::move(build), false, result);
  // Asks for the flag and not the result, because a dispatched login answer may still have failed
  // to sign the player in.
  if (!Main::m_UserData->m_isLoginEnd) {
    LoginRetry::Offer(result);
  }
}

std::string PHPServerLayer::RES_Login(const std::string& code, const std::string& payload) {
  return ApplyLoginAnswer(*this, code, payload);
}

// The result refers to a local of the awaiting routine. It keeps the caller's initial Unreachable
// on the early returns below, so a request that was never sent is reported like a server that did
// not answer.
Routine PHPServerLayer::Exchange(RequestBuilder build, bool releasePrevious, ExchangeResult& result) {
  // Requests queue up here by polling. Nothing suspends between leaving this loop and SentPacket,
  // so of two waiting routines resumed in turn, the second sees the flag set and goes on waiting.
  while (m_isSending) {
    co_await WaitForSeconds(kBusyPollSeconds);
  }
  // Built after the wait, so the request carries the player state of the moment it is sent.
  const RequestDictionary dictionary = build();
  const std::string command = CommandOf(dictionary);
  if (m_Http == nullptr) {
    Log::Error("PHPServerLayer: " + command + ": no HTTP client; nothing sent");
    co_return;
  }
  if (releasePrevious) {
    www.reset();
  }
  const std::optional<std::string> sealed = AES256::GetEncryptString(dictionary, Main::m_UserData, tempkey, m_Iv);
  if (!sealed) {
    Log::Error("PHPServerLayer: " + command + ": the request cannot be sealed (the key text is not 32 bytes)");
    co_return;
  }
  www = m_Http->Post(url, {{std::string(kDataField), *sealed}});
  m_SentCommand = command;
  SentPacket();
  co_await WaitUntil(TransferDone(www));
  // The busy flag must fall before the answer is handled, or a request started by the response
  // function would find the line still taken.
  ReceivePacket();
  result = Receive().m_Result;
}

std::string PHPServerLayer::ParseDownloadData() { return Receive().m_Value; }

PHPServerLayer::Received PHPServerLayer::Receive() {
  // Our own reference: a request that the answer starts replaces www.
  const std::shared_ptr<HttpTransfer> transfer = www;
  // Copied for the same reason as the transfer: a request started by the answer overwrites
  // m_SentCommand.
  const std::string sent = m_SentCommand;
  if (transfer == nullptr || !transfer->IsDone()) {
    return NotDispatched(ExchangeResult::Unreachable);
  }
  if (transfer->IsFailed()) {
    const std::string reason =
        !transfer->Error().empty() ? transfer->Error() : "HTTP status " + std::to_string(transfer->Status());
    Log::Warn("PHPServerLayer: " + sent + ": the transfer failed: " + reason);
    return NotDispatched(ExchangeResult::Unreachable);
  }
  // A line end after the Base64 text (some servers add one) is not part of it.
  std::string_view body = transfer->Body();
  while (!body.empty() && (body.back() == '\n' || body.back() == '\r')) {
    body.remove_suffix(1);
  }
  if (body.empty()) {
    Log::Warn("PHPServerLayer: " + sent + ": the answer is empty");
    return NotDispatched(ExchangeResult::Unreadable);
  }
  const std::optional<std::string> line = AES256::Decrypt256(body, tempkey, m_Iv);
  if (!line) {
    Log::Warn("PHPServerLayer: " + sent + ": the answer (" + std::to_string(body.size()) +
              " bytes) does not decode or decrypt");
    return NotDispatched(ExchangeResult::Unreadable);
  }
  return Dispatch(*line);
}

PHPServerLayer::Received PHPServerLayer::Dispatch(std::string_view line) {
  // For "error?0&text" the header is "error?0", the command "error", the code "0" and the payload
  // "text". Only the first "&" separates, so the payload may contain more of them. A header
  // without "?" or with two is rejected.
  const std::size_t recordEnd = line.find('&');
  const std::string_view header = line.substr(0, recordEnd);
  const std::size_t question = header.find('?');
  if (recordEnd == std::string_view::npos || question == std::string_view::npos ||
      header.find('?', question + 1) != std::string_view::npos) {
    Log::Warn("PHPServerLayer: " + m_SentCommand + ": the answer has no \"command?code&\" header; ignored");
    return NotDispatched(ExchangeResult::Unreadable);
  }
  // Command, code and payload are copied into strings of their own, as the lookups and response
  // functions take std::string.
  const std::string command(header.substr(0, question));
  const std::string code(header.substr(question + 1));
  const std::string payload(line.substr(recordEnd + 1));

  if (const GlobalAnswer* global = FindGlobalAnswer(command)) {
    Log::Info("PHPServerLayer: " + m_SentCommand + ": answered \"" + command + "\"");
    Main::m_MessageBoxManager->Add_Message(global->m_Kind, GlobalAnswerText(*global, payload), -1);
    return {EndsSession(*global) ? ExchangeResult::SessionEnded : ExchangeResult::Refused, {}};
  }
  if (const auto found = m_Responses.find(command); found != m_Responses.end()) {
    // A copy: the response function may replace its own entry.
    const ResponseFunction response = found->second;
    return {ExchangeResult::Dispatched, response(code, payload)};
  }
  // Here no function is registered. The table tells a known command that lacks its handler from
  // one the client never sends; both count as Unreadable.
  if (const DispatchEntry* entry = FindDispatchEntry(command)) {
    Log::Warn("PHPServerLayer: \"" + command + "\": " + std::string(entry->m_ResponseFunction) +
              " is not in this build; the answer is dropped");
  } else {
    Log::Warn("PHPServerLayer: unknown command \"" + Printable(command) + "\" in the answer to " + m_SentCommand);
  }
  return NotDispatched(ExchangeResult::Unreadable);
}

void PHPServerLayer::TellUnreachable() {
  Main::m_MessageTextManager->AddMessage(kUnreachableText.For(PlayerLanguageIndex()));
}

}  // namespace cv
