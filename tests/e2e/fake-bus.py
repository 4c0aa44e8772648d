"""A D-Bus server that is no bus, on a private socket: "silent" takes the
connection and never says a word; "mute" answers the authentication with OK,
as a bus does, and then answers nothing (Hello included). Prints "ready"
once it listens; runs until it is stopped. Usage: fake-bus.py silent|mute PATH
"""
import socket
import sys
import threading

MODE, PATH = sys.argv[1], sys.argv[2]
server = socket.socket(socket.AF_UNIX)
server.bind(PATH)
server.listen(64)
print("ready", flush=True)


def serve(client):
    with client:
        if MODE == "mute":
            line = b""
            while b"\r\n" not in line:
                chunk = client.recv(256)
                if not chunk:
                    return
                line += chunk
            client.sendall(b"OK 0123456789abcdef0123456789abcdef\r\n")
        while client.recv(4096):
            pass


while True:
    connection, _ = server.accept()
    threading.Thread(target=serve, args=(connection,), daemon=True).start()
