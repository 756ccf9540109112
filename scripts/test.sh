#!/usr/bin/env bash
# Installs what is missing, builds with warnings as errors and runs the whole
# test suite twice: a plain Release build, then AddressSanitizer + UBSan.
# Without a display the run happens on a private virtual X display.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$root/scripts/setup.sh"

if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" bash "$root/scripts/test.sh" "$@"
fi

jobs="$(nproc)"

# The code is kept in the committed format.
if git -C "$root" rev-parse --git-dir > /dev/null 2>&1; then
    (cd "$root" && git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror)
fi

run_suite() {
    local dir="$1"
    shift
    cmake -S "$root" -B "$dir" -G Ninja -DORVANTA_WERROR=ON "$@"
    cmake --build "$dir" -j "$jobs"
    ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_suite "$root/build/test-release" -DCMAKE_BUILD_TYPE=Release

# Leak checking stays off: the GUI toolkit keeps process-lifetime allocations.
ASAN_OPTIONS="detect_leaks=0:abort_on_error=1" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
    run_suite "$root/build/test-sanitize" -DCMAKE_BUILD_TYPE=Debug -DORVANTA_SANITIZE=ON -DORVANTA_BENCH=OFF
