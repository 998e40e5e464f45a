#!/usr/bin/env bash
# The capture command end to end: a game runs headless from its script and exactly the asked frames
# are written, at the game's own 320 x 240.
set -euo pipefail
root=$1 build=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

printf '2f button RIGHT down\n6f quit\n' > "$out/walk.script"
BUILD_DIR=$build "$root/tools/capture" morkvale "$out/frames" -script "$out/walk.script" -capture 3,5 -frames 40
shots=$(cd "$out/frames" && ls)
[ "$shots" = "$(printf 'frame_00003.png\nframe_00005.png')" ] || fail "frames written: $shots"
size=$(od -An -tu1 -j16 -N8 "$out/frames/frame_00003.png" | tr -s ' ')
[ "$size" = " 0 0 1 64 0 0 0 240" ] || fail "frame size bytes: $size"

# A mistaken script stops the run with the line it could not read.
printf '2f button A down\n3f jump\n' > "$out/bad.script"
if BUILD_DIR=$build "$root/tools/capture" morkvale "$out/bad" -script "$out/bad.script" 2> "$out/err"; then
  fail "a bad script was accepted"
fi
grep -q 'line 2: expected button, key, tap or quit' "$out/err" || fail "message: $(cat "$out/err")"
echo "capture command: ok"
