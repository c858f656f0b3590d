/*
 * Runs form POSTs side by side on one curl multi handle, without threads of its own. Post builds
 * the body, sets up an easy handle and stores it in a map of active transfers keyed by that
 * handle. Poll lets curl move the transfers on, then drains its message queue and passes each
 * ended handle to Impl::End, which settles the shared HttpTransfer and drops the entry. The
 * buffers curl reads and writes belong to that entry, so it must stay in place until its handle
 * has left the multi handle.
 */
#include "platform/http/CurlHttpClient.h"

#include <curl/curl.h>

#include <array>
#include <map>
#include <mutex>

#include "platform/base/Log.h"

namespace cv {
namespace {

struct EasyDeleter {
  void operator()(CURL* easy) const { curl_easy_cleanup(easy); }
};
struct MultiDeleter {
  void operator()(CURLM* multi) const { curl_multi_cleanup(multi); }
};
struct CurlFree {
  void operator()(char* text) const { curl_free(text); }
};

using Easy = std::unique_ptr<CURL, EasyDeleter>;
using Multi = std::unique_ptr<CURLM, MultiDeleter>;

// curl's global setup must precede other curl calls; call_once keeps it to one run however many
// clients are made.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Curl may deliver an answer in several pieces, hence the append. Returning any count other than
// the one received would make curl abort the transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
  static_cast<std::string*>(user)->append(data, size * count);
  return size * count;
}

}  // namespace

// One running transfer: the request body and the answer live here until the transfer ends.
struct ActiveTransfer {
  Easy m_easy;
  std::string m_body;
  std::string m_answer;
  std::array<char, CURL_ERROR_SIZE> m_errorText{};
  std::shared_ptr<HttpTransfer> m_transfer = std::make_shared<HttpTransfer>();
};

struct CurlHttpClient::Impl {
  // Declared before m_active so that it is destroyed after it: the easy handles go first, then the
  // multi handle.
  Multi m_multi;
  std::map<CURL*, std::unique_ptr<ActiveTransfer>> m_active;

  std::string Escape(CURL* easy, const std::string& text) const {
    const std::unique_ptr<char, CurlFree> escaped(curl_easy_escape(easy, text.data(), static_cast<int>(text.size())));
    return escaped ? std::string(escaped.get()) : std::string();
  }

  void End(CURL* easy, CURLcode result) {
    const auto it = m_active.find(easy);
    if (it == m_active.end()) {
      return;
    }
    ActiveTransfer& active = *it->second;
    // CURLE_OK means only that an answer arrived. A 404 also comes this way, and Finish marks it
    // as failed.
    if (result == CURLE_OK) {
      long status = 0;
      curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &status);
      active.m_transfer->Finish(static_cast<int>(status), std::move(active.m_answer));
    } else {
      // Curl does not fill the error buffer for every failure; the generic text for the code
      // stands in when it is empty.
      const std::string detail = active.m_errorText[0] != '\0' ? active.m_errorText.data() : curl_easy_strerror(result);
      active.m_transfer->Fail(detail);
    }
    // The handle must leave the multi handle before erase, which cleans it up. The caller's
    // HttpTransfer survives through its own shared pointer.
    curl_multi_remove_handle(m_multi.get(), easy);
    m_active.erase(it);
  }
};

CurlHttpClient::CurlHttpClient() : m_impl(std::make_unique<Impl>()) {
  GlobalInit();
  m_impl->m_multi.reset(curl_multi_init());
}

// Settles whatever is still running, so that a caller holding a transfer sees it done instead of
// waiting forever.
CurlHttpClient::~CurlHttpClient() {
  for (auto& [easy, active] : m_impl->m_active) {
    curl_multi_remove_handle(m_impl->m_multi.get(), easy);
    active->m_transfer->Fail("cancelled");
  }
}

std::shared_ptr<HttpTransfer> CurlHttpClient::Post(const std::string& url, const FormFields& fields) {
  auto active = std::make_unique<ActiveTransfer>();
  std::shared_ptr<HttpTransfer> transfer = active->m_transfer;
  active->m_easy.reset(curl_easy_init());
  CURL* easy = active->m_easy.get();
  if (easy == nullptr || !m_impl->m_multi) {
    transfer->Fail("cannot start an HTTP transfer");
    return transfer;
  }
  for (const auto& [name, value] : fields) {
    // Joins the pairs with separators between them only: a = 1 and b = "x y" become a=1&b=x%20y.
    if (!active->m_body.empty()) {
      active->m_body.push_back('&');
    }
    active->m_body += m_impl->Escape(easy, name) + "=" + m_impl->Escape(easy, value);
  }
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  // Keeps curl from using signals for its timeouts, which matters in a program with several
  // threads.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_POST, 1L);
  // The body is not copied: it lives in `active` until the transfer ends.
  curl_easy_setopt(easy, CURLOPT_POSTFIELDS, active->m_body.c_str());
  curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(active->m_body.size()));
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &WriteBody);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &active->m_answer);
  curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, active->m_errorText.data());
  curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(std::chrono::milliseconds(kTimeout).count()));
  if (curl_multi_add_handle(m_impl->m_multi.get(), easy) != CURLM_OK) {
    transfer->Fail("cannot start an HTTP transfer");
    return transfer;
  }
  // Only the owning pointer moves; the ActiveTransfer keeps its address, so the buffer pointers
  // given to curl above stay valid.
  m_impl->m_active.emplace(easy, std::move(active));
  return transfer;
}

void CurlHttpClient::Poll() {
  if (m_impl->m_active.empty()) {
    return;
  }
  int running = 0;
  const CURLMcode code = curl_multi_perform(m_impl->m_multi.get(), &running);
  if (code != CURLM_OK) {
    Log::Error(std::string("HTTP: ") + curl_multi_strerror(code));
  }
  int queued = 0;
  // The message is invalid once its handle is removed, so the handle and result are passed to End
  // by value.
  while (CURLMsg* message = curl_multi_info_read(m_impl->m_multi.get(), &queued)) {
    if (message->msg == CURLMSG_DONE) {
      m_impl->End(message->easy_handle, message->data.result);
    }
  }
}

std::size_t CurlHttpClient::RunningCount() const { return m_impl->m_active.size(); }

}  // namespace cv
