#!/usr/bin/env bash
# Sourced by the drivers of scripted client sessions (set -euo pipefail first): a throw-away
# configuration and database in a temporary folder, a corvinelle-server on a free loopback port, and
#   fail MESSAGE       prints the message and the logs, and exits 1
#   run_client SCRIPT  the headless client through SCRIPT on the shared data folder; fails unless it exits 0
#   client_status SCRIPT  the same, returning the client's exit status instead
#   admin ARGS...      corvinelle-server admin on the server's database
# The caller sets client, server, root (the source root) and name (a word for the folder and the build
# id) before sourcing; work and port are set here, and the server is stopped at exit.

work=$(mktemp -d "/tmp/corvinelle-$name.XXXXXX")
server_pid=
cleanup() {
  if [ -n "$server_pid" ]; then
    kill "$server_pid" 2>/dev/null || true
    wait "$server_pid" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  for log in server.log client.out client.err; do
    [ -f "$work/$log" ] && { echo "--- $log"; cat "$work/$log"; } >&2
  done
  exit 1
}

key=$(head -c 24 /dev/urandom | base64)
iv=$(head -c 16 /dev/urandom | od -An -tx1 | tr -d ' \n')
(umask 077 && printf '{"server_url": "http://127.0.0.1:1/", "key": "%s", "iv": "%s",
 "build": {"company_name": "Corvinelle", "product_name": "Corvinelle", "version": "0.1.0",
           "identifier": "com.corvinelle.game", "build_guid": "%s"},
 "ads": {"rewarded": "e2e-rewarded", "interstitial": "e2e-interstitial", "interstitial_keyword": "dress up"}}\n' \
  "$key" "$iv" "$name" >"$work/config.json")

# A random port; another one when it is taken.
port=
for attempt in $(seq 1 20); do
  candidate=$((20000 + RANDOM % 40000))
  "$server" --config "$work/config.json" --host 127.0.0.1 --port "$candidate" --db "$work/server.sqlite3" \
    --tables "$root/content" >"$work/server.log" 2>&1 &
  server_pid=$!
  for tick in $(seq 1 100); do
    if grep -q "serving" "$work/server.log"; then
      port=$candidate
      break 2
    fi
    kill -0 "$server_pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$server_pid" 2>/dev/null || true
  wait "$server_pid" 2>/dev/null || true
  server_pid=
done
[ -n "$port" ] || fail "the server did not start"

# The headless client through a script; prints nothing, returns the client's exit status.
client_status() {
  local status=0
  timeout 90 "$client" --headless --config "$work/config.json" --server "http://127.0.0.1:$port/" \
    --data "$work/data" --content "$root/content" --screenshots "$work/shots" --script "$1" \
    >"$work/client.out" 2>"$work/client.err" || status=$?
  return "$status"
}

run_client() {
  local status=0
  client_status "$1" || status=$?
  [ "$status" -eq 0 ] || fail "$(basename "$1") exited with $status"
}

admin() {
  "$server" admin --db "$work/server.sqlite3" "$@"
}
