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

name=e2e
source "$here/client_server_driver.sh"

run_client "$here/session.txt"
for shot in login lobby_state; do
  file=$work/shots/$shot.png
  [ -s "$file" ] || fail "no screenshot $shot.png"
  [ "$(head -c 8 "$file" | od -An -tx1 | tr -d ' \n')" = "89504e470d0a1a0a" ] || fail "$shot.png is not a PNG"
done

status=0
client_status "$here/failing.txt" || status=$?
[ "$status" -eq 1 ] || fail "the failing session exited with $status, not 1"
grep -q "failing.txt:4: expect-visible 100 false: expected hidden, saw it visible" "$work/client.err" ||
  fail "the failure does not name its line"

if grep -qF -- "$key" "$work/server.log" "$work/client.out" "$work/client.err"; then
  fail "the key reached a log"
fi
echo "PASS: headless sessions against the server on port $port"
