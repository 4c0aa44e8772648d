#include "ClosedPipe.hpp"

// Windows has no SIGPIPE: a write to a closed pipe fails with an error.
void FailWritesToClosedPipes() {}
