#!/usr/bin/env bash
# Runs a window test on an X server of its own. The server picks a free display itself
# (-displayfd), so the window tests that CTest starts together never take the same one, as
# xvfb-run -a's guess of a free number can when they start in the same instant.
#
#   tests/support/xvfb-test.sh program [argument ...]
set -uo pipefail

dir=$(mktemp -d)
server=
stop() {
  [ -n "$server" ] && kill "$server" 2>/dev/null && wait "$server" 2>/dev/null
  rm -rf "$dir"
}
trap stop EXIT
trap 'exit 143' TERM INT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$dir/display" 2>"$dir/server.log" &
server=$!
# The number comes, with its line's end, once the server takes clients; a loaded machine may take
# a while.
display=
for _ in $(seq 600); do
  read -r display <"$dir/display" && break
  display=
  if ! kill -0 "$server" 2>/dev/null; then
    echo "Xvfb did not start:" >&2
    cat "$dir/server.log" >&2
    exit 1
  fi
  sleep 0.1
done
[ -n "$display" ] || { echo "Xvfb gave no display in 60 s" >&2; exit 1; }

DISPLAY=":$display" "$@"
