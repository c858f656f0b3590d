// Starts form POSTs and advances them from the frame loop. Poll never blocks; transfers finish only
// inside Poll, so everything happens on the caller's thread.
#pragma once

#include <memory>
#include <string>

#include "platform/crypto/FormEncoding.h"
#include "platform/http/HttpTransfer.h"

namespace cv {

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Starts a POST of the fields, form-encoded, to `url`. The transfer is shared: it stays valid for the
  // caller after the client has finished with it.
  virtual std::shared_ptr<HttpTransfer> Post(const std::string& url, const FormFields& fields) = 0;
  // Once per frame: moves running transfers on and finishes those that ended.
  virtual void Poll() = 0;
  // Transfers started and not yet done.
  virtual std::size_t RunningCount() const = 0;
};

}  // namespace cv
