#include "hosts/headless/StopSignals.h"

#include <csignal>
#include <cstdio>
#include <initializer_list>

namespace tumbleroo::headless {
namespace {

volatile std::sig_atomic_t caughtSignal = 0;

void noteSignal(int signal) {
  caughtSignal = signal;
}

}  // namespace

void catchStopSignals() {
  struct sigaction action {};
  action.sa_handler = noteSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESETHAND;  // the default comes back: a second signal is not waited for
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaction(signal, &action, nullptr);
}

bool stopRequested() {
  return caughtSignal != 0;
}

void endByStopSignal() {
  if (caughtSignal == 0) return;
  std::fflush(nullptr);
  std::raise(caughtSignal);
}

}  // namespace tumbleroo::headless
