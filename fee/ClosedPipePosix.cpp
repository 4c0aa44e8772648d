/*
 * Ignores SIGPIPE process-wide, so it must run before any output.
 */
#include "ClosedPipe.hpp"

#include <csignal>

void FailWritesToClosedPipes() {
  // Such writes then return EPIPE.
  std::signal(SIGPIPE, SIG_IGN);
}
