#!/usr/bin/env bash
# Redraws the artwork (app/res/) and the button-kind bitmaps (controls/res/) in place.
# Usage: tools/artwork.sh [BUILD_FOLDER]    (default: build/)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
cmake -S "$root" -B "$build" -G Ninja > /dev/null
cmake --build "$build" --target make-artwork make-kind-bitmaps
"$build/tools/make-artwork" "$root/app/res"
"$build/tools/make-kind-bitmaps" "$root/controls/res"
