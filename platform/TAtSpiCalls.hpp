// Which calls Qt's AT-SPI bridge can take. The bridge (Qt 6.4 to 6.8) reads
// each call's arguments by their place without counting them, so a call
// with fewer than it reads crashes the program; it also takes
// Properties.Get(interface, name) for the method "Get" + name, with the
// method's arguments, and GetAll for a Get of a property named by an
// argument that is not there. Here every call is judged against the table
// of the methods and properties the bridge answers, each with the
// arguments it reads: it passes only with exactly those, and with AT-SPI's
// values where the bridge knows no others; anything else gets the standard
// D-Bus error. Whether the object has the interface is the guard's.
//   Text.GetText(0, 5)                           -> pass
//   Text.GetText(0)                              -> InvalidArgs
//   Properties.Get("org.a11y.atspi.Text", "CharacterCount") -> pass
//   Properties.Get("org.a11y.atspi.Text", "BoundedRanges")  -> InvalidArgs
//   Properties.GetAll("org.a11y.atspi.Accessible")          -> answered by the guard
// Sending the error, and answering GetAll, is the guard's (TAtSpiGuard).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

namespace TAtSpiCalls {

struct TJudgement {
  enum class TKind {
    Pass,            // the bridge takes it as it comes
    PassUnanswered,  // the bridge takes it, and sends no reply: the guard does
    GetAll,          // the guard answers it, with the bridge's answer to each Get
    Refuse,          // answered with the error
  };
  TKind kind = TKind::Refuse;
  QString error;   // a D-Bus error name, for Refuse
  QString reason;  // its message
};

// A method call on one of the bridge's objects, as it came.
struct TCall {
  QString interface;
  QString member;
  QString signature;  // of its arguments
  QList<QVariant> arguments;
};

// What is done with `call`.
TJudgement Judge(const TCall& call);

// The properties of `interface` that the bridge answers Get for (on an
// object that has the interface): none for an interface it does not know.
QStringList PropertiesOf(const QString& interface);

}  // namespace TAtSpiCalls
