"""A small threaded HTTP server on 127.0.0.1 that stand-ins of the client's remote peers build on.

A stand-in declares its routes with `@standin.route(method, path)`; a route gets a `Request` and
the live scenario (a dict the test can change) and returns a `Reply`. Every request is kept in a
journal. On start the server prints "LISTENING <port>" on standard output.

Control endpoints, for tests:
  GET  /__journal          every request received so far, as a JSON array
  POST /__journal/clear    forget them
  POST /__scenario         merge a JSON object into the scenario

Scenario members every stand-in follows, for the client's bounds on a reply:
  "delivery": how a body is framed: "length" (default, with a Content-Length), "chunked",
              "unsized" (no length, the connection closed at its end) or "gzip" (gzip-encoded, with
              the length of what is sent)
  "delivery_rate": bytes of the body sent per second, a trickle; absent: as fast as possible
  "progress_file": a path where the body's progress is kept as it is sent: one line, the bytes sent
              so far and "waiting" (for "body_gate"), "sending", then "done" once all is sent or
              the client has gone; a test reads it while its client is held
  "body_gate": a path; the headers are sent at once, the body once a file is there, so that a
              test can hold its client from the body's first byte
"""

import argparse
import json
import os
import sys
import threading
import time
import zlib
from http.server import BaseHTTPRequestHandler, ThreadingHTTPServer
from urllib.parse import parse_qs, urlsplit


class Request:
    def __init__(self, method, target, headers, body):
        parts = urlsplit(target)
        self.method = method
        self.path = parts.path
        self.query = {k: v[-1] for k, v in parse_qs(parts.query).items()}
        self.headers = {k.lower(): v for k, v in headers.items()}
        self.body = body
        try:
            self.json = json.loads(body.decode("utf-8")) if body else None
        except (UnicodeDecodeError, ValueError):
            self.json = None

    def journal_entry(self):
        return {
            "method": self.method,
            "path": self.path,
            "query": self.query,
            "headers": self.headers,
            "body": self.body.decode("utf-8", "replace"),
            "json": self.json,
            "time": time.time(),
        }


class Reply:
    """status and body (bytes, str, or any JSON value); action "hang" never answers, "close" drops the connection."""

    def __init__(self, status=200, body=None, headers=None, action=None):
        self.status = status
        self.body = body
        self.headers = headers or {}
        self.action = action
        self.delivery = None
        self.rate = None
        self.progress_file = None
        self.body_gate = None

    def payload(self):
        """bytes, or a PaddedJson of any size, which is never held whole."""
        if self.body is None:
            return b""
        if isinstance(self.body, (bytes, PaddedJson)):
            return self.body
        if isinstance(self.body, str):
            return self.body.encode("utf-8")
        return json.dumps(self.body, indent=1).encode("utf-8")


class PaddedJson:
    """A JSON object of exactly `size` bytes: `value` (an object) with a "padding" member, made
    piece by piece, since it may be far larger than the stand-in should hold."""

    def __init__(self, value, size):
        head = json.dumps(dict(value, padding=""), indent=1).encode("utf-8")
        if size < len(head):
            raise ValueError(f"{size} bytes cannot hold the object")
        marker = b'"padding": "'
        split = head.index(marker) + len(marker)
        self.before, self.after = head[:split], head[split:]
        self.padding = size - len(head)
        self.size = size

    def __len__(self):
        return self.size

    def pieces(self, size):
        yield self.before
        left = self.padding
        while left > 0:
            yield b"x" * min(size, left)
            left -= size
        yield self.after


def padded_json(value, size):
    return PaddedJson(value, size)


def pieces(payload, size):
    """The payload in pieces of at most `size` bytes."""
    parts = payload.pieces(size) if isinstance(payload, PaddedJson) else [payload]
    for part in parts:
        for start in range(0, len(part), size):
            yield part[start:start + size]


def gzipped(payload):
    compressor = zlib.compressobj(wbits=31)
    return b"".join(compressor.compress(piece) for piece in pieces(payload, 1 << 20)) + compressor.flush()


class Progress:
    """The bytes of a body sent so far, kept in a file when the scenario names one."""

    def __init__(self, path):
        self.sent = 0
        self.file = open(path, "w", encoding="ascii") if path else None

    def write(self, state):
        if self.file:
            # One line of a fixed width, rewritten in place: a reader never sees half of two.
            self.file.seek(0)
            self.file.write(f"{self.sent:020d} {state:8}\n")
            self.file.flush()

    def add(self, count):
        self.sent += count
        self.write("sending")

    def close(self):
        self.write("done")
        if self.file:
            self.file.close()


class StandIn:
    def __init__(self, name):
        self.name = name
        self.routes = {}
        self.scenario = {}
        self.journal = []
        self.lock = threading.Lock()
        self.stopping = threading.Event()
        # Called with the scenario whenever it is set, for a route to prepare a costly answer.
        self.on_scenario = None

    def route(self, method, path):
        def register(function):
            self.routes[(method, path)] = function
            return function
        return register

    def find_route(self, method, path):
        if (method, path) in self.routes:
            return self.routes[(method, path)]
        # A route ending in "*" serves every path below it.
        for (m, p), function in self.routes.items():
            if m == method and p.endswith("*") and path.startswith(p[:-1]):
                return function
        return None

    def handle(self, request):
        if request.path == "/__journal":
            with self.lock:
                return Reply(200, list(self.journal))
        if request.path == "/__journal/clear":
            with self.lock:
                self.journal.clear()
            return Reply(200, {})
        if request.path == "/__scenario":
            with self.lock:
                self.scenario.update(request.json or {})
                scenario = dict(self.scenario)
            if self.on_scenario:
                self.on_scenario(scenario)
            return Reply(200, scenario)

        with self.lock:
            self.journal.append(request.journal_entry())
            scenario = dict(self.scenario)
        function = self.find_route(request.method, request.path)
        if function is None:
            return Reply(404, {"error": "no such path"})
        reply = function(request, scenario)
        reply.delivery = scenario.get("delivery")
        # A route may pace its own reply.
        if reply.rate is None:
            reply.rate = scenario.get("delivery_rate")
        reply.progress_file = scenario.get("progress_file")
        reply.body_gate = scenario.get("body_gate")
        return reply

    def run(self, argv=None, extra_arguments=None):
        parser = argparse.ArgumentParser(description=f"{self.name} stand-in")
        parser.add_argument("--port", type=int, default=0)
        parser.add_argument("--scenario", default="{}", help="initial scenario as a JSON object")
        if extra_arguments:
            extra_arguments(parser)
        arguments = parser.parse_args(argv)
        self.scenario.update(json.loads(arguments.scenario))
        self.arguments = arguments
        if self.on_scenario:
            self.on_scenario(dict(self.scenario))

        standin = self

        class Handler(BaseHTTPRequestHandler):
            protocol_version = "HTTP/1.1"

            def log_message(self, format, *args):
                pass

            def serve(self):
                length = int(self.headers.get("Content-Length") or 0)
                body = self.rfile.read(length) if length > 0 else b""
                reply = standin.handle(Request(self.command, self.path, self.headers, body))
                if reply.action == "hang":
                    standin.stopping.wait()
                    return
                if reply.action == "close":
                    self.close_connection = True
                    return
                payload = reply.payload()
                delivery = reply.delivery or "length"
                if delivery == "gzip":
                    payload = gzipped(payload)
                self.send_response(reply.status)
                headers = {"Content-Type": "application/json"}
                headers.update(reply.headers)
                if delivery == "gzip":
                    headers["Content-Encoding"] = "gzip"
                if delivery == "chunked":
                    headers["Transfer-Encoding"] = "chunked"
                elif delivery == "unsized":
                    headers["Connection"] = "close"
                    self.close_connection = True
                else:
                    headers["Content-Length"] = str(len(payload))
                for key, value in headers.items():
                    self.send_header(key, value)
                self.end_headers()
                progress = Progress(reply.progress_file)
                try:
                    if reply.body_gate:
                        self.wfile.flush()
                        progress.write("waiting")
                        while not os.path.exists(reply.body_gate) and not standin.stopping.wait(0.005):
                            pass
                    self.send_body(payload, delivery == "chunked", reply.rate, progress)
                finally:
                    progress.close()

            def send_body(self, payload, chunked, rate, progress):
                try:
                    self.write_body(payload, chunked, rate, progress)
                except (BrokenPipeError, ConnectionResetError):
                    # The client gave up on the reply: its cap or its pace.
                    self.close_connection = True

            def write_body(self, payload, chunked, rate, progress):
                size = max(1, int(rate) // 10) if rate else 64 * 1024
                for piece in pieces(payload, size):
                    if chunked:
                        self.wfile.write(b"%x\r\n%s\r\n" % (len(piece), piece))
                    else:
                        self.wfile.write(piece)
                    progress.add(len(piece))
                    if rate:
                        self.wfile.flush()
                        if standin.stopping.wait(len(piece) / float(rate)):
                            return
                if chunked:
                    self.wfile.write(b"0\r\n\r\n")

            do_GET = serve
            do_POST = serve
            do_PUT = serve
            do_PATCH = serve
            do_DELETE = serve

        server = ThreadingHTTPServer(("127.0.0.1", arguments.port), Handler)
        server.daemon_threads = True
        print(f"LISTENING {server.server_address[1]}", flush=True)
        try:
            server.serve_forever()
        except KeyboardInterrupt:
            pass
        finally:
            self.stopping.set()


def main_guard(standin):
    try:
        standin.run(sys.argv[1:])
    except BrokenPipeError:
        pass
