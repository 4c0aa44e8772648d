"""Every D-Bus call another client can make on the program's objects on the
accessibility bus, as a careless or hostile inspector would: on every object
path it exports (its accessible tree and what Introspect names), every
method of every interface Introspect lists, with no arguments, with too few,
with arguments of the wrong type, with one too many and with the right ones;
Properties' Get of every property and of every method's name, Set, GetAll of
every interface, and the same three with arguments missing or wrong; and
methods the interfaces do not list. Each call must be answered (a reply or
an error) within a bound, and the program must stay alive and go on
answering. Usage: atspi-calls.py PROCESS_ID ACCESSIBILITY_BUS_ADDRESS
"""
import os
import sys
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

PID = int(sys.argv[1])
ADDRESS = sys.argv[2]
PATIENCE_MS = 5000  # an answer later than this is a hang
PROPERTIES = "org.freedesktop.DBus.Properties"
ACCESSIBLE = "org.a11y.atspi.Accessible"

bus = Gio.DBusConnection.new_for_address_sync(
    ADDRESS, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
    None, None)


def alive():
    try:
        with open(f"/proc/{PID}/stat") as stat:
            return stat.read().rsplit(")", 1)[1].split()[0] != "Z"
    except FileNotFoundError:
        return False


def bus_name():
    """The program's unique name on the bus."""
    end = time.monotonic() + 10
    while time.monotonic() < end:
        names = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                              "ListNames", None, None, 0, PATIENCE_MS, None).unpack()[0]
        for name in names:
            if not name.startswith(":"):
                continue
            try:
                pid = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus",
                                    "GetConnectionUnixProcessID", GLib.Variant("(s)", (name,)), None, 0,
                                    PATIENCE_MS, None).unpack()[0]
            except GLib.Error:
                continue
            if pid == PID:
                return name
        time.sleep(0.1)
    sys.exit(f"FAIL: the program {PID} is not on the accessibility bus")


NAME = bus_name()
calls = 0
answers = {"reply": 0, "error": 0}
last_error = None


def call(path, interface, member, signature, values):
    """Sends one call (`interface` may be empty); the reply's values, or
    None for an error. Ends the test where the call is not answered in time
    or the program is gone."""
    global calls, last_error
    calls += 1
    last_error = None
    message = Gio.DBusMessage.new_method_call(NAME, path, interface or None, member)
    if signature:
        message.set_body(GLib.Variant(f"({signature})", tuple(values)))
    what = f"{path} {interface}.{member}({signature}) {values!r}"
    start = time.monotonic()
    try:
        reply, _ = bus.send_message_with_reply_sync(message, Gio.DBusSendMessageFlags.NONE, PATIENCE_MS, None)
    except GLib.Error as error:  # no answer at all
        sys.exit(f"FAIL: {what}: no answer after {time.monotonic() - start:.1f} s"
                 f"{'' if alive() else ', the program is gone'}: {error.message}")
    if not alive():
        sys.exit(f"FAIL: {what} ended the program")
    if reply.get_message_type() == Gio.DBusMessageType.ERROR:
        error = reply.get_error_name()
        if error in ("org.freedesktop.DBus.Error.NoReply", "org.freedesktop.DBus.Error.ServiceUnknown"):
            sys.exit(f"FAIL: {what}: {error}{'' if alive() else ', the program is gone'}")
        answers["error"] += 1
        last_error = error
        return None
    answers["reply"] += 1
    body = reply.get_body()
    return body.unpack() if body is not None else ()


# The value of each D-Bus type a method may take; a signature's arguments.
SAMPLES = {"i": 0, "u": 0, "n": 0, "q": 0, "x": 0, "t": 0, "y": 0, "b": False, "d": 0.0, "s": "",
           "o": "/", "g": "", "v": GLib.Variant("i", 0), "h": 0}


def arguments(signature):
    """The complete types of a signature, in order: "iu(so)a{ss}" ->
    ["i", "u", "(so)", "a{ss}"]."""
    types, i = [], 0
    while i < len(signature):
        j = i
        while signature[j] == "a":
            j += 1
        if signature[j] in "({":
            depth, k = 0, j
            while True:
                depth += signature[k] in "({"
                depth -= signature[k] in ")}"
                k += 1
                if depth == 0:
                    break
            j = k
        else:
            j += 1
        types.append(signature[i:j])
        i = j
    return types


def sample(kind):
    """A value of the complete type `kind`, as GLib packs it."""
    if kind in SAMPLES:
        return SAMPLES[kind]
    if kind.startswith("("):
        return tuple(sample(member) for member in arguments(kind[1:-1]))
    return {} if kind.startswith("a{") else []


# Numbers at the ends of their types, for calls with the right arguments.
EXTREMES = [{"i": 2**31 - 1, "u": 2**32 - 1, "n": 2**15 - 1, "d": 1e308},
            {"i": -2**31, "u": 0, "n": -2**15, "d": -1e308}, {"i": -1}]


def wrong(kind):
    """A type that is not `kind`: a string for a number, an int for the rest."""
    return "i" if kind == "s" else "s"


def attempts(types):
    """The argument lists to try for a method that takes `types`: none, too
    few, each one of the wrong type, one too many, and the right ones."""
    tries = [[types[:n] for n in range(len(types))],
             [types[:n] + [wrong(kind)] + types[n + 1:] for n, kind in enumerate(types)],
             [types + ["i"]], [types]]
    seen = set()
    for group in tries:
        for kinds in group:
            key = "".join(kinds)
            if key not in seen:
                seen.add(key)
                yield kinds


def call_with(path, interface, member, kinds):
    return call(path, interface, member, "".join(kinds), [sample(kind) for kind in kinds])


def introspect(path):
    xml = call(path, "org.freedesktop.DBus.Introspectable", "Introspect", "", [])
    if xml is None:
        return [], []
    root = ElementTree.fromstring(xml[0])
    interfaces = []
    for element in root.findall("interface"):
        methods = [(m.get("name"), [a.get("type") for a in m.findall("arg") if a.get("direction", "in") == "in"])
                   for m in element.findall("method")]
        properties = [(p.get("name"), p.get("type"), p.get("access")) for p in element.findall("property")]
        interfaces.append((element.get("name"), methods, properties))
    children = [node.get("name") for node in root.findall("node") if node.get("name")]
    return interfaces, children


# 1. Every path: what Introspect names from the root down, and the
#    accessible tree from the application's root object.
paths, queue = set(), ["/"]
while queue:
    path = queue.pop()
    if path in paths:
        continue
    paths.add(path)
    _, children = introspect(path)
    queue += [(path.rstrip("/") + "/" + child) for child in children]
queue = ["/org/a11y/atspi/accessible/root"]
while queue:
    path = queue.pop()
    if path in paths:
        continue
    paths.add(path)
    children = call(path, ACCESSIBLE, "GetChildren", "", [])
    queue += [child_path for name, child_path in (children[0] if children else []) if name == NAME]
accessible = [path for path in paths if path.startswith("/org/a11y/atspi/accessible/")]
if len(accessible) < 30:
    sys.exit(f"FAIL: only {len(accessible)} accessible objects found: {sorted(paths)}")

# 2. Every call on every path.
# What the guard answers in the bridge's place, and the methods Qt's
# introspection lists that its bridge does not take as listed.
REFUSED = ["org.freedesktop.DBus.Error.InvalidArgs", "org.freedesktop.DBus.Error.UnknownMethod",
           "org.freedesktop.DBus.Error.UnknownInterface"]
NOT_TAKEN = [("org.a11y.atspi.Application", "GetApplicationBusAddress"),  # it answers nothing
             ("org.a11y.atspi.Value", "SetCurrentValue")]  # it reads the property's setter
STANDARD = [PROPERTIES, "org.freedesktop.DBus.Introspectable", "org.freedesktop.DBus.Peer"]
for path in sorted(paths):
    interfaces, _ = introspect(path)
    names = [name for name, _, _ in interfaces]
    for interface, methods, properties in interfaces:
        for member, types in methods:
            for kinds in attempts(types):
                call_with(path, interface, member, kinds)
            # The call as the interface gives it reaches the bridge.
            call_with(path, interface, member, types)
            if (path in accessible and last_error in REFUSED and interface not in STANDARD
                    and (interface, member) not in NOT_TAKEN):
                sys.exit(f"FAIL: {path} {interface}.{member}({''.join(types)}) was refused: {last_error}")
            for extreme in EXTREMES if any(kind in extreme for kind in types for extreme in EXTREMES) else []:
                call(path, interface, member, "".join(types), [extreme.get(kind, sample(kind)) for kind in types])
        if interface in STANDARD:
            continue
        for name, kind, access in properties:
            call(path, PROPERTIES, "Get", "ss", [interface, name])
            call(path, PROPERTIES, "Set", "ssv", [interface, name, GLib.Variant(kind, sample(kind))])
        # A property named as a method is (Get + name): the bridge reads
        # the method's arguments then.
        for member, _ in methods:
            call(path, PROPERTIES, "Get", "ss", [interface, member[3:] if member.startswith("Get") else member])
            call(path, PROPERTIES, "Set", "ssv", [interface, member, GLib.Variant("i", 0)])
        # What no interface lists but a bridge may take: a method with the
        # name of a property's getter or setter.
        for name, kind, _ in properties:
            for member in ("Get" + name, "Set" + name):
                for kinds in ([], ["i"], ["s", "s"], [kind]):
                    call_with(path, interface, member, kinds)
    # GetAll answers what Get does, property by property.
    for interface, _, properties in interfaces:
        if interface in STANDARD:
            continue
        every = call(path, PROPERTIES, "GetAll", "s", [interface])
        if every is None:
            sys.exit(f"FAIL: {path} GetAll({interface}) had no answer but an error")
        for name, _, _ in properties:
            one = call(path, PROPERTIES, "Get", "ss", [interface, name])
            if one is not None and every[0].get(name) != one[0]:
                sys.exit(f"FAIL: {path} {interface}.{name}: GetAll says {every[0].get(name)!r}, Get {one[0]!r}")
    for interface in names + ["org.a11y.atspi.Text", "org.a11y.atspi.Value", "org.a11y.atspi.Table",
                              "org.a11y.atspi.Selection", "org.a11y.atspi.TableCell", "no.such.Interface", ""]:
        call(path, PROPERTIES, "GetAll", "s", [interface])
        call(path, PROPERTIES, "Get", "ss", [interface, "Name"])
    for signature in ("", "i", "ii", "s", "sss", "ssi"):
        call_with(path, PROPERTIES, "Get", arguments(signature))
    for signature in ("", "i", "s", "ss", "ssi", "ssvv"):
        call_with(path, PROPERTIES, "Set", arguments(signature))
    for signature in ("", "i", "ss"):
        call_with(path, PROPERTIES, "GetAll", arguments(signature))
    call(path, "", "GetText", "", [])
    call(path, "org.a11y.atspi.Value", "SetCurrentValue", "d", [0.0])
    call(path, "org.a11y.atspi.Accessible", "GetInterfaces", "", [])

# 3. Still answering: the tree reads as before.
children = call("/org/a11y/atspi/accessible/root", ACCESSIBLE, "GetChildren", "", [])
if not children or not children[0]:
    sys.exit("FAIL: the application object has no children after the calls")
print(f"{calls} calls on {len(paths)} paths ({len(accessible)} accessible objects): "
      f"{answers['reply']} replies, {answers['error']} errors")
