// A guard in front of Qt's AT-SPI bridge: every call a screen reader makes
// reaches the bridge with arguments it can answer at once. Qt 6's bridge
// measures a range of text character by character up to and including its
// end offset, so a range that ends at the largest offset never ends; here
// each range is first cut to the text.
// What the objects say is TAccessible's; the bridge's other calls pass
// as they come.
#pragma once

namespace TAtSpiGuard {

// Puts the guard in front of the bridge, once the bridge has registered its
// objects on the accessibility bus; does nothing before that, or again.
void Install();

}  // namespace TAtSpiGuard
