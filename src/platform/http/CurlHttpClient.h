// The libcurl back end: one multi handle, advanced by Poll with curl_multi_perform and
// curl_multi_info_read (never a call that waits). Each transfer gives up after kTimeout: the game's
// answers are a few hundred bytes, so a transfer that takes longer has stalled, and the player is
// better told than kept behind the busy indicator for curl's usual minute.
#pragma once

#include <chrono>
#include <memory>

#include "platform/http/HttpClient.h"

namespace cv {

class CurlHttpClient final : public HttpClient {
 public:
  static constexpr std::chrono::seconds kTimeout{15};

  CurlHttpClient();
  ~CurlHttpClient() override;  // transfers still running fail with "cancelled"
  CurlHttpClient(const CurlHttpClient&) = delete;
  CurlHttpClient& operator=(const CurlHttpClient&) = delete;

  std::shared_ptr<HttpTransfer> Post(const std::string& url, const FormFields& fields) override;
  void Poll() override;
  std::size_t RunningCount() const override;

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};

}  // namespace cv
