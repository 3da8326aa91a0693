#!/bin/sh
# twin.sh CLUSTER BINDIR DIR SOCKETDIR EXE [ARGS...]: runs a benchmark on PostgreSQL, on a private
# cluster of its own in DIR that the script CLUSTER starts before and stops and removes after: the
# demo server's benchmarks through ORVEX_TEST_PG_CLUSTER, bench_pg through ORVEX_BENCH_PG. Without the server's
# programs, or when the cluster does not start, it says why and runs nothing.
set -u
cluster="$1" bin="$2" dir="$3" socket="$4" exe="$5"
shift 5
name="$(basename "$exe")"
if [ -z "$bin" ] || [ ! -x "$bin/initdb" ]; then
  echo "$name on PostgreSQL skipped: the PostgreSQL server's programs (initdb, pg_ctl) are not installed"
  exit 0
fi
if ! out="$(sh "$cluster" start "$bin" "$dir" "$socket" 2>&1)"; then
  echo "$name on PostgreSQL skipped: the private cluster did not start: $out"
  sh "$cluster" stop "$bin" "$dir" "$socket" >/dev/null 2>&1
  exit 0
fi
trap 'sh "$cluster" stop "$bin" "$dir" "$socket" >/dev/null 2>&1' EXIT INT TERM
conninfo="host=$socket dbname=postgres user=orvex"
ORVEX_TEST_PG_CLUSTER="$conninfo" ORVEX_BENCH_PG="$conninfo" "$exe" "$@"
