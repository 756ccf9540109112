#!/usr/bin/env bash
# Installs what is missing, builds the game in Release and starts it from the
# project folder, which holds levels/ and images/.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DORVANTA_BENCH=OFF
cmake --build "$root/build/release" --target orvanta

cd "$root"
exec "$root/build/release/app/orvanta"
