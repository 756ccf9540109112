#!/usr/bin/env bash
# Starts the real game binary in a scratch folder on the current X display and
# checks that it opens a window titled "Orvanta" whose client area is
# 1280 × 640, and that Alt-X closes it with exit status 0.
set -euo pipefail
binary="$1"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"

scratch="$(mktemp -d)"
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
    rm -rf "$scratch"
}
trap cleanup EXIT

# A valid, empty level 1, so that no error dialog covers the window.
mkdir -p "$scratch/levels" "$scratch/images"
echo '<level/>' > "$scratch/levels/level1.xml"

cd "$scratch"
"$binary" &
game_pid=$!

window=""
for _ in $(seq 100); do
    window="$(xdotool search --onlyvisible --name '^Orvanta$' 2>/dev/null | head -n 1 || true)"
    [ -n "$window" ] && break
    sleep 0.1
done
[ -n "$window" ] || { echo "no window titled Orvanta appeared"; exit 1; }

sleep 1 # let the first frames paint
xwd -id "$window" -silent > "$scratch/window.xwd"
python3 "$here/measure_client_area.py" "$scratch/window.xwd" 1280 640

xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+x

status=""
for _ in $(seq 100); do
    if ! kill -0 "$game_pid" 2>/dev/null; then
        wait "$game_pid" && status=0 || status=$?
        break
    fi
    sleep 0.1
done
game_pid_done="$game_pid"
game_pid=""
[ -n "$status" ] || { kill "$game_pid_done"; echo "Alt-X did not close the window"; exit 1; }
[ "$status" -eq 0 ] || { echo "the game exited with status $status"; exit 1; }
echo "window titled Orvanta, client area 1280 x 640, Alt-X exits with 0"
