// A child process holding idle keep-alive connections to the server under load (its own descriptors:
// the server's end of each is already one in the load tool). Forked before any thread starts.
#pragma once

#include <sys/types.h>

namespace cv {

class IdleHolder {
 public:
  explicit IdleHolder(int count);
  ~IdleHolder();
  IdleHolder(const IdleHolder&) = delete;
  IdleHolder& operator=(const IdleHolder&) = delete;

  // Hands the child the port; the connections that made a request and are held open.
  int Open(int port);

 private:
  static void Hold(int count, int in, int out);

  pid_t m_pid = -1;
  int m_toChild = -1;
  int m_fromChild = -1;
};

}  // namespace cv
