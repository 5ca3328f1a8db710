#!/usr/bin/env bash
# Installs what the client needs, builds a demo of it and starts it against local stand-ins of its
# peers, all on loopback: the account API with a demo account, the analytics events endpoint and
# the background service "Marlune-service". The stand-ins stop when the client quits.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/install-deps.sh

build=${MARLUNE_RUN_BUILD_DIR:-build/run}
api_port=${MARLUNE_DEMO_API_PORT:-18741}
events_port=${MARLUNE_DEMO_EVENTS_PORT:-18742}
demo=$(realpath -m "$build/demo")
mkdir -p "$demo/sockets"
chmod 700 "$demo/sockets"

# The stand-ins are test support, so the demo build configures the tests but builds only the
# client and the service stand-in.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMARLUNE_BUILD_TESTS=ON \
    -DCMAKE_CXX_COMPILER_LAUNCHER=ccache \
    -DMARLUNE_API_ORIGIN="http://127.0.0.1:$api_port" \
    -DMARLUNE_EVENTS_ORIGIN="http://127.0.0.1:$events_port" \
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
start_standin "$demo/service.log" "$build/Marlune-service" --scenario connects \
    --socket-dir "$demo/sockets" --journal "$demo/service-journal.jsonl"

account=tests/support/fixtures/account_api.json
echo "Demo account: $(python3 -c 'import json,sys; a=json.load(open(sys.argv[1]))["account"]; print(a["username"], "/", a["password"])' "$account")"
"$build/Marlune"
