#!/usr/bin/env python3
"""Loopback HTTP server for the update-check tests.

    feed_server.py ROOT PORT_FILE

Serves the files under ROOT on 127.0.0.1 at a free port, which it writes to
PORT_FILE once it listens. Every request line goes to stderr ("GET /path"),
the request log the tests read. Besides the files:

  /hang/...        accepts and never answers; logs "closed /path after N s"
                   when the client goes away
  /endless         200 without a length, then data until the client goes
  /redirect/N      redirects N times, then serves /Fretly/AppInfo.xml
  /to-file, /to-ftp  a redirect to a file: or ftp: address
"""
import functools
import http.server
import os
import select
import sys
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
        return super().do_GET()

    def redirect(self, location):
        self.send_response(302)
        self.send_header("Location", location)
        self.send_header("Content-Length", "0")
        self.end_headers()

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


def main():
    root, port_file = sys.argv[1], sys.argv[2]
    handler = functools.partial(Handler, directory=root)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    server.daemon_threads = True
    with open(port_file + ".tmp", "w") as f:
        f.write(str(server.server_address[1]))
    os.rename(port_file + ".tmp", port_file)
    server.serve_forever()


if __name__ == "__main__":
    main()
