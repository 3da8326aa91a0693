#!/usr/bin/env bash
# What a cold build costs: runs `tools/setup.sh MODE` with its build folders in a fresh temporary
# folder and the compiler cache off, then prints the wall time and the CPU seconds (user + system
# of every process) of each phase. CPU seconds are what a machine with fewer cores pays: on two
# cores a phase takes at least CPU / 2 seconds. Bound the cores with taskset, e.g.
#   taskset -c 0,1 tools/build-cost.sh test
# ORVEX_KEEP_BUILD=1 keeps the temporary folder (its path is printed).
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-}"
case "$mode" in
  run|test) ;;
  *) echo "usage: tools/build-cost.sh run|test" >&2; exit 2 ;;
esac

tmp=$(mktemp -d "${TMPDIR:-/tmp}/orvex-build-cost.XXXXXX")
# As root the tests' PostgreSQL cluster runs as another account, which must reach the build folder.
chmod go+x "$tmp"
if [ -z "${ORVEX_KEEP_BUILD:-}" ]; then
  trap 'rm -rf "$tmp"' EXIT
else
  echo "build folders in $tmp"
fi
log="$tmp/phases.tsv"
: >"$log"

status=0
CCACHE_DISABLE=1 ORVEX_BUILD_ROOT="$tmp" ORVEX_DATA="$tmp/data" ORVEX_PHASE_LOG="$log" \
  ./tools/setup.sh "$mode" || status=$?

echo
echo "tools/setup.sh $mode on $(nproc) cores, compiler cache off$([ "$status" -ne 0 ] && echo ", FAILED with $status")"
awk -F '\t' '
  BEGIN { printf "%-10s %10s %10s %12s\n", "phase", "wall s", "CPU s", "CPU minutes" }
  { printf "%-10s %10.1f %10.1f %12.1f\n", $1, $2, $3, $3 / 60; wall += $2; cpu += $3 }
  END { printf "%-10s %10.1f %10.1f %12.1f\n", "total", wall, cpu, cpu / 60 }' "$log"
exit "$status"
