#!/usr/bin/env python3
"""Loopback HTTP server for the update-check tests.

    feed_server.py ROOT PORT_FILE

Serves the files under ROOT on 127.0.0.1 at a free port, and the same over
TLS with a self-signed certificate (made with openssl) at a second one; it
writes both ports to PORT_FILE ("PORT TLS_PORT", 0 for TLS without openssl)
once it listens. Every request line goes to stderr ("GET /path"),
the request log the tests read. Besides the files:

  /hang/...        accepts and never answers; logs "closed /path after N s"
                   when the client goes away
  /endless         200 without a length, then data until the client goes
  /redirect/N      redirects N times, then serves /Fretly/AppInfo.xml
  /to-file, /to-ftp  a redirect to a file: or ftp: address
  /status/N        answers with HTTP status N and a short page
  /reset           sends half a header, then resets the connection
"""
import functools
import http.server
import os
import select
import socket
import ssl
import struct
import subprocess
import sys
import threading
import time


class Handler(http.server.SimpleHTTPRequestHandler):
    protocol_version = "HTTP/1.1"

    def log_message(self, format, *args):
        pass

    def log(self, text):
        sys.stderr.write(text + "\n")
        sys.stderr.flush()

    def do_GET(self):
        self.log(f"GET {self.path}")
        if self.path.startswith("/hang"):
            return self.hang()
        if self.path == "/endless":
            return self.endless()
        if self.path.startswith("/redirect/"):
            left = int(self.path.rsplit("/", 1)[1])
            return self.redirect(f"/redirect/{left - 1}" if left > 1 else "/Fretly/AppInfo.xml")
        if self.path == "/to-file":
            return self.redirect("file:///etc/hostname")
        if self.path == "/to-ftp":
            return self.redirect("ftp://127.0.0.1/AppInfo.xml")
        if self.path.startswith("/status/"):
            return self.status(int(self.path.rsplit("/", 1)[1]))
        if self.path == "/reset":
            return self.reset()
        return super().do_GET()

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

    def status(self, code):
        body = f"<html><body>{code}</body></html>".encode()
        self.send_response(code)
        self.send_header("Content-Type", "text/html")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        self.wfile.write(body)

    def reset(self):
        self.wfile.write(b"HTTP/1.1 200 OK\r\nContent-Le")
        self.wfile.flush()
        self.connection.setsockopt(socket.SOL_SOCKET, socket.SO_LINGER, struct.pack("ii", 1, 0))
        self.connection.close()
        self.close_connection = True

    def hang(self):
        start = time.monotonic()
        while True:
            readable, _, _ = select.select([self.connection], [], [], 0.1)
            if readable and not self.connection.recv(1, 0):
                break
        self.log(f"closed {self.path} after {time.monotonic() - start:.1f} s")
        self.close_connection = True

    def endless(self):
        self.send_response(200)
        self.send_header("Content-Type", "application/xml")
        self.send_header("Connection", "close")
        self.end_headers()
        chunk = b"<!-- " + b"x" * 65536 + b" -->"
        try:
            while True:
                self.wfile.write(chunk)
        except OSError:
            pass
        self.close_connection = True


def tls_server(root, handler):
    """The same handler over TLS with a fresh self-signed certificate."""
    key, cert = os.path.join(root, "..", "key.pem"), os.path.join(root, "..", "cert.pem")
    try:
        subprocess.run(["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1",
                        "-subj", "/CN=127.0.0.1", "-keyout", key, "-out", cert],
                       check=True, capture_output=True)
    except (OSError, subprocess.CalledProcessError):
        return None
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
    context.load_cert_chain(cert, key)
    server.socket = context.wrap_socket(server.socket, server_side=True)
    return server


def main():
    root, port_file = sys.argv[1], sys.argv[2]
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    tls = tls_server(root, handler)
    if tls:
        threading.Thread(target=tls.serve_forever, daemon=True).start()
    with open(port_file + ".tmp", "w") as f:
        f.write(f"{server.server_address[1]} {tls.server_address[1] if tls else 0}")
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
