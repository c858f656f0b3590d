#!/usr/bin/env bash
# The corvinelle binary, headless, against a corvinelle-server on a free loopback port with a
# throw-away configuration and database: buy_session.txt buys a priced item, unlocks an advertisement
# item, saves a random costume and a second one, deletes the second and loads the first;
# buy_session_again.txt (a second run on the same data folder: the same device, a new login) finds the
# server's total and the one saved costume. The server then holds 500 - 60 + 200 jewels.
#   buy_session.sh CLIENT SERVER SOURCE_ROOT
set -euo pipefail
client=$1
server=$2
root=$3
name=buy-e2e
here=$root/tests/editor
source "$root/tests/e2e/client_server_driver.sh"

run_client "$here/buy_session.txt"
run_client "$here/buy_session_again.txt"
for shot in buy_house_ad buy_saved buy_deck_list buy_deck_list_again; do
  [ -s "$work/shots/$shot.png" ] || fail "no screenshot $shot.png"
done

shown=$(admin show --id 1) || fail "admin show failed"
echo "$shown" | grep -qx "jewels: 640" || fail "the server holds $(echo "$shown" | grep jewels), not 640"
echo "PASS: buying, unlocking and saved costumes against the server on port $port"
