#!/usr/bin/env bash
# Sets up this machine (Debian packages), builds, and runs the game or the tests.
#
#   bash setup.sh run [GAME OPTIONS]   release build, then runs stackfort with the options
#   bash setup.sh test                 format check, sanitizer build (every header compiled on its
#                                      own) and every test suite with the layering check, then the
#                                      release build with its tests, every suite again, the clang
#                                      build with every suite once more, a short benchmark pass
#                                      and the fuzz harnesses for 30 s each
#   bash setup.sh bench                release build, then every benchmark in full
#   bash setup.sh fuzz [SECONDS]       clang fuzz build, then every libFuzzer harness for SECONDS
#                                      (default 600), all at once
#   bash setup.sh soak [RUNS [MATCHES]] sanitizer build, then RUNS (default 1000) seeded autoplay
#                                      runs of MATCHES (default 3) matches over every cohort
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
packages=(
  g++ clang libclang-rt-dev cmake ninja-build pkg-config clang-format
  libbullet-dev librecast-dev nlohmann-json3-dev libfmt-dev libcurl4-openssl-dev
  libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev libssl-dev
  libsdl2-dev libsdl2-ttf-dev libgl-dev libopengl-dev libegl-dev libgl1-mesa-dri libpng-dev
  fonts-dejavu-core xvfb xauth mesa-utils python3
)

install_packages() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" \
      || missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "setup: installing ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${missing[@]}"
}

build() {
  local dir="$1"; shift
  cmake -S "$root" -B "$root/$dir" -G Ninja "$@" > /dev/null
  cmake --build "$root/$dir" -j "$(nproc)"
}

build_release() {
  build build/release -DCMAKE_BUILD_TYPE=Release "$@"
}

# Runs "$@" where it can open a window: without a display, on a virtual X server (software GL).
on_display() {
  if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ] && command -v xvfb-run > /dev/null; then
    LIBGL_ALWAYS_SOFTWARE=1 xvfb-run -a -s "-screen 0 1280x1280x24" "$@"
  else
    "$@"
  fi
}

# Runs every suite of the build in $1 (the window tests need a display).
run_tests() {
  on_display ctest --test-dir "$root/$1" --output-on-failure -j "$(nproc)"
}

# The tracked C++ files as .clang-format wants them.
check_format() {
  git -C "$root" ls-files -z '*.h' '*.cpp' | (cd "$root" && xargs -0 clang-format --dry-run --Werror)
}

build_fuzz() {
  build build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DSTACKFORT_FUZZ=ON \
    -DSTACKFORT_TESTS=OFF -DSTACKFORT_BENCH=OFF
}

# Runs every harness of fuzz/ for $1 seconds, side by side. New inputs land in build/fuzz/runs, not
# in the kept corpus; a crash, hang, leak or sanitizer report leaves its input in the run's
# artifacts folder (add it to fuzz/corpus/<harness>/ once the reader is fixed). Inputs grow to
# 128 KiB: the readers' nesting and size bounds lie far beyond what small inputs reach.
run_fuzzers() {
  local seconds="$1" names=() pids=() failed=0
  for corpus in "$root"/fuzz/corpus/*/; do
    local name work
    name="$(basename "$corpus")"
    work="$root/build/fuzz/runs/$name"
    rm -rf "$work" && mkdir -p "$work/corpus" "$work/artifacts"
    "$root/build/fuzz/fuzz/${name}_fuzzer" -max_total_time="$seconds" -timeout=10 -max_len=131072 \
      -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$work/artifacts/" "$work/corpus" "$corpus" \
      > "$work/log" 2>&1 &
    names+=("$name")
    pids+=($!)
  done
  for i in "${!pids[@]}"; do
    if wait "${pids[$i]}"; then
      echo "fuzz ok: ${names[$i]} ($(grep -o 'stat::number_of_executed_units: *[0-9]*' \
        "$root/build/fuzz/runs/${names[$i]}/log" | grep -o '[0-9]*$' || echo '?') runs)"
    else
      echo "fuzz FAILED: ${names[$i]} (log: build/fuzz/runs/${names[$i]}/log)"
      tail -n 30 "$root/build/fuzz/runs/${names[$i]}/log"
      failed=1
    fi
  done
  return "$failed"
}

run_benchmarks() {
  local extra=("$@")
  for bench in "$root"/build/release/bench/*_bench; do
    [ -x "$bench" ] || continue
    echo "== $(basename "$bench")"
    on_display "$bench" "${extra[@]}"
  done
}

command="${1:-run}"
[ $# -gt 0 ] && shift
case "$command" in
  run)
    install_packages
    build_release -DSTACKFORT_TESTS=OFF -DSTACKFORT_BENCH=OFF
    exec "$root/build/release/app/stackfort" "$@"
    ;;
  test)
    install_packages
    check_format
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DSTACKFORT_SANITIZE=ON -DSTACKFORT_BENCH=OFF
    run_tests build/asan
    # The optimised build links and behaves differently (inlining, no sanitizers): test it too.
    build_release -DSTACKFORT_TESTS=ON -DSTACKFORT_BENCH=ON
    run_tests build/release
    # The tree must also build with clang (its warnings differ from GCC's).
    build build/clang -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=clang++ -DSTACKFORT_BENCH=OFF \
      -DSTACKFORT_HEADER_CHECK=OFF
    run_tests build/clang
    run_benchmarks --benchmark_min_time=0.01
    build_fuzz
    run_fuzzers 30
    ;;
  bench)
    install_packages
    build_release -DSTACKFORT_TESTS=OFF -DSTACKFORT_BENCH=ON
    run_benchmarks
    ;;
  fuzz)
    install_packages
    build_fuzz
    run_fuzzers "${1:-600}"
    ;;
  soak)
    install_packages
    build build/asan -DCMAKE_BUILD_TYPE=Debug -DSTACKFORT_SANITIZE=ON -DSTACKFORT_BENCH=OFF
    "$root/tests/soak/soak.sh" campaign "$root/build/asan/app/stackfort" "${1:-1000}" "${2:-3}" \
      "$(nproc)"
    ;;
  *)
    echo "usage: bash setup.sh run|test|bench|fuzz|soak [options]" >&2
    exit 2
    ;;
esac
