#!/usr/bin/env bash
# Builds the benchmarks (one program per bench/*.cpp) and runs each of them in turn.
# A benchmark prints its measurements and its verdict and fails when its bound is not
# met; this script fails when any of them failed. Arguments are passed to every
# benchmark (for example --benchmark_format=json). PELODIX_BUILD_DIR names the build
# folder (default: build/).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${PELODIX_BUILD_DIR:-$root/build}
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}  # the widget benchmarks paint on Qt's offscreen platform

bash "$root/tools/install-deps.sh"
if [ -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" > /dev/null
else
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo > /dev/null
fi

names=()
for source in "$root"/bench/*.cpp; do
  names+=("bench_$(basename "$source" .cpp)")
done
[ ${#names[@]} -gt 0 ] || { echo "No benchmarks in $root/bench"; exit 0; }
cmake --build "$build" -j "$(nproc)" --target "${names[@]}"

failed=()
for name in "${names[@]}"; do
  echo "== $name"
  "$build/bench/$name" "$@" || failed+=("$name")
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "Benchmarks that failed: ${failed[*]}" >&2
  exit 1
fi
