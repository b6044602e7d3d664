#pragma once
// The Python test server (http_test_server.py) as a child process on a free local port.
#include <sys/types.h>

#include <string>
#include <vector>

namespace tumbleroo::test {

class LocalHttpServer {
 public:
  // Starts the server and waits for it to report its port; started() tells whether it came up.
  LocalHttpServer();
  // The same for another server script that reports its port alike, run with these arguments.
  LocalHttpServer(const std::string& script, const std::vector<std::string>& arguments);
  // Kills the server and waits for it to end.
  ~LocalHttpServer();
  LocalHttpServer(const LocalHttpServer&) = delete;
  LocalHttpServer& operator=(const LocalHttpServer&) = delete;

  bool started() const { return port_ > 0; }
  // "http://127.0.0.1:<port>" followed by the path.
  std::string url(const std::string& path) const;

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

}  // namespace tumbleroo::test
