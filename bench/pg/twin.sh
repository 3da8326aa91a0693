#!/bin/sh
# twin.sh BINDIR DIR SOCKETDIR EXE [ARGS...]: runs a benchmark on PostgreSQL, on a private
# cluster of its own in DIR (started before, stopped and removed after): the demo server's
# benchmarks through ORVEX_TEST_PG_CLUSTER, bench_pg through ORVEX_BENCH_PG. Without the server's
# programs, or when the cluster does not start, it says why and runs nothing.
set -u
bin="$1" dir="$2" socket="$3" exe="$4"
shift 4
here="$(dirname "$0")"
cluster="$here/../../platform/db/engine/tests/pg/cluster.sh"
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
