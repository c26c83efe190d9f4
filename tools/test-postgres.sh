#!/usr/bin/env bash
# The private PostgreSQL server of a test run: a data folder of its own, a Unix socket in that folder and no
# TCP port, so runs on one machine never meet. As root the server runs as the postgres user.
#   test-postgres.sh start <folder>   a fresh server, with the template database the tests copy
#   test-postgres.sh stop <folder>    stops it (nothing to do when it is not running)
set -euo pipefail
action=${1:?start or stop}
folder=${2:?the server folder}
bin=/usr/lib/postgresql/15/bin

as_server() {
    if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

stop() {
    [ -f "$folder/data/postmaster.pid" ] || return 0
    as_server "$bin/pg_ctl" -D "$folder/data" -m immediate -w stop >/dev/null
}

case "$action" in
start)
    stop  # a server an interrupted run left behind
    rm -rf "$folder"
    mkdir -p "$folder"
    [ "$(id -u)" -eq 0 ] && chown postgres: "$folder"
    as_server "$bin/initdb" -D "$folder/data" -U postgres -A trust -E UTF8 --locale=C.UTF-8 --no-sync \
        >"$folder/initdb.log"
    # Durability is not what the tests are about: no flush to disk, so a run stays fast.
    as_server "$bin/pg_ctl" -D "$folder/data" -l "$folder/server.log" -w \
        -o "-k $folder -c listen_addresses= -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
        start >/dev/null
    # Every test database is a copy of this one: orafce and the driver's functions of Oracle's answers
    # installed once, not once per test.
    psql -X -q -v ON_ERROR_STOP=1 "postgresql://postgres@/postgres?host=$folder" \
        -c "CREATE DATABASE nubra_template" >/dev/null
    psql -X -q -v ON_ERROR_STOP=1 "postgresql://postgres@/nubra_template?host=$folder" \
        -c "SET client_min_messages = warning" -c "CREATE EXTENSION orafce" -f "$(dirname "$0")/../platform/db/postgres/oracle_masks.sql" \
        -f "$(dirname "$0")/../platform/db/postgres/oracle_answers.sql" >/dev/null
    # The workstations' users, granted the application role as the administrator grants it on a real server.
    psql -X -q -v ON_ERROR_STOP=1 "postgresql://postgres@/postgres?host=$folder" \
        -c "CREATE ROLE nubra_user NOLOGIN" -c "CREATE ROLE ana LOGIN IN ROLE nubra_user" \
        -c "CREATE ROLE outro LOGIN IN ROLE nubra_user" >/dev/null
    ;;
stop)
    stop
    ;;
*)
    echo "usage: $0 start|stop <folder>" >&2
    exit 2
    ;;
esac
