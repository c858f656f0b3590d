/*
 * Forks a child that opens the connections and keeps them, with one pipe in each direction. Open
 * sends the port and blocks until the child reports how many connections got a reply. The
 * destructor closes the pipes, which ends the child's last read, and then reaps it.
 */
#include "IdleHolder.h"

#include <sys/wait.h>
#include <unistd.h>

#include <memory>
#include <vector>

#include "support/RawHttpConnection.h"

namespace cv {

IdleHolder::IdleHolder(int count) {
  int toChild[2];
  int fromChild[2];
  if (count <= 0 || ::pipe(toChild) != 0 || ::pipe(fromChild) != 0) {
    // m_pid stays -1 here, so Open gives 0 and the destructor has nothing to do.
    return;
  }
  m_pid = ::fork();
  if (m_pid == 0) {
    ::close(toChild[1]);
    ::close(fromChild[0]);
    Hold(count, toChild[0], fromChild[1]);
    ::_exit(0);
  }
  ::close(toChild[0]);
  ::close(fromChild[1]);
  m_toChild = toChild[1];
  m_fromChild = fromChild[0];
}

IdleHolder::~IdleHolder() {
  if (m_pid > 0) {
    ::close(m_toChild);  // the child's cue to close everything and exit
    ::close(m_fromChild);
    ::waitpid(m_pid, nullptr, 0);
  }
}

// Good for one call: the child reads a single port, and anything written later ends its final read
// and makes it exit.
int IdleHolder::Open(int port) {
  if (m_pid <= 0 || ::write(m_toChild, &port, sizeof port) != sizeof port) {
    return 0;
  }
  int held = 0;
  return ::read(m_fromChild, &held, sizeof held) == sizeof held ? held : 0;
}

void IdleHolder::Hold(int count, int in, int out) {
  int port = 0;
  if (::read(in, &port, sizeof port) != sizeof port) {
    return;
  }
  std::vector<std::unique_ptr<test::RawHttpConnection>> connections;
  int held = 0;
  for (int i = 0; i < count; ++i) {
    auto connection = std::make_unique<test::RawHttpConnection>(port);
    // One cheap request (refused by method, no database work), then the connection stays idle.
    if (connection->Send("GET / HTTP/1.1\r\nHost: idle\r\n\r\n") && connection->Read()) {
      ++held;
    }
    connections.push_back(std::move(connection));
  }
  (void)!::write(out, &held, sizeof held);
  char byte = 0;
  (void)!::read(in, &byte, 1);  // until the parent closes the pipe
}

}  // namespace cv
