#include "platform/http/InProcessHttpClient.h"

namespace cv {

std::shared_ptr<HttpTransfer> InProcessHttpClient::Post(const std::string& url, const FormFields& fields) {
  m_sent.push_back(HttpSentRequest{url, fields, FormEncode(fields)});
  auto transfer = std::make_shared<HttpTransfer>();
  m_pending.push_back(Pending{m_sent.size() - 1, transfer});
  return transfer;
}

void InProcessHttpClient::Poll() {
  // A handler may start new requests; they wait for the next Poll.
  std::vector<Pending> ready = std::move(m_pending);
  m_pending.clear();
  for (const Pending& pending : ready) {
    HttpReply reply;
    if (m_handler) {
      // Copied: the handler may post and so grow the record list.
      const HttpSentRequest request = m_sent[pending.m_SentIndex];
      reply = m_handler(request);
    } else if (!m_script.empty()) {
      reply = std::move(m_script.front());
      m_script.pop_front();
    } else {
      reply.m_TransportError = "no scripted reply left";
    }
    if (!reply.m_TransportError.empty()) {
      pending.m_Transfer->Fail(std::move(reply.m_TransportError));
    } else {
      pending.m_Transfer->Finish(reply.m_Status, std::move(reply.m_Body));
    }
  }
}

}  // namespace cv
