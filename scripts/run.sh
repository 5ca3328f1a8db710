#!/usr/bin/env bash
# Installs what the client needs, builds a demo of it and starts it against local stand-ins of its
# peers, all on loopback: the account API with a demo account, the analytics events endpoint, the
# update origin with a signed update, the crash-report collector and the background service
# "Marlune-service". The stand-ins stop when the client quits.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${MARLUNE_RUN_BUILD_DIR:-build/run}
api_port=${MARLUNE_DEMO_API_PORT:-18741}
events_port=${MARLUNE_DEMO_EVENTS_PORT:-18742}
updates_port=${MARLUNE_DEMO_UPDATES_PORT:-18743}
crashes_port=${MARLUNE_DEMO_CRASHES_PORT:-18744}
demo=$(realpath -m "$build/demo")
mkdir -p "$demo/sockets" "$demo/crash-reports"
chmod 700 "$demo/sockets"

# The demo's update packages are signed with a key of its own, made once; the client is built to
# trust its public half.
update_key="$demo/update-signing.key"
if [ ! -s "$update_key" ]; then
    python3 tests/support/appcast_server.py --generate-key "$update_key" >/dev/null
    chmod 600 "$update_key"
fi
update_public_key=$(python3 -c 'import base64,sys; print(base64.b64encode(base64.b64decode(open(sys.argv[1]).read())[32:]).decode())' "$update_key")

# The stand-ins are test support, so the demo build configures the tests but builds only the
# client and the service stand-in.
# Paths inside the tree count relative to it, so clones in other folders share the cache.
export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$PWD}
# With debug information ccache hashes the folder too, unless told not to: then no other clone
# shares an object.
export CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLUNE_BUILD_TESTS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DMARLUNE_API_ORIGIN="http://127.0.0.1:$api_port" \
    -DMARLUNE_EVENTS_ORIGIN="http://127.0.0.1:$events_port" \
    -DMARLUNE_UPDATE_ORIGIN="http://127.0.0.1:$updates_port" \
    -DMARLUNE_UPDATE_PUBLIC_KEY="$update_public_key" \
    -DMARLUNE_CRASH_DSN="http://0123456789abcdef0123456789abcdef@127.0.0.1:$crashes_port/1" \
    -DMARLUNE_SERVICE_SOCKET_DIR="$demo/sockets"
cmake --build "$build" --parallel "$(nproc)" --target Marlune Marlune-service

pids=()
stop_standins() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
}
trap stop_standins EXIT

start_standin() {
    local log=$1
    shift
    "$@" >"$log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do
        grep -q '^LISTENING' "$log" && return 0
        kill -0 "${pids[-1]}" 2>/dev/null || break
        sleep 0.1
    done
    echo "The stand-in '$*' did not start:" >&2
    cat "$log" >&2
    exit 1
}

start_standin "$demo/account-api.log" python3 tests/support/account_api.py --port "$api_port"
start_standin "$demo/events.log" python3 tests/support/events_server.py --port "$events_port"
start_standin "$demo/updates.log" python3 tests/support/appcast_server.py --port "$updates_port" \
    --key "$update_key" \
    --scenario "{\"feed\": \"${MARLUNE_DEMO_FEED:-update}\", \"package_rate\": ${MARLUNE_DEMO_PACKAGE_RATE:-null}}"
start_standin "$demo/crashes.log" python3 tests/support/envelope_collector.py --port "$crashes_port" \
    --save-dir "$demo/crash-reports"
start_standin "$demo/service.log" "$build/Marlune-service" --scenario connects \
    --socket-dir "$demo/sockets" --journal "$demo/service-journal.jsonl"

# The demo forgets when it last checked for updates, so that the client checks as soon as it runs.
rm -f "${XDG_CONFIG_HOME:-$HOME/.config}/MarluneOrg/Marlune/Updates.ini"

account=tests/support/fixtures/account_api.json
echo "Demo account: $(python3 -c 'import json,sys; a=json.load(open(sys.argv[1]))["account"]; print(a["username"], "/", a["password"])' "$account")"
"$build/Marlune"
