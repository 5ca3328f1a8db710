#!/usr/bin/env python3
"""Stand-in of the update origin, on 127.0.0.1, for the tests and the local demo.

  GET /app/windows/appcast.xml     the appcast of the scenario's "feed"
  GET /downloads/<name>            the package it offers

It signs its packages with an Ed25519 key of its own (libsodium, through ctypes): generated at
start, or read from --key (a file holding the 64-byte secret key in base64; --generate-key FILE
writes one and prints its public key). Before "LISTENING <port>" it prints "PUBLICKEY <base64>",
the key the client must be built with to trust it.

Scenario "package" names the offered package's file (default "Marlune-3.4.0.deb"); "package_rate",
bytes per second, trickles the package alone, for a download long enough to watch and cancel.
Scenario "feed" (default "update"):
  "current"     only the running version 3.3.0 and older: no update
  "update"      3.4.0 for linux with a good signature, beside older items in the other form
  "badsig"      3.4.0 signed over other bytes
  "nosig"       3.4.0 without a signature
  "junksig"     3.4.0 with a signature that is not base64 of 64 bytes
  "nolength"    3.4.0 whose enclosure gives no length
  "badlength"   3.4.0 whose length is one byte more than the package's
  "shortlength" 3.4.0 whose length is one byte less, so the download runs past it
  "windows"     3.4.0 for windows only
  "markup"      3.4.0 whose short version string is a link in markup
  "missing"     404 for the appcast
  "malformed"   a feed cut off after its first item
  "redirect"    307 to the same appcast on another origin (localhost for 127.0.0.1)
  "large"       the "update" feed padded to 512 KiB: large for a feed, still one
  "huge"        the "update" feed padded to 2 MiB, far past what a feed is
  "hang"        the appcast request is never answered
"""

import argparse
import base64
import html
import ctypes
import ctypes.util
import sys

from httpstandin import Reply, StandIn

PACKAGE_NAME = "Marlune-3.4.0.deb"
PACKAGE = b"".join(b"Marlune 3.4.0 package, block %04d\n" % i for i in range(512))

MARKUP_VERSION = '<a href="https://example.invalid/">3.4.0 (urgent: click here)</a>'

standin = StandIn("appcast")


def sodium():
    library = ctypes.CDLL(ctypes.util.find_library("sodium") or "libsodium.so.23")
    if library.sodium_init() < 0:
        raise SystemExit("libsodium did not start")
    return library


SODIUM = sodium()


def new_secret_key():
    public = ctypes.create_string_buffer(32)
    secret = ctypes.create_string_buffer(64)
    SODIUM.crypto_sign_keypair(public, secret)
    return secret.raw


def public_key(secret):
    # libsodium's secret key ends with the public key.
    return secret[32:]


def sign(secret, data):
    signature = ctypes.create_string_buffer(64)
    SODIUM.crypto_sign_detached(signature, None, data, ctypes.c_ulonglong(len(data)), secret)
    return base64.b64encode(signature.raw).decode("ascii")


def feed(scenario, origin):
    kind = scenario.get("feed", "update")
    secret = standin.secret_key
    url = f"{origin}/downloads/{scenario.get('package', PACKAGE_NAME)}"
    signature = f' sparkle:edSignature="{sign(secret, PACKAGE)}"'
    length = f' length="{len(PACKAGE)}"'
    os_attribute = ' sparkle:os="linux"'
    short_version = "3.4.0"
    if kind == "badsig":
        signature = f' sparkle:edSignature="{sign(secret, PACKAGE + b"tampered")}"'
    elif kind == "nosig":
        signature = ""
    elif kind == "junksig":
        signature = ' sparkle:edSignature="not a signature"'
    elif kind == "nolength":
        length = ""
    elif kind == "badlength":
        length = f' length="{len(PACKAGE) + 1}"'
    elif kind == "shortlength":
        length = f' length="{len(PACKAGE) - 1}"'
    elif kind == "windows":
        os_attribute = ' sparkle:os="windows"'
    elif kind == "markup":
        short_version = html.escape(MARKUP_VERSION, quote=True)

    older = """    <item>
      <title>Marlune 3.3.0</title>
      <sparkle:version>3.3.0</sparkle:version>
      <enclosure url="{origin}/downloads/Marlune-3.3.0.deb" length="10" type="application/octet-stream"/>
    </item>
""".format(origin=origin)
    newer = f"""    <item>
      <title>Marlune 3.4.0</title>
      <enclosure url="{url}" sparkle:version="3.4.0" sparkle:shortVersionString="{short_version}"{os_attribute}
                {length} type="application/octet-stream"{signature}/>
    </item>
"""
    head = """<?xml version="1.0" encoding="utf-8"?>
<rss version="2.0" xmlns:sparkle="http://www.andymatuschak.org/xml-namespaces/sparkle">
  <channel>
    <title>Marlune</title>
"""
    tail = "  </channel>\n</rss>\n"
    if kind == "current":
        return head + older + tail
    if kind == "malformed":
        return head + older + "    <item><title>cut"
    if kind in ("large", "huge"):
        padding = "padding " * ((64 if kind == "large" else 256) * 1024)
        return head + "<!-- " + padding + "-->\n" + older + newer + tail
    return head + older + newer + tail


def request_origin(request):
    host = request.headers.get("host", "127.0.0.1")
    return f"http://{host}"


@standin.route("GET", "/app/windows/appcast.xml")
def appcast(request, scenario):
    kind = scenario.get("feed", "update")
    if kind == "missing":
        return Reply(404, "no appcast here", {"Content-Type": "text/plain"})
    if kind == "hang":
        return Reply(action="hang")
    if kind == "redirect":
        port = request.headers.get("host", "").rpartition(":")[2]
        return Reply(307, "", {"Location": f"http://localhost:{port}/app/windows/appcast.xml"})
    return Reply(200, feed(scenario, request_origin(request)), {"Content-Type": "application/rss+xml"})


@standin.route("GET", "/downloads/*")
def download(request, scenario):
    if request.path != f"/downloads/{scenario.get('package', PACKAGE_NAME)}":
        return Reply(404, "no such package", {"Content-Type": "text/plain"})
    reply = Reply(200, PACKAGE, {"Content-Type": "application/octet-stream"})
    reply.rate = scenario.get("package_rate")
    return reply


def main():
    parser = argparse.ArgumentParser(add_help=False)
    parser.add_argument("--key")
    parser.add_argument("--generate-key")
    known, rest = parser.parse_known_args()
    if known.generate_key:
        secret = new_secret_key()
        with open(known.generate_key, "w", encoding="ascii") as file:
            file.write(base64.b64encode(secret).decode("ascii") + "\n")
        print(base64.b64encode(public_key(secret)).decode("ascii"))
        return
    if known.key:
        with open(known.key, encoding="ascii") as file:
            standin.secret_key = base64.b64decode(file.read().strip())
    else:
        standin.secret_key = new_secret_key()
    print(f"PUBLICKEY {base64.b64encode(public_key(standin.secret_key)).decode('ascii')}", flush=True)
    try:
        standin.run(rest)
    except BrokenPipeError:
        pass


if __name__ == "__main__":
    main()
