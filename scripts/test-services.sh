# Sourced by ./test before ctest: starts a throw-away PostgreSQL cluster on a free loopback port for the
# PostgreSQL storage tests and exports its URL as CORVINELLE_TEST_PG_URL. Stopped and removed when ./test
# exits. Without PostgreSQL installed nothing starts and those tests skip.

corvinelle_start_test_postgres() {
  local bin
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1 || true)
  if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
    echo "test-services: PostgreSQL is not installed; its tests will skip."
    return 0
  fi
  local run=()
  local owner
  owner=$(id -un)
  if [ "$(id -u)" -eq 0 ]; then
    # PostgreSQL refuses to run as root.
    owner=postgres
    run=(runuser -u postgres --)
  fi
  CORVINELLE_PG_DIR=$(mktemp -d /tmp/corvinelle-pg.XXXXXX) || return 1
  chown "$owner" "$CORVINELLE_PG_DIR"
  local port
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1]); s.close()')
  if ! "${run[@]}" "$bin/initdb" -D "$CORVINELLE_PG_DIR/data" -U "$owner" -A trust --no-sync >"$CORVINELLE_PG_DIR/initdb.log" 2>&1; then
    echo "test-services: initdb failed (see $CORVINELLE_PG_DIR/initdb.log); PostgreSQL tests will skip."
    return 0
  fi
  if ! "${run[@]}" "$bin/pg_ctl" -D "$CORVINELLE_PG_DIR/data" -l "$CORVINELLE_PG_DIR/server.log" -w \
      -o "-c listen_addresses=127.0.0.1 -p $port -k $CORVINELLE_PG_DIR -c fsync=off -c max_connections=300" \
      start >/dev/null; then
    echo "test-services: PostgreSQL did not start (see $CORVINELLE_PG_DIR/server.log); its tests will skip."
    return 0
  fi
  CORVINELLE_PG_CTL=("${run[@]}" "$bin/pg_ctl")
  export CORVINELLE_TEST_PG_URL="postgresql://$owner@127.0.0.1:$port/postgres"
  echo "test-services: PostgreSQL for the tests on 127.0.0.1:$port"
}

corvinelle_stop_test_postgres() {
  local status=$?
  if [ -n "${CORVINELLE_PG_DIR:-}" ]; then
    if [ -n "${CORVINELLE_PG_CTL:-}" ]; then
      "${CORVINELLE_PG_CTL[@]}" -D "$CORVINELLE_PG_DIR/data" -m immediate stop >/dev/null 2>&1 || true
    fi
    rm -rf "$CORVINELLE_PG_DIR"
  fi
  return $status
}

trap corvinelle_stop_test_postgres EXIT
corvinelle_start_test_postgres
