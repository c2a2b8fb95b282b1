#!/usr/bin/env bash
# Builds Pelodix, makes a few sample databases (one per outcome) in samples/, and starts it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/tools/build.sh"
"$root/build/tools/make-samples" "$root/samples"
echo "Sample databases are in $root/samples"
exec "$root/build/app/pelodix"
