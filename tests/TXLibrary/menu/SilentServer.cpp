/*
 * Listens on a loopback TCP port without ever accepting, so a client connects and then waits for
 * an answer. Check listening() before using url(), since a failed setup leaves the port at 0.
 */
#include "tests/TXLibrary/menu/SilentServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace tumbleroo::test {

SilentServer::SilentServer() {
  socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (socket_ < 0) return;
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname reads back after the bind.
  address.sin_port = 0;
  socklen_t length = sizeof address;
  // The kernel completes connections into the backlog; nobody ever reads them.
  if (::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(socket_, 8) != 0 ||
      ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
    return;
  }
  port_ = ntohs(address.sin_port);
}

SilentServer::~SilentServer() {
  if (socket_ >= 0) ::close(socket_);
}

std::string SilentServer::url() const {
  return "http://127.0.0.1:" + std::to_string(port_);
}

}  // namespace tumbleroo::test
