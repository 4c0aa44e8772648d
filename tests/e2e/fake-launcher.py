"""The accessibility bus's launcher as another program may play it, on the
session bus: it owns org.a11y.Bus and answers GetAddress with ADDRESS, and
says that screen-reader support is on. Prints "ready" once it owns the name;
runs until it is stopped. Usage: fake-launcher.py ADDRESS
"""
import sys

from gi.repository import Gio, GLib

ADDRESS = sys.argv[1]
NODE = Gio.DBusNodeInfo.new_for_xml("""<node>
  <interface name="org.a11y.Bus">
    <method name="GetAddress"><arg type="s" direction="out"/></method>
  </interface>
  <interface name="org.a11y.Status">
    <property name="IsEnabled" type="b" access="read"/>
    <property name="ScreenReaderEnabled" type="b" access="read"/>
  </interface>
</node>""")

bus = Gio.bus_get_sync(Gio.BusType.SESSION, None)


def method_call(connection, sender, path, interface, method, parameters, invocation):
    invocation.return_value(GLib.Variant("(s)", (ADDRESS,)))


def get_property(connection, sender, path, interface, name):
    return GLib.Variant("b", True)


bus.register_object("/org/a11y/bus", NODE.interfaces[0], method_call, None, None)
bus.register_object("/org/a11y/bus", NODE.interfaces[1], None, get_property, None)
owner = bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                      GLib.Variant("(su)", ("org.a11y.Bus", 4)), None, 0, 5000, None).unpack()[0]
if owner != 1:
    sys.exit(f"fake-launcher: org.a11y.Bus is taken ({owner})")
print("ready", flush=True)
GLib.MainLoop().run()
