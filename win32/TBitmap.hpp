// The toolkit's vocabulary that no platform colours, stated once for both
// editions (widgets/).
#pragma once

#include "../widgets/TBitmap.hpp"
