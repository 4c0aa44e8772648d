// What a reader reads before and after an object (flows-from and flows-to),
// told on the accessibility bus where Qt's bridge cannot tell it: its
// relations know none before Qt 6.6, and a screen reader of that time
// (Orca 43) goes on in say all by flows-to alone. Here the bridge's answer
// to a relation set is given in its place: the relations Qt tells, as it
// tells them, and the two flows. Which objects flow into which is
// TAccessible's.
#pragma once

#include <functional>

class QAccessibleInterface;

namespace TAccessibleRelations {

struct TFlow {
  QAccessibleInterface* From = nullptr;  // read before it
  QAccessibleInterface* To = nullptr;    // read after it
};

// Answers the relation set of each object on the bus, with the flows that
// `flowOf` gives it, once the bridge has registered its objects; does
// nothing before that, or again.
void Install(std::function<TFlow(QAccessibleInterface*)> flowOf);

}  // namespace TAccessibleRelations
