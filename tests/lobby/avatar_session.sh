#!/usr/bin/env bash
# The corvinelle binary, headless, against a corvinelle-server on a free loopback port with a
# throw-away configuration and database: avatar_session.txt dresses the avatar and comes back to it,
# avatar_session_again.txt (a second run on the same data folder) finds the costume again and
# watches the lobby's advertisement; the server then holds 200 jewels more than it started with.
#   avatar_session.sh CLIENT SERVER SOURCE_ROOT
set -euo pipefail
client=$1
server=$2
root=$3
here=$root/tests/lobby

work=$(mktemp -d /tmp/corvinelle-lobby-e2e.XXXXXX)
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
           "identifier": "com.corvinelle.game", "build_guid": "lobby-e2e"},
 "ads": {"rewarded": "e2e-rewarded", "interstitial": "e2e-interstitial", "interstitial_keyword": "dress up"}}\n' \
  "$key" "$iv" >"$work/config.json")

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

run_client() {
  timeout 90 "$client" --headless --config "$work/config.json" --server "http://127.0.0.1:$port/" \
    --data "$work/data" --content "$root/content" --screenshots "$work/shots" --script "$1" \
    >"$work/client.out" 2>"$work/client.err" || fail "$(basename "$1") exited with $?"
}

run_client "$here/avatar_session.txt"
run_client "$here/avatar_session_again.txt"
for shot in avatar_dressed lobby_house_ad lobby_after_ad; do
  [ -s "$work/shots/$shot.png" ] || fail "no screenshot $shot.png"
done

shown=$("$server" admin --db "$work/server.sqlite3" show --id 1) || fail "admin show failed"
echo "$shown" | grep -qx "jewels: 700" || fail "the server holds $(echo "$shown" | grep jewels), not 700"
echo "PASS: the avatar session and the lobby's advertisement against the server on port $port"
