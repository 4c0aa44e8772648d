// A guard in front of Qt's AT-SPI bridge: every call another client makes
// on the accessibility bus reaches the bridge only with the arguments the
// bridge reads, and with arguments it can answer at once. A call the bridge
// could not take gets the standard D-Bus error instead (which calls it
// takes is TAtSpiCalls'), and Properties.GetAll, which the bridge cannot
// take at all, is answered here from its answers to Get. Qt 6's bridge
// measures a range of text character by character up to and including its
// end offset, so a range that ends at the largest offset never ends; here
// each range is first cut to the text.
// What the objects say is TAccessible's.
#pragma once

namespace TAtSpiGuard {

// Turns the bridge on where the start-up handed it a bus
// (AT_SPI_BUS_ADDRESS), or the X root window names one that answers
// (TAccessibilityBus), and guards it; before anything else asks for the
// bridge. Qt 6.4's bridge says it is on for such a bus before it listens,
// and stays off; Qt 6.8's turns itself on.
void StartBridge();

// Puts the guard in front of the bridge, once the bridge has registered its
// objects on the accessibility bus; does nothing before that, or again.
void Install();

}  // namespace TAtSpiGuard
