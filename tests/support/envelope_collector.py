#!/usr/bin/env python3
"""Stand-in of the crash-report ingest endpoint, on 127.0.0.1, for the tests and the local demo.

  POST /api/<project>/envelope/    one envelope (three lines: header, item header, event)

Every envelope lands in the journal (the entry's "body" is its text) and, with --save-dir DIR, in
DIR as one file per envelope. Scenario: "status" answers with that HTTP status (default 200);
"retry_after" adds a Retry-After header with that text (seconds or an HTTP date). The demo's DSN is
  http://<32 hex digits>@127.0.0.1:<port>/<project digits>
"""

import os
import re
import uuid

from httpstandin import Reply, StandIn

standin = StandIn("envelopes")
ENDPOINT = re.compile(r"^/api/[0-9]+/envelope/$")


@standin.route("POST", "/api/*")
def envelope(request, scenario):
    if not ENDPOINT.match(request.path):
        return Reply(404, {"error": "no such path"})
    if request.headers.get("content-type") != "application/x-sentry-envelope":
        return Reply(415, {"error": "not an envelope"})
    if "sentry_key=" not in request.headers.get("x-sentry-auth", ""):
        return Reply(401, {"error": "no key"})
    status = scenario.get("status", 200)
    if status == 200 and standin.arguments.save_dir:
        with open(os.path.join(standin.arguments.save_dir, f"{uuid.uuid4().hex}.envelope"), "wb") as file:
            file.write(request.body)
    headers = {"Retry-After": str(scenario["retry_after"])} if "retry_after" in scenario else {}
    return Reply(status, {"id": request.body.split(b"\n", 1)[0].decode("utf-8", "replace")} if status == 200 else {},
                 headers=headers)


if __name__ == "__main__":
    try:
        standin.run(extra_arguments=lambda parser: parser.add_argument("--save-dir"))
    except BrokenPipeError:
        pass
