#!/usr/bin/env python3
"""Stand-in of the service's account API, on 127.0.0.1, for the tests and the local demo.

It serves what the client sends and relies on:
  POST /login/desktop/     {"username","password","locale"} -> the login reply (fixtures/login_reply.json)
  GET  /networkprefs/      -> {"favoriteservers": [...], "defaultserver": "..."}
  POST /geolocateip/v2/    {"language","accesskey"} -> {"ip","location","isp","status"}
  POST /status/v3/         {"username","password": PBKDF2 digest} -> {"status","expiration","subscription"}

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
Shortcuts: "login": "forbidden" (403), "rate_limited" (429).

--salt and --access-key make the stand-in check the subscription digest and the access key
against the values the client was built with; without them only their form is checked.
"""

import hashlib
import json
import os
import re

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


def is_json_request(request):
    return request.headers.get("content-type", "").startswith("application/json") and isinstance(request.json, dict)


@standin.route("POST", "/login/desktop/")
def login(request, scenario):
    reply = answer("login", scenario, LOGIN_REPLY)
    if reply.action or reply.status != 200 or scenario.get("login_body") is not None:
        return reply
    if not is_json_request(request):
        return Reply(400, {"error": "a JSON object is expected"})
    given = (request.json.get("username"), request.json.get("password"))
    if given not in credential_pairs():
        return Reply(403, {"error": "wrong user name or password"})
    return reply


@standin.route("GET", "/networkprefs/")
def networkprefs(request, scenario):
    return answer("networkprefs", scenario, ACCOUNT_API["networkprefs"])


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
    return reply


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
    return reply


def extra_arguments(parser):
    parser.add_argument("--salt", default="", help="the subscription digest salt the client was built with")
    parser.add_argument("--access-key", default="", help="the geolocation access key the client was built with")


if __name__ == "__main__":
    try:
        standin.run(extra_arguments=extra_arguments)
    except BrokenPipeError:
        pass
