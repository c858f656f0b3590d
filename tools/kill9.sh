#!/usr/bin/env bash
# Kills the server with SIGKILL under load, round after round, then checks that every success it
# answered is in the database and that the wallet holds. Loopback only; exits non-zero on any loss.
#
#   tools/kill9.sh [--rounds N] [--seconds S] [--clients C] [--db postgresql://...] [--server BINARY]
#
# Without --server it builds a Release corvinelle-server and the driver into build/relbench. Without
# --db it uses a fresh SQLite file in a temporary folder; a PostgreSQL database given with --db should
# be empty (the check reads every player in it).
set -euo pipefail
cd "$(dirname "$0")/.."

rounds=10
seconds=3
clients=8
db=
server=
while [ $# -gt 0 ]; do
  case "$1" in
    --rounds) rounds=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    --clients) clients=$2; shift 2 ;;
    --db) db=$2; shift 2 ;;
    --server) server=$2; shift 2 ;;
    *) echo "kill9: unknown option $1" >&2; exit 2 ;;
  esac
done

build=build/relbench
driver=$build/bench/load/corvinelle-kill9-load
if [ -z "$server" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCORVINELLE_BUILD_TESTS=OFF \
    -DCORVINELLE_BUILD_BENCH=ON >/dev/null
  cmake --build "$build" -j "${CORVINELLE_JOBS:-4}" --target corvinelle-server corvinelle-kill9-load >/dev/null
  server=$build/server/corvinelle-server
else
  cmake --build "$build" -j "${CORVINELLE_JOBS:-4}" --target corvinelle-kill9-load >/dev/null
fi

work=$(mktemp -d /tmp/corvinelle-kill9.XXXXXX)
pid=
load=
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null || true
  [ -n "$load" ] && kill "$load" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
[ -n "$db" ] || db=$work/server.sqlite3

# A configuration for this run only: a random key and IV.
key=$(head -c 24 /dev/urandom | base64)
iv=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
cat >"$work/config.json" <<EOF
{"server_url": "http://127.0.0.1:$port/", "key": "$key", "iv": "$iv",
 "build": {"company_name": "Corvinelle", "product_name": "Corvinelle", "version": "1.0",
           "identifier": "com.corvinelle.game", "build_guid": "kill9"},
 "ads": {"rewarded": "r", "interstitial": "i", "interstitial_keyword": "k"}}
EOF

start_server() {
  "$server" --config "$work/config.json" --host 127.0.0.1 --port "$port" --db "$db" \
    --new-accounts-per-hour 0 --log-file "$work/server.log" &
  pid=$!
}

start_server
"$driver" run --config "$work/config.json" --port "$port" --clients "$clients" \
  --seconds $((rounds * seconds + 2)) --journal "$work/journal" &
load=$!
for ((round = 1; round <= rounds; round++)); do
  sleep "$seconds"
  kill -9 "$pid"
  wait "$pid" 2>/dev/null || true
  echo "kill9: round $round killed the server; $(wc -l <"$work/journal") successes journaled so far"
  start_server
done
wait "$load"
load=
kill -9 "$pid"
wait "$pid" 2>/dev/null || true
pid=

echo "kill9: $rounds rounds of ${seconds}s, $clients clients"
"$driver" verify --db "$db" --journal "$work/journal"
