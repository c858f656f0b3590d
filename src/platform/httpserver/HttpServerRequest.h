// One request as the server's handler sees it, and the answer it gives.
#pragma once

#include <string>

namespace cv {

struct HttpServerRequest {
  std::string m_Method;
  std::string m_Target;
  std::string m_Body;
  std::string m_ClientAddress;  // the peer, or the trusted proxy's client
};

struct HttpServerReply {
  HttpServerReply() = default;
  HttpServerReply(int status, std::string body) : m_Status(status), m_Body(std::move(body)) {}

  int m_Status = 200;
  std::string m_Body;
  std::string m_ContentType = "text/plain";
  std::string m_Allow;  // for 405: the methods the target takes
};

}  // namespace cv
