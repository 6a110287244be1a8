#!/usr/bin/env bash
# Runs the tests labelled "integration" against a throwaway MariaDB server.
#
#   sudo bash tools/integration.sh [BUILD_DIR]      (default: build/ci)
#
# Builds the folder, starts a private server with tools/servidor-mariadb.sh
# (which installs it when missing, and stops and removes it on every way
# out), exports the connection strings the tests read and runs ctest. Exits
# with ctest's code.
#
# The tests read:
#   CELDORA_TEST_MARIADB        mariadb://user:password@127.0.0.1:PORT/celdora_test
#   CELDORA_TEST_MARIADB_ADMIN  an URL allowed to drop and create celdora_test
#   CELDORA_TEST_ODBC           the same server through the MariaDB ODBC driver
#
# Environment: CELDORA_MARIADB_PORT (first port to try, default 33306),
# CELDORA_SKIP_BUILD=1 to run the tests as they are built.
set -euo pipefail

log() { echo "integration: $*"; }
fail() { echo "integration: $*" >&2; exit 1; }

source "$(dirname "${BASH_SOURCE[0]}")/comun.sh"
build_dir="$(carpeta_build "${1:-build/ci}")"
cd "$repo_root"

[ "$(id -u)" -eq 0 ] || fail "run as root: the script installs packages and runs the server as root"
[ -f "$build_dir/CTestTestfile.cmake" ] ||
  fail "$build_dir is not a configured build folder (cmake --preset ci, or pass the folder)"

if [ "${CELDORA_SKIP_BUILD:-0}" != "1" ]; then
  log "building $build_dir"
  cmake --build "$build_dir"
fi

source "$(dirname "${BASH_SOURCE[0]}")/servidor-mariadb.sh"

log "running the integration tests of $build_dir"
set +e
ctest --test-dir "$build_dir" -L integration --output-on-failure
ctest_rc=$?
set -e
log "ctest exited with $ctest_rc"
exit "$ctest_rc"
