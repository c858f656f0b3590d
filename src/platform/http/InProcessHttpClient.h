// The test back end: every POST is recorded and, at the next Poll, answered by a handler (for example the
// server's request handling in the same process) or by the next scripted reply.
#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/http/HttpClient.h"

namespace cv {

// What the client sent: the fields and the form-encoded body exactly as it would go on the wire.
struct HttpSentRequest {
  std::string m_Url;
  FormFields m_Fields;
  std::string m_Body;
};

// An answer, or a broken transfer when `m_TransportError` is not empty.
struct HttpReply {
  int m_Status = 200;
  std::string m_Body;
  std::string m_TransportError;
};

class InProcessHttpClient final : public HttpClient {
 public:
  using Handler = std::function<HttpReply(const HttpSentRequest&)>;

  // Without a handler, requests take the scripted replies in order; with none left a transfer fails.
  InProcessHttpClient() = default;
  explicit InProcessHttpClient(Handler handler) : m_handler(std::move(handler)) {}

  std::shared_ptr<HttpTransfer> Post(const std::string& url, const FormFields& fields) override;
  // Answers every transfer started before this call, in the order they were started.
  void Poll() override;
  std::size_t RunningCount() const override { return m_pending.size(); }

  void QueueReply(HttpReply reply) { m_script.push_back(std::move(reply)); }
  const std::vector<HttpSentRequest>& Sent() const { return m_sent; }

 private:
  struct Pending {
    std::size_t m_SentIndex = 0;
    std::shared_ptr<HttpTransfer> m_Transfer;
  };

  Handler m_handler;
  std::deque<HttpReply> m_script;
  std::vector<HttpSentRequest> m_sent;
  std::vector<Pending> m_pending;
};

}  // namespace cv
