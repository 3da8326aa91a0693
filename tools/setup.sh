#!/usr/bin/env bash
# Installs what is missing, builds, and runs the main job ("run") or every test ("test").
set -euo pipefail
cd "$(dirname "$0")/.."
mode="${1:-run}"

packages=(build-essential cmake ninja-build ccache pkg-config googletest libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev libcurl4-openssl-dev libssl-dev nlohmann-json3-dev libpugixml-dev libfmt-dev
  libcairo2-dev libpango1.0-dev libqpdf-dev libxlsxwriter-dev libzint-dev libcpp-httplib-dev
  zlib1g-dev libjpeg-dev libpcre2-dev poppler-utils fonts-dejavu-core fonts-dejavu-extra qt6-base-dev
  libpq-dev postgresql-15)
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
case "$mode" in
  run)
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build build -j "$jobs"
    data="${ORVEX_DATA:-$PWD/data}"
    [ -d "$data" ] || ./build/host/orvex-host init "$data"
    ./build/host/orvex-host sql "$data" "SELECT CODIGO_EMPRESA, RAZAO_SOCIAL FROM ORVEX_FIS.EMPRESA ORDER BY CODIGO_EMPRESA"
    ;;
  test)
    # Line tables only: sanitizer reports keep file and line, and the build stays a few gigabytes.
    cmake -S . -B build-test -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DORVEX_SANITIZE=ON >/dev/null
    cmake --build build-test -j "$jobs"
    cd build-test
    ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$jobs" --timeout 600
    cd ..
    # The return readers under libFuzzer when clang is there: each target runs a short,
    # bounded time from sample files of its layout; a crash, hang or sanitizer report fails.
    if command -v clang >/dev/null && command -v clang++ >/dev/null; then
      CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DORVEX_FUZZ=ON >/dev/null
      cmake --build build-fuzz -j "$jobs" >/dev/null
      rm -rf build-fuzz/amostras
      ./build-fuzz/fuzz/retorno_amostras build-fuzz/amostras
      for target in build-fuzz/fuzz/fuzz_retorno_*; do
        reader="${target##*fuzz_retorno_}"
        mkdir -p "build-fuzz/corpus/$reader" "build-fuzz/artifacts/$reader"
        if ! "$target" -max_total_time=15 -timeout=10 -artifact_prefix="build-fuzz/artifacts/$reader/" \
            "build-fuzz/corpus/$reader" "build-fuzz/amostras/$reader" >"build-fuzz/$reader.log" 2>&1; then
          tail -n 60 "build-fuzz/$reader.log" >&2
          echo "fuzz target $reader failed" >&2
          exit 1
        fi
        echo "fuzz target $reader: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' "build-fuzz/$reader.log")"
      done
      # The statement translator and the PL/SQL parser, from a few statements of each kind.
      mkdir -p build-fuzz/corpus/sql build-fuzz/artifacts/sql
      if ! ./build-fuzz/fuzz/fuzz_sql -max_total_time=15 -timeout=10 -artifact_prefix=build-fuzz/artifacts/sql/ \
          build-fuzz/corpus/sql fuzz/sql >build-fuzz/sql.log 2>&1; then
        tail -n 60 build-fuzz/sql.log >&2
        echo "fuzz target sql failed" >&2
        exit 1
      fi
      echo "fuzz target sql: $(grep -m1 -o 'Done [0-9]* runs in [0-9]* second(s)' build-fuzz/sql.log)"
    fi
    ;;
  *)
    echo "usage: tools/setup.sh run|test" >&2
    exit 2
    ;;
esac
