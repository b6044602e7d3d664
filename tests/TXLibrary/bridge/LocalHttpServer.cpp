/*
 * Runs a Python script as a child process and learns its port from the first line it prints into a
 * pipe. Any failure on the way leaves the port at 0, which callers see as not started. The
 * destructor ends the child and collects its exit status.
 */
#include "tests/TXLibrary/bridge/LocalHttpServer.h"

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

extern char** environ;

namespace tumbleroo::test {
namespace {

constexpr const char* kPython = "/usr/bin/python3";
constexpr int kStartTimeoutMs = 10000;

// The first line the child writes: its port.
int readPort(int fd) {
  std::string line;
  char c = 0;
  // The length limit stops a child that never ends its line.
  while (line.size() < 16) {
    pollfd ready{fd, POLLIN, 0};
    // The timeout applies to each byte, not to the whole line. A closed pipe makes read() return 0
    // and also gives port 0.
    if (poll(&ready, 1, kStartTimeoutMs) != 1 || read(fd, &c, 1) != 1) return 0;
    if (c == '\n') break;
    line += c;
  }
  return std::atoi(line.c_str());
}

}  // namespace

LocalHttpServer::LocalHttpServer() : LocalHttpServer(TUMBLEROO_HTTP_TEST_SERVER, {}) {}

LocalHttpServer::LocalHttpServer(const std::string& script, const std::vector<std::string>& arguments) {
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  // These pointers borrow from the parameters, which live until the spawn has returned.
  std::vector<char*> argv = {const_cast<char*>(kPython), const_cast<char*>(script.c_str())};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  if (posix_spawn(&pid_, kPython, &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, a child that exits early ends the read instead of leaving
  // it to the timeout.
  close(out[1]);
  if (pid_ > 0) port_ = readPort(out[0]);
  close(out[0]);
}

LocalHttpServer::~LocalHttpServer() {
  if (pid_ <= 0) return;
  kill(pid_, SIGTERM);
  int status = 0;
  // Without this wait the ended child would stay behind as a zombie.
  waitpid(pid_, &status, 0);
}

std::string LocalHttpServer::url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

}  // namespace tumbleroo::test
