# A private MariaDB server for the tools' scripts, read with `source` after
# comun.sh by a script that runs as root and defines log and fail.
#
# Installs the server and the ODBC drivers when they are missing, initialises
# a private data folder under a temporary directory, starts mariadbd there in
# the background (no systemd: the server is a child of the calling script),
# creates a user allowed every database whose name begins with celdora_test,
# and exports the connection strings:
#
#   CELDORA_TEST_MARIADB        mariadb://user:password@127.0.0.1:PORT/celdora_test
#   CELDORA_TEST_MARIADB_ADMIN  the same user without a database, to drop and
#                               create databases of its own
#   CELDORA_TEST_ODBC           the same server through the MariaDB ODBC driver
#
# An EXIT trap stops the server and removes the folder on every way out of
# the calling script (success, failure, Ctrl-C).
# Environment: CELDORA_MARIADB_PORT (first port to try, default 33306);
# CELDORA_MARIADB_OPCIONES, further options for mariadbd (split on blanks).

# --- packages ---------------------------------------------------------------

missing_packages() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

# Installing mariadb-server would start the distribution's own server through
# the init scripts; a policy that forbids starting services keeps it down.
install_packages() {
  local policy=/usr/sbin/policy-rc.d own_policy=0 rc=0
  if [ ! -e "$policy" ]; then
    printf '#!/bin/sh\nexit 101\n' >"$policy"
    chmod 755 "$policy"
    own_policy=1
  fi
  export DEBIAN_FRONTEND=noninteractive
  { apt-get update -q && apt-get install -y -q --no-install-recommends "$@"; } || rc=$?
  [ "$own_policy" -eq 0 ] || rm -f "$policy"
  return "$rc"
}

mapfile -t server_missing < <(missing_packages mariadb-server mariadb-client)
mapfile -t odbc_missing < <(missing_packages odbc-mariadb unixodbc libsqliteodbc)
if [ ${#server_missing[@]} -gt 0 ] || [ ${#odbc_missing[@]} -gt 0 ]; then
  log "installing ${server_missing[*]} ${odbc_missing[*]}"
  if ! install_packages "${server_missing[@]}" "${odbc_missing[@]}"; then
    [ -z "$(missing_packages mariadb-server mariadb-client)" ] || fail "could not install the MariaDB server"
    log "WARNING: could not install $(missing_packages odbc-mariadb unixodbc libsqliteodbc | tr '\n' ' ')- the ODBC tests will fail"
  fi
fi
command -v mariadbd >/dev/null || PATH="$PATH:/usr/sbin"
command -v mariadbd >/dev/null || fail "mariadbd not found after installing mariadb-server"

# --- the server -------------------------------------------------------------

# A Unix socket path holds at most 107 bytes: a long TMPDIR gives way to /tmp.
temp_base="${TMPDIR:-/tmp}"
[ "${#temp_base}" -le 60 ] || temp_base=/tmp
work="$(mktemp -d "$temp_base/celdora-mariadb.XXXXXX")"
datadir="$work/data"
socket="$work/mariadb.sock"
pidfile="$work/mariadb.pid"
errlog="$work/error.log"
server_pid=""

# shellcheck disable=SC2317  # reached through the EXIT trap
stop_server() {
  local pid=""
  [ -s "$pidfile" ] && pid="$(cat "$pidfile")"
  [ -n "$pid" ] || pid="$server_pid"
  if [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null; then
    log "stopping the server (pid $pid)"
    kill -TERM "$pid" 2>/dev/null || true
    local waited=0
    while kill -0 "$pid" 2>/dev/null && [ "$waited" -lt 60 ]; do
      sleep 1
      waited=$((waited + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
      log "the server did not stop in 60 s: killing it"
      kill -KILL "$pid" 2>/dev/null || true
    fi
  fi
  # Reap our child so that nothing is left behind, whatever its state.
  [ -z "$server_pid" ] || wait "$server_pid" 2>/dev/null || true
}

# shellcheck disable=SC2317  # the EXIT trap
cleanup() {
  local rc=$?
  trap - EXIT INT TERM
  stop_server
  rm -rf "$work"
  exit "$rc"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

port_in_use() { (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null; }
port="${CELDORA_MARIADB_PORT:-33306}"
last_port=$((port + 100))
while port_in_use "$port"; do
  port=$((port + 1))
  [ "$port" -le "$last_port" ] || fail "no free port between ${CELDORA_MARIADB_PORT:-33306} and $last_port"
done

# Table names in lower case, fixed when the data folder is created: the
# system spells the same table with different capitals.
log "initialising $datadir"
if ! mariadb-install-db --no-defaults --user=root --datadir="$datadir" --auth-root-authentication-method=normal \
  --skip-test-db --lower-case-table-names=1 >"$work/install.log" 2>&1; then
  cat "$work/install.log" >&2
  fail "mariadb-install-db failed"
fi

# --no-defaults: nothing of the machine's own server configuration applies.
# The global sql_mode is the lenient one that many installed servers still
# have, so the tests see that the adapter's session turns strict mode on
# itself. Native AIO is off because containers often refuse it.
log "starting mariadbd on 127.0.0.1:$port"
# shellcheck disable=SC2086  # the further options are split on blanks
mariadbd --no-defaults --user=root --datadir="$datadir" --socket="$socket" --port="$port" \
  --bind-address=127.0.0.1 --lower-case-table-names=1 --pid-file="$pidfile" --log-error="$errlog" \
  --skip-name-resolve --sql-mode=NO_ENGINE_SUBSTITUTION --innodb-use-native-aio=0 \
  ${CELDORA_MARIADB_OPCIONES:-} </dev/null >/dev/null 2>&1 &
server_pid=$!

waited=0
until mariadb-admin --no-defaults --socket="$socket" -uroot ping >/dev/null 2>&1; do
  if ! kill -0 "$server_pid" 2>/dev/null; then
    cat "$errlog" >&2 || true
    fail "mariadbd exited while starting"
  fi
  if [ "$waited" -ge 60 ]; then
    cat "$errlog" >&2 || true
    fail "mariadbd did not answer within 60 s"
  fi
  sleep 1
  waited=$((waited + 1))
done
log "server ready after ${waited} s"

password="$(od -An -N12 -tx1 /dev/urandom | tr -d ' \n')"
# The test database exists from the start for suites that only connect to
# it; suites that want it fresh drop and create it themselves.
mariadb --no-defaults --socket="$socket" -uroot <<SQL
CREATE DATABASE celdora_test CHARACTER SET utf8mb4 COLLATE utf8mb4_general_ci;
CREATE USER 'celdora'@'localhost' IDENTIFIED BY '$password';
CREATE USER 'celdora'@'127.0.0.1' IDENTIFIED BY '$password';
GRANT ALL PRIVILEGES ON \`celdora_test%\`.* TO 'celdora'@'localhost';
GRANT ALL PRIVILEGES ON \`celdora_test%\`.* TO 'celdora'@'127.0.0.1';
SQL

export CELDORA_TEST_MARIADB="mariadb://celdora:$password@127.0.0.1:$port/celdora_test"
# The same user may drop and create celdora_test; without a database in the
# URL it connects before the database exists.
export CELDORA_TEST_MARIADB_ADMIN="mariadb://celdora:$password@127.0.0.1:$port/"
# Option 2: UPDATE counts the rows it matched, not only those it changed.
export CELDORA_TEST_ODBC="Driver={MariaDB Unicode};Server=127.0.0.1;Port=$port;Database=celdora_test;User=celdora;Password=$password;Option=2"

