"""A small threaded HTTP server on 127.0.0.1 that stand-ins of the client's remote peers build on.

A stand-in declares its routes with `@standin.route(method, path)`; a route gets a `Request` and
the live scenario (a dict the test can change) and returns a `Reply`. Every request is kept in a
journal. On start the server prints "LISTENING <port>" on standard output.

Control endpoints, for tests:
  GET  /__journal          every request received so far, as a JSON array
  POST /__journal/clear    forget them
  POST /__scenario         merge a JSON object into the scenario
"""

import argparse
import json
import sys
import threading
import time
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

    def payload(self):
        if self.body is None:
            return b""
        if isinstance(self.body, bytes):
            return self.body
        if isinstance(self.body, str):
            return self.body.encode("utf-8")
        return json.dumps(self.body, indent=1).encode("utf-8")


def padded_json(value, size):
    """A JSON object of exactly `size` bytes: `value` (an object) with a "padding" member."""
    head = json.dumps(dict(value, padding=""), indent=1).encode("utf-8")
    if size < len(head):
        raise ValueError(f"{size} bytes cannot hold the object")
    marker = b'"padding": ""'
    return head.replace(marker, b'"padding": "' + b"x" * (size - len(head)) + b'"', 1)


class StandIn:
    def __init__(self, name):
        self.name = name
        self.routes = {}
        self.scenario = {}
        self.journal = []
        self.lock = threading.Lock()
        self.stopping = threading.Event()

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
            return Reply(200, self.scenario)

        with self.lock:
            self.journal.append(request.journal_entry())
            scenario = dict(self.scenario)
        function = self.find_route(request.method, request.path)
        if function is None:
            return Reply(404, {"error": "no such path"})
        return function(request, scenario)

    def run(self, argv=None, extra_arguments=None):
        parser = argparse.ArgumentParser(description=f"{self.name} stand-in")
        parser.add_argument("--port", type=int, default=0)
        parser.add_argument("--scenario", default="{}", help="initial scenario as a JSON object")
        if extra_arguments:
            extra_arguments(parser)
        arguments = parser.parse_args(argv)
        self.scenario.update(json.loads(arguments.scenario))
        self.arguments = arguments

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
                self.send_response(reply.status)
                headers = {"Content-Type": "application/json"}
                headers.update(reply.headers)
                for key, value in headers.items():
                    self.send_header(key, value)
                self.send_header("Content-Length", str(len(payload)))
                self.end_headers()
                self.wfile.write(payload)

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
