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
name=lobby-e2e
here=$root/tests/lobby
source "$root/tests/e2e/client_server_driver.sh"

run_client "$here/avatar_session.txt"
run_client "$here/avatar_session_again.txt"
for shot in avatar_dressed lobby_house_ad lobby_after_ad; do
  [ -s "$work/shots/$shot.png" ] || fail "no screenshot $shot.png"
done

shown=$(admin show --id 1) || fail "admin show failed"
echo "$shown" | grep -qx "jewels: 700" || fail "the server holds $(echo "$shown" | grep jewels), not 700"
echo "PASS: the avatar session and the lobby's advertisement against the server on port $port"
