#include "TAtSpiCalls.hpp"

#include <QLatin1StringView>
#include <algorithm>
#include <iterator>

namespace {

using TKind = TAtSpiCalls::TJudgement::TKind;

// The AT-SPI interfaces are named "org.a11y.atspi." and the short name here.
constexpr QLatin1StringView kAtSpi("org.a11y.atspi.");
constexpr QLatin1StringView kProperties("org.freedesktop.DBus.Properties");
constexpr QLatin1StringView kIntrospectable("org.freedesktop.DBus.Introspectable");

struct TMethod {
  const char* interface;
  const char* member;
  const char* signature;  // the arguments the bridge reads, in order
};

// Every method the bridge answers, of Qt 6.4 and of Qt 6.8 (which adds
// Selection, TableCell, GetStringAtOffset and GetAccessibleId), with what it reads. Where the
// bridge reads fewer arguments than AT-SPI gives the method (GetAccessibleAtPoint's and
// GetOffsetAtPoint's coordinate type, the setters of Component, which read
// none), the call still has AT-SPI's.
// Left out: what the bridge lists but reads otherwise (Value.SetCurrentValue,
// which it reads as the setter of the property, its third argument a
// variant) or does not answer (Application.GetApplicationBusAddress), and
// the getters of properties called as methods (GetName, GetChildCount, ...),
// which AT-SPI reads through Properties.
constexpr TMethod kMethods[] = {
    {"Accessible", "GetChildAtIndex", "i"},
    {"Accessible", "GetChildren", ""},
    {"Accessible", "GetIndexInParent", ""},
    {"Accessible", "GetRelationSet", ""},
    {"Accessible", "GetRole", ""},
    {"Accessible", "GetRoleName", ""},
    {"Accessible", "GetLocalizedRoleName", ""},
    {"Accessible", "GetState", ""},
    {"Accessible", "GetAttributes", ""},
    {"Accessible", "GetApplication", ""},
    {"Accessible", "GetInterfaces", ""},
    {"Accessible", "GetAccessibleId", ""},
    {"Action", "GetDescription", "i"},
    {"Action", "GetName", "i"},
    {"Action", "GetKeyBinding", "i"},
    {"Action", "GetActions", ""},
    {"Action", "DoAction", "i"},
    {"Application", "GetLocale", "u"},
    {"Component", "Contains", "iiu"},
    {"Component", "GetAccessibleAtPoint", "iiu"},
    {"Component", "GetExtents", "u"},
    {"Component", "GetPosition", "u"},
    {"Component", "GetSize", ""},
    {"Component", "GetLayer", ""},
    {"Component", "GetMDIZOrder", ""},
    {"Component", "GrabFocus", ""},
    {"Component", "GetAlpha", ""},
    {"Component", "SetExtents", "iiiiu"},
    {"Component", "SetPosition", "iiu"},
    {"Component", "SetSize", "ii"},
    {"EditableText", "SetTextContents", "s"},
    {"EditableText", "InsertText", "isi"},
    {"EditableText", "CopyText", "ii"},
    {"EditableText", "CutText", "ii"},
    {"EditableText", "DeleteText", "ii"},
    {"EditableText", "PasteText", "i"},
    {"Selection", "GetSelectedChild", "i"},
    {"Selection", "SelectChild", "i"},
    {"Selection", "DeselectSelectedChild", "i"},
    {"Selection", "IsChildSelected", "i"},
    {"Selection", "SelectAll", ""},
    {"Selection", "ClearSelection", ""},
    {"Selection", "DeselectChild", "i"},
    {"Table", "GetAccessibleAt", "ii"},
    {"Table", "GetIndexAt", "ii"},
    {"Table", "GetRowAtIndex", "i"},
    {"Table", "GetColumnAtIndex", "i"},
    {"Table", "GetRowDescription", "i"},
    {"Table", "GetColumnDescription", "i"},
    {"Table", "GetRowExtentAt", "ii"},
    {"Table", "GetColumnExtentAt", "ii"},
    {"Table", "GetRowHeader", "i"},
    {"Table", "GetColumnHeader", "i"},
    {"Table", "GetSelectedRows", ""},
    {"Table", "GetSelectedColumns", ""},
    {"Table", "IsRowSelected", "i"},
    {"Table", "IsColumnSelected", "i"},
    {"Table", "IsSelected", "ii"},
    {"Table", "AddRowSelection", "i"},
    {"Table", "AddColumnSelection", "i"},
    {"Table", "RemoveRowSelection", "i"},
    {"Table", "RemoveColumnSelection", "i"},
    {"Table", "GetRowColumnExtentsAtIndex", "i"},
    {"TableCell", "GetRowColumnSpan", ""},
    {"TableCell", "GetColumnHeaderCells", ""},
    {"TableCell", "GetRowHeaderCells", ""},
    {"Text", "GetStringAtOffset", "iu"},
    {"Text", "GetText", "ii"},
    {"Text", "SetCaretOffset", "i"},
    {"Text", "GetTextBeforeOffset", "iu"},
    {"Text", "GetTextAtOffset", "iu"},
    {"Text", "GetTextAfterOffset", "iu"},
    {"Text", "GetCharacterAtOffset", "i"},
    {"Text", "GetAttributeValue", "is"},
    {"Text", "GetAttributes", "i"},
    {"Text", "GetDefaultAttributes", ""},
    {"Text", "GetCharacterExtents", "iu"},
    {"Text", "GetOffsetAtPoint", "iiu"},
    {"Text", "GetNSelections", ""},
    {"Text", "GetSelection", "i"},
    {"Text", "AddSelection", "ii"},
    {"Text", "RemoveSelection", "i"},
    {"Text", "SetSelection", "iii"},
    {"Text", "GetRangeExtents", "iiu"},
    {"Text", "GetAttributeRun", "ib"},
    {"Text", "GetDefaultAttributeSet", ""},
};

// Arguments the bridge takes only among AT-SPI's values: a coordinate type
// (0 to 2: the screen, the window, the parent), a text granularity (0 to 4)
// or a text boundary (0 to 6). For another coordinate type or granularity
// Qt 6.8's bridge says so on standard error; another boundary it asserts
// against (in a debug build) and takes for a character.
struct TRange {
  const char* interface;
  const char* member;
  int argument;  // its place
  uint largest;
};

constexpr TRange kRanges[] = {
    {"Component", "Contains", 2, 2},       {"Component", "GetAccessibleAtPoint", 2, 2},
    {"Component", "GetExtents", 0, 2},     {"Component", "GetPosition", 0, 2},
    {"Component", "SetExtents", 4, 2},     {"Component", "SetPosition", 2, 2},
    {"Text", "GetCharacterExtents", 1, 2}, {"Text", "GetOffsetAtPoint", 2, 2},
    {"Text", "GetRangeExtents", 2, 2},     {"Text", "GetStringAtOffset", 1, 4},
    {"Text", "GetTextBeforeOffset", 1, 6}, {"Text", "GetTextAtOffset", 1, 6},
    {"Text", "GetTextAfterOffset", 1, 6},
};

// What the bridge takes and answers badly, answered here that it is not
// supported: it has no D-Bus type for the ranges GetBoundedRanges returns,
// so it says so on standard error instead, and the caller waits for its own
// time-out; it says on standard error at every ScrollSubstringTo (Qt 6.8)
// that it leaves out the scroll type.
constexpr TMethod kNotSupported[] = {
    {"Text", "GetBoundedRanges", "iiiiuuu"},
    {"Text", "ScrollSubstringTo", "iiu"},
};

// Whether Set may change a property: where it may, the bridge reads Set's
// third argument, a variant; it answers the setter of Value's, not that of
// Application's.
enum class TWrite { No, Answered, Unanswered };

struct TProperty {
  const char* interface;
  const char* name;
  TWrite write;
};

// Every property the bridge answers Get for, of Qt 6.4 and 6.8.
constexpr TProperty kPropertyTable[] = {
    {"Accessible", "Name", TWrite::No},
    {"Accessible", "Description", TWrite::No},
    {"Accessible", "Parent", TWrite::No},
    {"Accessible", "ChildCount", TWrite::No},
    {"Accessible", "HelpText", TWrite::No},
    {"Accessible", "AccessibleId", TWrite::No},
    {"Action", "NActions", TWrite::No},
    {"Application", "ToolkitName", TWrite::No},
    {"Application", "Version", TWrite::No},
    {"Application", "Id", TWrite::Unanswered},
    {"Selection", "NSelectedChildren", TWrite::No},
    {"Table", "NRows", TWrite::No},
    {"Table", "NColumns", TWrite::No},
    {"Table", "Caption", TWrite::No},
    {"Table", "Summary", TWrite::No},
    {"Table", "NSelectedRows", TWrite::No},
    {"Table", "NSelectedColumns", TWrite::No},
    {"TableCell", "ColumnSpan", TWrite::No},
    {"TableCell", "Position", TWrite::No},
    {"TableCell", "RowSpan", TWrite::No},
    {"TableCell", "Table", TWrite::No},
    {"Text", "CharacterCount", TWrite::No},
    {"Text", "CaretOffset", TWrite::No},
    {"Value", "MinimumValue", TWrite::No},
    {"Value", "MaximumValue", TWrite::No},
    {"Value", "MinimumIncrement", TWrite::No},
    {"Value", "CurrentValue", TWrite::Answered},
};

// The interface's short name where it is one of AT-SPI's, else empty.
QString ShortName(const QString& interface) {
  return interface.startsWith(kAtSpi) ? interface.mid(kAtSpi.size()) : QString();
}

bool IsAtSpiInterface(const QString& shortName) {
  return !shortName.isEmpty() && (std::any_of(std::begin(kMethods), std::end(kMethods),
                                              [&](const TMethod& m) {
                                                return shortName == QLatin1StringView(m.interface);
                                              }) ||
                                  std::any_of(std::begin(kPropertyTable), std::end(kPropertyTable),
                                              [&](const TProperty& p) {
                                                return shortName == QLatin1StringView(p.interface);
                                              }));
}

const TProperty* PropertyAt(const QString& interface, const QString& name) {
  const QString shortName = ShortName(interface);
  const auto* found =
      std::find_if(std::begin(kPropertyTable), std::end(kPropertyTable), [&](const TProperty& p) {
        return shortName == QLatin1StringView(p.interface) && name == QLatin1StringView(p.name);
      });
  return found == std::end(kPropertyTable) ? nullptr : found;
}

TAtSpiCalls::TJudgement Pass() {
  return {TKind::Pass, {}, {}};
}

TAtSpiCalls::TJudgement Refuse(const char* error, const QString& reason) {
  return {TKind::Refuse, QString::fromLatin1(error), reason};
}

TAtSpiCalls::TJudgement WrongArguments(const TAtSpiCalls::TCall& call, const QString& expected) {
  return Refuse("org.freedesktop.DBus.Error.InvalidArgs",
                QStringLiteral("%1.%2 takes (%3), not (%4)")
                    .arg(call.interface, call.member, expected, call.signature));
}

TAtSpiCalls::TJudgement JudgeProperties(const TAtSpiCalls::TCall& call) {
  const QString member = call.member;
  const QList<QVariant> arguments = call.arguments;
  if (member == QLatin1StringView("GetAll"))
    return call.signature == QLatin1StringView("s") ? TAtSpiCalls::TJudgement{TKind::GetAll, {}, {}}
                                                    : WrongArguments(call, QStringLiteral("s"));
  const bool get = member == QLatin1StringView("Get");
  if (!get && member != QLatin1StringView("Set"))
    return Refuse("org.freedesktop.DBus.Error.UnknownMethod",
                  QStringLiteral("%1 has no method %2").arg(kProperties, member));
  const QString expected = get ? QStringLiteral("ss") : QStringLiteral("ssv");
  if (call.signature != expected) return WrongArguments(call, expected);
  const QString interface = arguments.at(0).toString();
  const QString name = arguments.at(1).toString();
  const TProperty* property = PropertyAt(interface, name);
  if (!property)
    return Refuse("org.freedesktop.DBus.Error.InvalidArgs",
                  QStringLiteral("%1 has no property %2").arg(interface, name));
  if (get) return Pass();
  switch (property->write) {
    case TWrite::No:
      return Refuse("org.freedesktop.DBus.Error.PropertyReadOnly",
                    QStringLiteral("%1.%2 is read-only").arg(interface, name));
    case TWrite::Answered:
      return Pass();
    case TWrite::Unanswered:
      return {TKind::PassUnanswered, {}, {}};
  }
  return Pass();
}

}  // namespace

namespace TAtSpiCalls {

TJudgement Judge(const TCall& call) {
  const QString interface = call.interface;
  const QString member = call.member;
  // Qt answers Introspect itself, from the bridge's description.
  const bool introspect = member == QLatin1StringView("Introspect");
  if ((interface.isEmpty() || interface == kIntrospectable) && introspect)
    return call.signature.isEmpty() ? Pass() : WrongArguments(call, {});
  if (interface == kIntrospectable)
    return Refuse("org.freedesktop.DBus.Error.UnknownMethod",
                  QStringLiteral("%1 has no method %2").arg(interface, member));
  if (interface == kProperties) return JudgeProperties(call);
  const QString shortName = ShortName(interface);
  if (!IsAtSpiInterface(shortName))
    return Refuse("org.freedesktop.DBus.Error.UnknownInterface",
                  QStringLiteral("no interface '%1' here").arg(interface));
  const auto named = [&](const TMethod& m) {
    return shortName == QLatin1StringView(m.interface) && member == QLatin1StringView(m.member);
  };
  if (std::any_of(std::begin(kNotSupported), std::end(kNotSupported), named))
    return Refuse("org.freedesktop.DBus.Error.NotSupported",
                  QStringLiteral("%1.%2 is not supported").arg(interface, member));
  const auto* method = std::find_if(std::begin(kMethods), std::end(kMethods), named);
  if (method == std::end(kMethods))
    return Refuse("org.freedesktop.DBus.Error.UnknownMethod",
                  QStringLiteral("%1 has no method %2").arg(interface, member));
  const QString expected = QString::fromLatin1(method->signature);
  if (call.signature != expected) return WrongArguments(call, expected);
  for (const TRange& range : kRanges)
    if (named({range.interface, range.member, ""}) &&
        call.arguments.at(range.argument).toUInt() > range.largest)
      return Refuse("org.freedesktop.DBus.Error.InvalidArgs",
                    QStringLiteral("%1.%2 takes from 0 to %3 as argument %4")
                        .arg(interface, member)
                        .arg(range.largest)
                        .arg(range.argument + 1));
  return Pass();
}

QStringList PropertiesOf(const QString& interface) {
  const QString shortName = ShortName(interface);
  QStringList names;
  for (const TProperty& property : kPropertyTable)
    if (shortName == QLatin1StringView(property.interface))
      names << QString::fromLatin1(property.name);
  return names;
}

}  // namespace TAtSpiCalls
