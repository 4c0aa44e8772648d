// The fee library: the schedule, the six-byte real, the fee computation and
// the number texts. Standard C++ only; the window is elsewhere.
#pragma once

#include "fee/Errors.hpp"
#include "fee/Fee.hpp"
#include "fee/NumberText.hpp"
#include "fee/Real48.hpp"
#include "fee/Schedule.hpp"
