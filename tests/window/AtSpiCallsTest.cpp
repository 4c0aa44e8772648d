// Which calls on the accessibility bus reach Qt's bridge: only those with
// the arguments it reads; the rest get the standard D-Bus error.
#include <QDBusMetaType>
#include <QDBusVariant>
#include <QTest>

#include "TAtSpiCalls.hpp"

using TKind = TAtSpiCalls::TJudgement::TKind;
// The macro has to stand at global scope, outside the unnamed namespace below. It registers the
// enum with Qt's meta-type system, which the TKind column of the test table and its QFETCH go
// through.
Q_DECLARE_METATYPE(TKind)

namespace {

const QString kText = QStringLiteral("org.a11y.atspi.Text");
const QString kAccessible = QStringLiteral("org.a11y.atspi.Accessible");
const QString kProperties = QStringLiteral("org.freedesktop.DBus.Properties");
const QString kInvalidArgs = QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs");
const QString kUnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");

// The wrapper changes the signature, not the value: Variant(0.5) counts as "v", a bare 0.5 as "d".
// The Set rows depend on that difference.
QVariant Variant(const QVariant& value) {
  return QVariant::fromValue(QDBusVariant(value));
}

// The signature the arguments go with on the bus.
QString SignatureOf(const QVariantList& arguments) {
  QString signature;
  // One code per argument, in order: {0, 5} gives "ii", {0, 0u} gives "iu", {kText, "Id",
  // Variant(3)} gives "ssv" and an empty list gives "". A type unknown to QtDBus would add
  // nothing, so a new row should keep to types that have a signature.
  for (const QVariant& argument : arguments)
    signature += QLatin1StringView(QDBusMetaType::typeToSignature(argument.metaType()));
  return signature;
}

}  // namespace

class AtSpiCallsTest : public QObject {
  Q_OBJECT

 private slots:
  // QTest runs this before the test of the same name and then runs that test once per row. Values
  // must be streamed in column order and with the column's type, so the u suffix on a number
  // matters. A row's error is empty exactly when its kind is not Refuse.
  void aCallPassesOnlyWithTheArgumentsTheBridgeReads_data() {
    QTest::addColumn<QString>("interface");
    QTest::addColumn<QString>("member");
    QTest::addColumn<QVariantList>("arguments");
    QTest::addColumn<TKind>("kind");
    QTest::addColumn<QString>("error");
    QTest::newRow("GetText(0, 5)") << kText << "GetText" << QVariantList{0, 5} << TKind::Pass << "";
    QTest::newRow("GetText()") << kText << "GetText" << QVariantList{} << TKind::Refuse
                               << kInvalidArgs;
    QTest::newRow("GetText(0)") << kText << "GetText" << QVariantList{0} << TKind::Refuse
                                << kInvalidArgs;
    QTest::newRow("GetText(0, 5, 1)")
        << kText << "GetText" << QVariantList{0, 5, 1} << TKind::Refuse << kInvalidArgs;
    // The number of arguments is right here, but the signature is "ss" instead of "ii", so
    // counting them is not enough.
    QTest::newRow("GetText of strings")
        << kText << "GetText" << QVariantList{"0", "5"} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("GetTextAtOffset()")
        << kText << "GetTextAtOffset" << QVariantList{} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("GetTextAtOffset(0, boundary)")
        << kText << "GetTextAtOffset" << QVariantList{0, 0u} << TKind::Pass << "";
    // A signed boundary is not the unsigned one AT-SPI sends.
    QTest::newRow("GetTextAtOffset(0, -1)")
        << kText << "GetTextAtOffset" << QVariantList{0, -1} << TKind::Refuse << kInvalidArgs;
    // Only AT-SPI's boundaries, coordinate types and granularities.
    QTest::newRow("GetTextAtOffset(0, 7)")
        << kText << "GetTextAtOffset" << QVariantList{0, 7u} << TKind::Refuse << kInvalidArgs;
    // Together with the row above, this pins the upper edge: 6 passes and 7 does not, though both
    // have the signature "iu".
    QTest::newRow("GetTextAtOffset(0, line end)")
        << kText << "GetTextAtOffset" << QVariantList{0, 6u} << TKind::Pass << "";
    QTest::newRow("GetRangeExtents(0, 1, parent)")
        << kText << "GetRangeExtents" << QVariantList{0, 1, 2u} << TKind::Pass << "";
    QTest::newRow("GetRangeExtents(0, 1, 3)")
        << kText << "GetRangeExtents" << QVariantList{0, 1, 3u} << TKind::Refuse << kInvalidArgs;
    // The type is right, signature "u", so the value alone must cause the refusal. It is the
    // largest 32-bit unsigned number, which has the same bits as a signed -1.
    QTest::newRow("GetExtents(4294967295)")
        << "org.a11y.atspi.Component"
        << "GetExtents" << QVariantList{4294967295u} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("GetStringAtOffset(0, paragraph)")
        << kText << "GetStringAtOffset" << QVariantList{0, 4u} << TKind::Pass << "";
    // The limit belongs to the member: 5 is refused here, while GetTextAtOffset above takes 6. One
    // shared range check would break one of the two.
    QTest::newRow("GetStringAtOffset(0, 5)")
        << kText << "GetStringAtOffset" << QVariantList{0, 5u} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("GetChildAtIndex()")
        << kAccessible << "GetChildAtIndex" << QVariantList{} << TKind::Refuse << kInvalidArgs;
    // An empty list is no fault in itself; it passes where the member takes no arguments.
    QTest::newRow("GetChildren()")
        << kAccessible << "GetChildren" << QVariantList{} << TKind::Pass << "";
    // Both are named by Qt's introspection; the bridge reads the first as
    // Set's third argument and does not answer the second.
    QTest::newRow("Value.SetCurrentValue(0.5)")
        << "org.a11y.atspi.Value"
        << "SetCurrentValue" << QVariantList{0.5} << TKind::Refuse << kUnknownMethod;
    // The error must tell this case apart from SetCurrentValue above: NotSupported here,
    // UnknownMethod there.
    QTest::newRow("GetBoundedRanges")
        << kText << "GetBoundedRanges" << QVariantList{0, 0, 9, 9, 0u, 0u, 0u} << TKind::Refuse
        << "org.freedesktop.DBus.Error.NotSupported";
    QTest::newRow("ScrollSubstringTo")
        << kText << "ScrollSubstringTo" << QVariantList{0, 1, 0u} << TKind::Refuse
        << "org.freedesktop.DBus.Error.NotSupported";
    // The bridge answers a property's getter as a method too, but no client
    // asks so.
    QTest::newRow("GetName()") << kAccessible << "GetName" << QVariantList{} << TKind::Refuse
                               << kUnknownMethod;
    QTest::newRow("another interface") << "org.example.Other"
                                       << "GetText" << QVariantList{0, 5} << TKind::Refuse
                                       << "org.freedesktop.DBus.Error.UnknownInterface";
    // D-Bus lets a call leave out its interface. GetText is then not looked up by its member name
    // alone, though its arguments would pass for Text; Introspect below does pass without one.
    QTest::newRow("no interface") << ""
                                  << "GetText" << QVariantList{0, 5} << TKind::Refuse
                                  << "org.freedesktop.DBus.Error.UnknownInterface";
    QTest::newRow("Introspect") << "org.freedesktop.DBus.Introspectable"
                                << "Introspect" << QVariantList{} << TKind::Pass << "";
    // The braces make a list holding the number 1, not a list of length one with an empty value,
    // so the signature is "i".
    QTest::newRow("Introspect(1)")
        << "org.freedesktop.DBus.Introspectable"
        << "Introspect" << QVariantList{1} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("Introspect without an interface")
        << ""
        << "Introspect" << QVariantList{} << TKind::Pass << "";

    QTest::newRow("Get(Text, CharacterCount)")
        << kProperties << "Get" << QVariantList{kText, "CharacterCount"} << TKind::Pass << "";
    QTest::newRow("Get()") << kProperties << "Get" << QVariantList{} << TKind::Refuse
                           << kInvalidArgs;
    QTest::newRow("Get(Text)") << kProperties << "Get" << QVariantList{kText} << TKind::Refuse
                               << kInvalidArgs;
    // The bridge would read GetBoundedRanges' seven arguments from these two.
    QTest::newRow("Get(Text, BoundedRanges)")
        << kProperties << "Get" << QVariantList{kText, "BoundedRanges"} << TKind::Refuse
        << kInvalidArgs;
    QTest::newRow("Get(Text, Text)")
        << kProperties << "Get" << QVariantList{kText, "Text"} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("Get(Accessible, Name)")
        << kProperties << "Get" << QVariantList{kAccessible, "Name"} << TKind::Pass << "";
    // Name passes for Accessible in the row above, so a property has to be checked against the
    // interface given with it.
    QTest::newRow("Get(Text, Name)")
        << kProperties << "Get" << QVariantList{kText, "Name"} << TKind::Refuse << kInvalidArgs;
    QTest::newRow("Set(Value, CurrentValue)")
        << kProperties << "Set"
        << QVariantList{"org.a11y.atspi.Value", "CurrentValue", Variant(0.5)} << TKind::Pass << "";
    // The error is empty as for Pass, so the kind is all that sets this outcome apart.
    QTest::newRow("Set(Application, Id)")
        << kProperties << "Set" << QVariantList{"org.a11y.atspi.Application", "Id", Variant(3)}
        << TKind::PassUnanswered << "";
    // The call is well formed, "ssv", and names a property of Text, hence PropertyReadOnly and not
    // InvalidArgs.
    QTest::newRow("Set(Text, CaretOffset)")
        << kProperties << "Set" << QVariantList{kText, "CaretOffset", Variant(3)} << TKind::Refuse
        << "org.freedesktop.DBus.Error.PropertyReadOnly";
    // The same call as the passing one above except for the wrapper: its signature is "ssd", not
    // "ssv".
    QTest::newRow("Set(Value, CurrentValue) without a variant")
        << kProperties << "Set" << QVariantList{"org.a11y.atspi.Value", "CurrentValue", 0.5}
        << TKind::Refuse << kInvalidArgs;
    QTest::newRow("Set(Application, Id) without a value")
        << kProperties << "Set" << QVariantList{"org.a11y.atspi.Application", "Id"} << TKind::Refuse
        << kInvalidArgs;
    QTest::newRow("GetAll(Text)") << kProperties << "GetAll" << QVariantList{kText} << TKind::GetAll
                                  << "";
    QTest::newRow("GetAll()") << kProperties << "GetAll" << QVariantList{} << TKind::Refuse
                              << kInvalidArgs;
    QTest::newRow("GetAll(1)") << kProperties << "GetAll" << QVariantList{1} << TKind::Refuse
                               << kInvalidArgs;
    QTest::newRow("Properties.Other")
        << kProperties << "Other" << QVariantList{kText} << TKind::Refuse << kUnknownMethod;
  }
  void aCallPassesOnlyWithTheArgumentsTheBridgeReads() {
    QFETCH(QString, interface);
    QFETCH(QString, member);
    QFETCH(QVariantList, arguments);
    QFETCH(TKind, kind);
    QFETCH(QString, error);
    // The signature is worked out from the row's arguments, so the two cannot disagree in a row.
    const TAtSpiCalls::TJudgement judgement =
        TAtSpiCalls::Judge({interface, member, SignatureOf(arguments), arguments});
    QCOMPARE(judgement.kind, kind);
    QCOMPARE(judgement.error, error);
    // A reason must be present exactly when there is an error; its wording is left open.
    QCOMPARE(judgement.reason.isEmpty(), error.isEmpty());
  }

  void getAllAsksForTheInterfacesProperties() {
    // The extra parentheses keep the preprocessor from splitting the macro's argument at the comma
    // inside the braces. The comparison also fixes the order of the names.
    QCOMPARE(TAtSpiCalls::PropertiesOf(kText),
             (QStringList{QStringLiteral("CharacterCount"), QStringLiteral("CaretOffset")}));
    QVERIFY(TAtSpiCalls::PropertiesOf(kAccessible).contains(QStringLiteral("Name")));
    QVERIFY(TAtSpiCalls::PropertiesOf(QStringLiteral("org.example.Other")).isEmpty());
    // An empty list does not mean an unknown interface: Component gives one too, yet its
    // GetExtents is refused above for its arguments, not with UnknownInterface.
    QVERIFY(TAtSpiCalls::PropertiesOf(QStringLiteral("org.a11y.atspi.Component")).isEmpty());
  }
};

// No application object is created, so tests added here cannot count on an event loop.
QTEST_APPLESS_MAIN(AtSpiCallsTest)
#include "AtSpiCallsTest.moc"
