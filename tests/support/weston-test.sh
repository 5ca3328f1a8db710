#!/usr/bin/env bash
# Runs a test on a Wayland compositor of its own: weston, headless, with its socket in a private
# runtime folder, so the tests that CTest starts together never share one.
#
#   tests/support/weston-test.sh program [argument ...]
set -uo pipefail

dir=$(mktemp -d)
chmod 700 "$dir"
server=
stop() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT

# The kiosk shell starts no input method, which a headless seat-less compositor would need.
XDG_RUNTIME_DIR="$dir" weston --backend=headless-backend.so --width=1280 --height=1024 \
  --shell=kiosk-shell.so --socket=wayland-test --idle-time=0 --no-config >"$dir/server.log" 2>&1 &
server=$!
# The socket appears once the compositor listens; a loaded machine may take a while.
for _ in $(seq 600); do
  [ -S "$dir/wayland-test" ] && break
  if ! kill -0 "$server" 2>/dev/null; then
    echo "weston did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -S "$dir/wayland-test" ] || { echo "weston gave no socket in 60 s" >&2; exit 1; }

env -u DISPLAY XDG_RUNTIME_DIR="$dir" WAYLAND_DISPLAY=wayland-test QT_QPA_PLATFORM=wayland "$@"
