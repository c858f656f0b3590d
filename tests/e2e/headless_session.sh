#!/usr/bin/env bash
# The corvinelle binary, headless, against a corvinelle-server on a free loopback port, both on a
# throw-away configuration and database: a passing session must exit 0 and write its screenshots, a
# failing one must exit 1 naming its line, and neither program may print the key.
#   headless_session.sh CLIENT SERVER SOURCE_ROOT
set -euo pipefail
client=$1
server=$2
root=$3
here=$root/tests/e2e

work=$(mktemp -d /tmp/corvinelle-e2e.XXXXXX)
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
           "identifier": "com.corvinelle.game", "build_guid": "e2e"},
 "ads": {"rewarded": "e2e-rewarded", "interstitial": "e2e-interstitial", "interstitial_keyword": "dress up"}}\n' \
  "$key" "$iv" >"$work/config.json")

# A random port; another one when it is taken.
port=
for attempt in $(seq 1 20); do
  candidate=$((20000 + RANDOM % 40000))
  : >"$work/server.log"
  "$server" --config "$work/config.json" --host 127.0.0.1 --port "$candidate" --db "$work/server.sqlite3" \
    --tables "$root/content" >"$work/server.log" 2>&1 &
  server_pid=$!
  for tick in $(seq 1 100); do
    if grep -q "serving" "$work/server.log"; then
      port=$candidate
      break 2
    fi
    if ! kill -0 "$server_pid" 2>/dev/null; then
      break
    fi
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
    >"$work/client.out" 2>"$work/client.err"
}

status=0
run_client "$here/session.txt" || status=$?
[ "$status" -eq 0 ] || fail "the session exited with $status"
for shot in login lobby_state; do
  file=$work/shots/$shot.png
  [ -s "$file" ] || fail "no screenshot $shot.png"
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$shot.png is not a PNG"
done

status=0
run_client "$here/failing.txt" || status=$?
[ "$status" -eq 1 ] || fail "the failing session exited with $status, not 1"
grep -q "failing.txt:4: expect-visible 100 false: expected hidden, saw it visible" "$work/client.err" ||
  fail "the failure does not name its line"

if grep -qF -- "$key" "$work/server.log" "$work/client.out" "$work/client.err"; then
  fail "the key reached a log"
fi
echo "PASS: headless sessions against the server on port $port"
