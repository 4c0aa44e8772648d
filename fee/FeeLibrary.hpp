// The fee library: the schedule, the six-byte real, the fee computation and
// the number texts. Standard C++ only; the window is elsewhere.
#pragma once

#include "Errors.hpp"
#include "Fee.hpp"
#include "NumberText.hpp"
#include "Real48.hpp"
#include "Schedule.hpp"
