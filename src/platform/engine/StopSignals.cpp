/*
 * The handler just sets a flag of the type the language lets a signal handler write; the main loop
 * polls it between frames.
 */
#include "platform/engine/StopSignals.h"

#include <csignal>

namespace {
volatile std::sig_atomic_t stopRequested = 0;

extern "C" void RequestStop(int) { stopRequested = 1; }
}  // namespace

void StopSignals::Install() {
  struct sigaction action {};
  action.sa_handler = RequestStop;
  sigemptyset(&action.sa_mask);
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool StopSignals::Requested() { return stopRequested != 0; }
void StopSignals::Clear() { stopRequested = 0; }
