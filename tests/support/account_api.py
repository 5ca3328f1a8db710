#!/usr/bin/env python3
"""Stand-in of the service's account API, on 127.0.0.1, for the tests and the local demo.

It serves what the client sends and relies on:
  POST /login/desktop/     {"username","password","locale"} -> the login reply (fixtures/login_reply.json)
  GET  /networkprefs/      -> {"favoriteservers": [...], "defaultserver": "..."}
  POST /geolocateip/v2/    {"language","accesskey"} -> {"ip","location","isp","status"}
  POST /status/v3/         {"username","password": PBKDF2 digest} -> {"status","expiration","subscription"}
  POST /dbs/breaches/, /dbs/breaches/check/, /dbs/breaches/settings/, /dbs/breaches/ack/
                           {"username","password", ...} -> the breach report of the demo account

The demo account is fixtures/account_api.json "account"; the VPN user name and password of the
login reply are accepted as well, as the real service does.

Scenario (--scenario '{...}' at start, or POST /__scenario while running; a null value sets a key
back to its default), per route name "login", "networkprefs", "geolocate", "status":
  "<route>": "ok" (default) | "status" | "hang" | "close" | "hold" (the answer waits until the
             scenario no longer says "hold", then follows what it says)
  "<route>_status": the HTTP status of the "status" mode (default 500)
  "<route>_body": a body answered with 200 in place of the fixture (any JSON value, or a string
                  sent as it is, e.g. "not json")
  "<route>_redirect": a URL; the route is answered with 307 to it
  "<route>_bytes": the route's good answer padded to exactly this many bytes (an extra member
                   "padding"), for the client's caps on the size of a reply
Shortcuts: "login": "forbidden" (403), "rate_limited" (429).
"server_count": N: the login reply lists N servers, the fixture's first and then made-up ones
                (the fixture's places again, each title and address made unique by a number), as a
                big catalogue would (made and encoded once, when the scenario names N)
The four breach paths share the route name "breaches"; besides:
  "breach_check_seconds": how long a check stays pending (default 3); then it finds
                          fixtures/account_api.json "breach_found_by_check"
  "breach_wait_seconds": how long after a check the next one is refused with 429 (default 3600)
  "breach_eligible": false: the account has no active service
  "breaches_redirect": a URL; every breach path is answered with 307 to it
  "breach_status": the watch's status in place of the report's ("new", "error", ...)
  "breach_empty": true: the report lists no breaches
  "breach_count": N: the report lists N made-up breaches in place of the fixture's (every third
                  reviewed), as a heavily breached address would see
  "breach_first": {...}: fields that replace the first breach's in the report; a null one leaves
                  the field out (a breach the service sends without a date or a count)
  "breach_description_fill": a text: the first breach's description is that text repeated to
                  1 MB, as a hostile breach-data service could send it
  "breach_queue": true: every breach request waits, not yet handled, until the test releases it
                  (below), so the test picks the order in which the service handles and answers
                  them; turning it off answers the ones still waiting as they come
POST /__breaches/reset sets the breach report back to the fixture.
POST /__breaches/release {"path": P, "status": N, "answer": false}
    handles the oldest waiting request on path P (waiting up to 10 s for one to arrive) and answers
    it; with "status" it is answered with that status and changes nothing; with "answer": false its
    answer is made now and held until the next release of P. Answered 404 when none came.

--salt and --access-key make the stand-in check the subscription digest and the access key
against the values the client was built with; without them only their form is checked.
"""

import copy
import functools
import hashlib
import json
import os
import re
import threading
import time

import httpstandin
from httpstandin import Reply, StandIn

FIXTURES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "fixtures")


def load_fixture(name):
    with open(os.path.join(FIXTURES, name), encoding="utf-8") as file:
        return json.load(file)


LOGIN_REPLY = load_fixture("login_reply.json")
ACCOUNT_API = load_fixture("account_api.json")

standin = StandIn("account API")


def credential_pairs():
    account = ACCOUNT_API["account"]
    return [(account["username"], account["password"]),
            (LOGIN_REPLY["username"], LOGIN_REPLY["password"])]


def subscription_digest(password, salt):
    return hashlib.pbkdf2_hmac("sha256", password.encode("utf-8"), salt.encode("utf-8"), 1102, 50).hex()


def released(route):
    """The scenario once it no longer holds the route's answer back."""
    while not standin.stopping.wait(0.02):
        with standin.lock:
            if standin.scenario.get(route) != "hold":
                return dict(standin.scenario)
    return {}


def answer(route, scenario, body):
    """The route's reply as the scenario wants it."""
    if scenario.get(route) == "hold":
        scenario = released(route)
    if scenario.get(route + "_redirect"):
        return Reply(307, {}, headers={"Location": scenario[route + "_redirect"]})
    mode = scenario.get(route) or "ok"
    shortcuts = {"forbidden": 403, "rate_limited": 429}
    if mode in shortcuts:
        return Reply(shortcuts[mode], {"error": mode})
    if mode == "status":
        return Reply(int(scenario.get(route + "_status") or 500), {"error": "scenario"})
    if mode in ("hang", "close"):
        return Reply(action=mode)
    if scenario.get(route + "_body") is not None:
        return Reply(200, scenario[route + "_body"])
    return Reply(200, body)


def sized(route, scenario, reply):
    """The reply padded to the scenario's "<route>_bytes", when it sets one."""
    size = scenario.get(route + "_bytes")
    if size is None or reply.action or reply.status != 200 or not isinstance(reply.body, dict):
        return reply
    return Reply(reply.status, httpstandin.padded_json(reply.body, int(size)), reply.headers)


def is_json_request(request):
    return request.headers.get("content-type", "").startswith("application/json") and isinstance(request.json, dict)


def login_reply(server_count):
    """The fixture's login reply, its catalogue grown or cut to server_count servers when given."""
    if server_count is None:
        return LOGIN_REPLY
    fixture = LOGIN_REPLY["servers"]
    servers = copy.deepcopy(fixture[:server_count])
    for number in range(len(servers), int(server_count)):
        place = fixture[number % len(fixture)]
        servers.append(dict(place, title=f"{place['title']} {number + 1:05d}",
                            address=f"extra-{number + 1:05d}.vpn.marlune.test"))
    return dict(LOGIN_REPLY, servers=servers)


@functools.lru_cache(maxsize=2)
def encode_login_reply(server_count):
    return json.dumps(login_reply(server_count), indent=1).encode("utf-8")


encoding_lock = threading.Lock()


def encoded_login_reply(server_count):
    """A grown catalogue's reply as sent, made once: a real service has its catalogue ready, and
    building and encoding 10,000 servers here for each sign-in would count against the client."""
    with encoding_lock:
        return encode_login_reply(server_count)


def prepare_login_reply(scenario):
    # In the background, so that setting the scenario answers at once; a sign-in waits for it.
    if scenario.get("server_count") is not None:
        threading.Thread(target=encoded_login_reply, args=(int(scenario["server_count"]),), daemon=True).start()


standin.on_scenario = prepare_login_reply


@standin.route("POST", "/login/desktop/")
def login(request, scenario):
    count = scenario.get("server_count")
    reply = answer("login", scenario, LOGIN_REPLY if count is None else None)
    if reply.action or reply.status != 200 or scenario.get("login_body") is not None:
        return reply
    if not is_json_request(request):
        return Reply(400, {"error": "a JSON object is expected"})
    given = (request.json.get("username"), request.json.get("password"))
    if given not in credential_pairs():
        return Reply(403, {"error": "wrong user name or password"})
    if count is None:
        return sized("login", scenario, reply)
    if scenario.get("login_bytes") is not None:
        return sized("login", scenario, Reply(200, login_reply(count), reply.headers))
    return Reply(200, encoded_login_reply(int(count)), reply.headers)


@standin.route("GET", "/networkprefs/")
def networkprefs(request, scenario):
    return sized("networkprefs", scenario, answer("networkprefs", scenario, ACCOUNT_API["networkprefs"]))


ACCESS_KEY_FORM = re.compile(r"^[A-Za-z0-9]{47}$")


@standin.route("POST", "/geolocateip/v2/")
def geolocate(request, scenario):
    reply = answer("geolocate", scenario, ACCOUNT_API["geolocation"])
    if reply.action or reply.status != 200 or scenario.get("geolocate_body") is not None:
        return reply
    if not is_json_request(request):
        return Reply(400, {"error": "a JSON object is expected"})
    key = str(request.json.get("accesskey", ""))
    expected = standin.arguments.access_key
    if not ACCESS_KEY_FORM.match(key) or (expected and key != expected):
        return Reply(401, {"error": "access key refused"})
    return sized("geolocate", scenario, reply)


DIGEST_FORM = re.compile(r"^[0-9a-f]{100}$")


@standin.route("POST", "/status/v3/")
def status(request, scenario):
    reply = answer("status", scenario, ACCOUNT_API["subscription"])
    if reply.action or reply.status != 200 or scenario.get("status_body") is not None:
        return reply
    if not is_json_request(request):
        return Reply(400, {"error": "a JSON object is expected"})
    username = request.json.get("username")
    digest = str(request.json.get("password", ""))
    salt = standin.arguments.salt
    if salt:
        known = any(username == name and digest == subscription_digest(password, salt)
                    for name, password in credential_pairs())
    else:
        known = username in [name for name, _ in credential_pairs()] and bool(DIGEST_FORM.match(digest))
    if not known:
        return Reply(200, {"status": "invalid_credentials"})
    return sized("status", scenario, reply)


def utc_text(moment):
    return time.strftime("%Y-%m-%dT%H:%M:%SZ", time.gmtime(moment))


MADE_UP_CLASSES = ["Email addresses", "Passwords", "Usernames", "IP addresses", "Names", "Phone numbers",
                   "Physical addresses", "Dates of birth", "Security questions and answers"]


HOSTILE_DESCRIPTION_BYTES = 1 << 20


def made_up_breaches(count):
    breaches = []
    for i in range(count):
        # Rows of one and of two lines of data classes, as real reports mix them.
        classes = MADE_UP_CLASSES[i % 3:i % 3 + (2 if i % 2 else 6)]
        breaches.append({
            "name": f"Breach{i + 1:05d}",
            "title": f"Service {i + 1}",
            "breach_date": f"{2024 - i % 15}-{i % 12 + 1:02d}-01",
            "pwn_count": 1000 + i,
            "data_classes": classes,
            "description": f"Service {i + 1} lost <b>{1000 + i}</b> accounts.",
            "acknowledged_at": "2025-01-01T00:00:00Z" if i % 3 == 2 else "",
        })
    return breaches


class BreachWatch:
    """The demo account's breach report, with a check that runs for a while on the server."""

    def __init__(self):
        self.lock = threading.Lock()
        self.reset()

    def reset(self):
        with self.lock:
            fixture = copy.deepcopy(ACCOUNT_API["breach_report"])
            self.email = fixture["email"]
            self.watch = fixture["watch"]
            self.breaches = fixture["breaches"]
            self.checked_at = time.time() - 5 * 3600
            self.pending_until = None
            self.can_check_at = None

    def follow_count(self, scenario):
        count = scenario.get("breach_count")
        if isinstance(count, int) and count > 0 and len(self.breaches) != count:
            self.breaches = made_up_breaches(count)

    def report(self, scenario):
        now = time.time()
        if self.pending_until is not None and now >= self.pending_until:
            self.pending_until = None
            self.checked_at = now
            self.watch["status"] = "done"
            found = copy.deepcopy(ACCOUNT_API["breach_found_by_check"])
            if all(breach["name"] != found["name"] for breach in self.breaches):
                found["found_at"] = utc_text(now)
                found["acknowledged_at"] = ""
                self.breaches.insert(0, found)
        self.follow_count(scenario)
        eligible = scenario.get("breach_eligible", True) is not False
        breaches = self.breaches if eligible and not scenario.get("breach_empty") else []
        patch = scenario.get("breach_first")
        if isinstance(patch, dict) and breaches:
            first = {key: value for key, value in breaches[0].items() if patch.get(key, "") is not None}
            first.update({key: value for key, value in patch.items() if value is not None})
            breaches = [first] + breaches[1:]
        fill = scenario.get("breach_description_fill")
        if isinstance(fill, str) and fill and breaches:
            hostile = (fill * (HOSTILE_DESCRIPTION_BYTES // len(fill) + 1))[:HOSTILE_DESCRIPTION_BYTES]
            breaches = [dict(breaches[0], description=hostile)] + breaches[1:]
        classes = {}
        for breach in breaches:
            for name in breach["data_classes"]:
                classes[name] = classes.get(name, 0) + 1
        ranked = sorted(classes.items(), key=lambda item: (-item[1], item[0]))
        return {
            "eligible": eligible,
            "email": self.email,
            "watch": {
                "enabled": self.watch["enabled"],
                "email_alerts": self.watch["email_alerts"],
                "status": scenario.get("breach_status") or self.watch["status"],
                "checked_at": utc_text(self.checked_at),
                "next_check": utc_text(self.checked_at + 24 * 3600),
                "can_check_at": utc_text(self.can_check_at) if self.can_check_at and self.can_check_at > now else "",
                "pending": self.pending_until is not None,
            },
            "summary": {
                "total": len(breaches),
                "unreviewed": sum(1 for breach in breaches if not breach["acknowledged_at"]),
                "data_classes": [{"class": name, "n": n} for name, n in ranked],
            },
            "breaches": breaches,
        }

    def answer(self, path, body, scenario):
        with self.lock:
            now = time.time()
            # Before a review, which names a made-up breach.
            self.follow_count(scenario)
            if path == "/dbs/breaches/check/":
                if self.can_check_at and self.can_check_at > now:
                    return Reply(429, {"error": "too soon", "can_check_at": utc_text(self.can_check_at)})
                self.pending_until = now + float(scenario.get("breach_check_seconds") or 3)
                self.can_check_at = now + float(scenario.get("breach_wait_seconds") or 3600)
            elif path == "/dbs/breaches/settings/":
                for key in ("enabled", "email_alerts"):
                    if isinstance(body.get(key), bool):
                        self.watch[key] = body[key]
            elif path == "/dbs/breaches/ack/":
                stamp = utc_text(now) if body.get("ack") is True else ""
                for breach in self.breaches:
                    if body.get("all") is True or breach["name"] == body.get("name"):
                        breach["acknowledged_at"] = stamp
            return Reply(200, self.report(scenario))


breach_watch = BreachWatch()


class HeldRequest:
    def __init__(self, request):
        self.request = request
        self.reply = None
        self.answered = threading.Event()


class BreachQueue:
    """The breach requests held back by "breach_queue", in arrival order."""

    def __init__(self):
        self.changed = threading.Condition()
        self.held = []

    def wait_for_release(self, request):
        """The reply that the test released for the request, or None once the queue is turned off."""
        entry = HeldRequest(request)
        with self.changed:
            self.held.append(entry)
            self.changed.notify_all()
        while not entry.answered.wait(0.02):
            if standin.stopping.is_set():
                return Reply(action="hang")
            with standin.lock:
                queued = standin.scenario.get("breach_queue")
            if not queued:
                with self.changed:
                    if entry in self.held:
                        self.held.remove(entry)
                        return entry.reply
                # A release took it in the meantime.
                entry.answered.wait()
                break
        return entry.reply

    def release(self, path, status, answer, scenario):
        with self.changed:
            found = self.changed.wait_for(
                lambda: any(entry.request.path == path for entry in self.held), timeout=10)
            if not found:
                return Reply(404, {"error": "no request waits on " + path})
            entry = next(entry for entry in self.held if entry.request.path == path)
            if entry.reply is None:
                if status is not None:
                    entry.reply = Reply(int(status), {"error": "released with a failure"})
                else:
                    # As the report is now, whatever is handled before it is sent.
                    entry.reply = copy.deepcopy(breach_watch.answer(path, entry.request.json, scenario))
            if answer is False:
                return Reply(200, {"handled": path})
            self.held.remove(entry)
            entry.answered.set()
            return Reply(200, {"answered": path})


breach_queue = BreachQueue()


@standin.route("POST", "/dbs/breaches/*")
def breaches(request, scenario):
    if scenario.get("breaches_redirect"):
        return Reply(307, {}, headers={"Location": scenario["breaches_redirect"]})
    reply = answer("breaches", scenario, None)
    if reply.action or reply.status != 200 or scenario.get("breaches_body") is not None:
        return reply
    if request.path not in ("/dbs/breaches/", "/dbs/breaches/check/", "/dbs/breaches/settings/",
                            "/dbs/breaches/ack/"):
        return Reply(404, {"error": "no such path"})
    if not is_json_request(request):
        return Reply(400, {"error": "a JSON object is expected"})
    if (request.json.get("username"), request.json.get("password")) not in credential_pairs():
        return Reply(401, {"error": "wrong user name or password"})
    if scenario.get("breach_queue"):
        reply = breach_queue.wait_for_release(request)
        if reply is not None:
            return sized("breaches", scenario, reply)
    return sized("breaches", scenario, breach_watch.answer(request.path, request.json, scenario))


@standin.route("POST", "/__breaches/reset")
def reset_breaches(request, scenario):
    breach_watch.reset()
    return Reply(200, {})


@standin.route("POST", "/__breaches/release")
def release_breach(request, scenario):
    body = request.json if isinstance(request.json, dict) else {}
    return breach_queue.release(str(body.get("path", "")), body.get("status"), body.get("answer"), scenario)


def extra_arguments(parser):
    parser.add_argument("--salt", default="", help="the subscription digest salt the client was built with")
    parser.add_argument("--access-key", default="", help="the geolocation access key the client was built with")


if __name__ == "__main__":
    try:
        standin.run(extra_arguments=extra_arguments)
    except BrokenPipeError:
        pass
