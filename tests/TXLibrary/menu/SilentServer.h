#pragma once
// A local address that accepts connections and never answers, so a request to it stays
// pending for as long as the test needs.
#include <string>

namespace tumbleroo::test {

class SilentServer {
 public:
  SilentServer();
  ~SilentServer();
  SilentServer(const SilentServer&) = delete;
  SilentServer& operator=(const SilentServer&) = delete;

  bool listening() const { return port_ > 0; }
  // "http://127.0.0.1:<port>".
  std::string url() const;

 private:
  int socket_ = -1;
  int port_ = 0;
};

}  // namespace tumbleroo::test
