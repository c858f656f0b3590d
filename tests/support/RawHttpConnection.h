// One TCP connection to a loopback port speaking HTTP/1.1 by hand, so tests can send what no client
// library would (floods, slow bytes, pipelined requests) and read every answer in the order it came.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace cv::test {

struct RawResponse {
  int m_Status = 0;
  std::string m_Head;  // status line and header fields
  std::string m_Body;
};

class RawHttpConnection {
 public:
  explicit RawHttpConnection(int port, std::chrono::milliseconds readTimeout = std::chrono::seconds(10)) {
    m_socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    timeval timeout{};
    timeout.tv_sec = static_cast<time_t>(readTimeout.count() / 1000);
    timeout.tv_usec = static_cast<suseconds_t>(readTimeout.count() % 1000 * 1000);
    ::setsockopt(m_socket, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
    const int one = 1;
    ::setsockopt(m_socket, IPPROTO_TCP, TCP_NODELAY, &one, sizeof one);
    m_connected = ::connect(m_socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawHttpConnection() { ::close(m_socket); }
  RawHttpConnection(const RawHttpConnection&) = delete;
  RawHttpConnection& operator=(const RawHttpConnection&) = delete;

  bool Connected() const { return m_connected; }

  // False once the server has closed (or reset) the connection.
  bool Send(const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
      const ssize_t n = ::send(m_socket, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
      if (n <= 0) {
        return false;
      }
      sent += static_cast<std::size_t>(n);
    }
    return true;
  }

  // The next answer, or nothing when the connection closed or the read timed out first.
  std::optional<RawResponse> Read() {
    for (;;) {
      if (std::optional<RawResponse> response = Parse()) {
        return response;
      }
      if (!Fill()) {
        return std::nullopt;
      }
    }
  }

  // True when the server closes the connection before the read time-out (what it sent is skipped).
  bool ClosedByServer() {
    while (Fill()) {
    }
    return m_closed;
  }

 private:
  bool Fill() {
    char chunk[16384];
    const ssize_t n = ::recv(m_socket, chunk, sizeof chunk, 0);
    if (n <= 0) {
      m_closed = n == 0 || errno == ECONNRESET;
      return false;
    }
    m_buffer.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  std::optional<RawResponse> Parse() {
    const std::size_t headEnd = m_buffer.find("\r\n\r\n");
    if (headEnd == std::string::npos) {
      return std::nullopt;
    }
    RawResponse response;
    response.m_Head = m_buffer.substr(0, headEnd);
    response.m_Status = std::atoi(response.m_Head.substr(9, 3).c_str());
    std::size_t length = 0;
    for (const char* name : {"Content-Length: ", "content-length: "}) {
      if (const std::size_t at = response.m_Head.find(name); at != std::string::npos) {
        length = std::stoul(response.m_Head.substr(at + std::string(name).size()));
      }
    }
    if (m_buffer.size() < headEnd + 4 + length) {
      return std::nullopt;
    }
    response.m_Body = m_buffer.substr(headEnd + 4, length);
    m_buffer.erase(0, headEnd + 4 + length);
    return response;
  }

  int m_socket = -1;
  bool m_connected = false;
  bool m_closed = false;
  std::string m_buffer;
};

// A POST of `body` to `target` as one HTTP/1.1 request.
inline std::string PostRequest(const std::string& target, const std::string& body,
                               const std::string& contentType = "application/x-www-form-urlencoded",
                               const std::string& extraFields = "") {
  return "POST " + target + " HTTP/1.1\r\nHost: 127.0.0.1\r\nContent-Type: " + contentType +
         "\r\nContent-Length: " + std::to_string(body.size()) + "\r\n" + extraFields + "\r\n" + body;
}

}  // namespace cv::test
