#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job ("run") or every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-run}"

packages=(build-essential cmake ninja-build ccache pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libpugixml-dev libfmt-dev
  libcairo2-dev libpango1.0-dev libqpdf-dev libxlsxwriter-dev libzint-dev libcpp-httplib-dev
  zlib1g-dev libjpeg-dev libpcre2-dev poppler-utils fonts-dejavu-core fonts-dejavu-extra qt6-base-dev
  libpq-dev postgresql-15 xvfb xdotool mold)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo_cmd=""
  [ "$(id -u)" -ne 0 ] && sudo_cmd="sudo"
  $sudo_cmd apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo_cmd apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

jobs=$(nproc)
# The build folders go under ORVEX_BUILD_ROOT (the tree by default); tools/build-cost.sh uses a
# temporary one.
root="${ORVEX_BUILD_ROOT:-$PWD}"
mkdir -p "$root"

# phase NAME: ends the phase under way and starts NAME ("" ends the last). With ORVEX_PHASE_LOG
# set, appends "name<TAB>wall seconds<TAB>CPU seconds" of each finished phase to that file; the
# CPU seconds are those of every process the phase waited for (bash's `times`).
phase_name="" phase_wall=0 phase_cpu=0
children_cpu() {
  # `times` in this shell: a subshell would count only its own children.
  times >"$ORVEX_PHASE_LOG.times"
  awk 'NR == 2 { total = 0
    for (i = 1; i <= 2; i++) { split($i, t, "m"); sub("s", "", t[2]); total += t[1] * 60 + t[2] }
    printf "%.2f", total }' "$ORVEX_PHASE_LOG.times"
}
phase() {
  [ -n "${ORVEX_PHASE_LOG:-}" ] || return 0
  local wall cpu
  wall=$(date +%s.%N)
  children_cpu >"$ORVEX_PHASE_LOG.cpu"
  cpu=$(<"$ORVEX_PHASE_LOG.cpu")
  if [ -n "$phase_name" ]; then
    awk -v n="$phase_name" -v w0="$phase_wall" -v w1="$wall" -v c0="$phase_cpu" -v c1="$cpu" \
      'BEGIN { printf "%s\t%.1f\t%.1f\n", n, w1 - w0, c1 - c0 }' >>"$ORVEX_PHASE_LOG"
  fi
  phase_name="$1" phase_wall="$wall" phase_cpu="$cpu"
  [ -n "$phase_name" ] || rm -f "$ORVEX_PHASE_LOG.times" "$ORVEX_PHASE_LOG.cpu"
}

# build DIR [TARGET...]: builds with the compiler's lines kept in DIR/build.log; prints a line at
# every tenth of the way, and the log's tail when the build fails.
build() {
  local dir="$1"; shift
  local targets=()
  [ $# -gt 0 ] && targets=(--target "$@")
  echo "building in $dir"
  # ninja starts each step's line with "[done/total]".
  if ! cmake --build "$dir" -j "$jobs" "${targets[@]}" 2>&1 | tee "$dir/build.log" | awk '
      match($0, /^\[[0-9]+\/[0-9]+\]/) {
        split(substr($0, 2, RLENGTH - 2), n, "/")
        tenth = int(n[1] * 10 / n[2])
        if (n[1] > 0 && tenth > shown) { shown = tenth; printf "  %d/%d steps\n", n[1], n[2]; fflush() }
      }' shown=-1; then
    tail -n 60 "$dir/build.log" >&2
    echo "build in $dir failed (whole log in $dir/build.log)" >&2
    exit 1
  fi
  echo "built in $dir"
}

case "$mode" in
  run)
    phase configure
    # Optimised, with line tables only (backtraces keep file and line; full debug information
    # would cost a fifth more compile time).
    cmake -S . -B "$root/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -g1 -DNDEBUG" >/dev/null
    phase build
    # What the demo runs: the host and the modules it loads, not the tests nor the benchmarks.
    build "$root/build" orvex-host cattlebill bankdesk buyparams
    phase demo
    data="${ORVEX_DATA:-$PWD/data}"
    [ -d "$data" ] || "$root/build/host/orvex-host" init "$data"
    "$root/build/host/orvex-host" sql "$data" "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"
    ;;
  test)
    # Line tables only: sanitizer reports keep file and line, and the build stays a few gigabytes.
    phase configure
    cmake -S . -B "$root/build-test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DORVEX_SANITIZE=ON >/dev/null
    phase build
    build "$root/build-test"
    phase tests
    # One test more than cores: the PostgreSQL tests and the walks through the fakes spend part of
    # their time waiting on another process.
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --test-dir "$root/build-test" --output-on-failure -j "$((jobs + 1))" --timeout 600
    phase fuzz
    # The return readers under libFuzzer when clang is there: each target runs a short,
    # bounded time from sample files of its layout; a crash, hang or sanitizer report fails.
    if command -v clang >/dev/null && command -v clang++ >/dev/null; then
      fuzz="$root/build-fuzz"
      # line tables only, as for run: a crash's report keeps file and line; -O1, as libFuzzer's
      # own guide builds, compiles faster than -O2
      CC=clang CXX=clang++ cmake -S . -B "$fuzz" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_FUZZ=ON \
        "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG" >/dev/null
      build "$fuzz"
      rm -rf "$fuzz/amostras"
      "$fuzz/fuzz/retorno_amostras" "$fuzz/amostras"
      # One target per core at a time: each runs a fixed time on one thread.
      names=() pids=()
      fuzz_start() {
        local name="$1" target="$2"; shift 2
        mkdir -p "$fuzz/corpus/$name" "$fuzz/artifacts/$name"
        "$target" -max_total_time=10 -timeout=10 -artifact_prefix="$fuzz/artifacts/$name/" \
          "$fuzz/corpus/$name" "$@" >"$fuzz/$name.log" 2>&1 &
        names+=("$name") pids+=($!)
      }
      fuzz_wait() {
        if ! wait "${pids[0]}"; then
          tail -n 60 "$fuzz/${names[0]}.log" >&2
          echo "fuzz target ${names[0]} failed" >&2
          exit 1
        fi
        echo "fuzz target ${names[0]}: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "$fuzz/${names[0]}.log")"
        names=("${names[@]:1}") pids=("${pids[@]:1}")
      }
      for target in "$fuzz"/fuzz/fuzz_retorno_*; do
        reader="${target##*fuzz_retorno_}"
        [ ${#pids[@]} -lt "$jobs" ] || fuzz_wait
        fuzz_start "$reader" "$target" "$fuzz/amostras/$reader"
      done
      [ ${#pids[@]} -lt "$jobs" ] || fuzz_wait
      fuzz_start sql "$fuzz/fuzz/fuzz_sql" fuzz/sql
      while [ ${#pids[@]} -gt 0 ]; do fuzz_wait; done
    fi
    ;;
  *)
    echo "usage: tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
phase ""
