#!/usr/bin/env bash
# Instructions per morkvale game frame, counted by callgrind, with and without a server turn, and
# per server turn with four players and 46 monsters (network play), one line each
# ("name: N instructions per frame" or "... per turn").
#   bench/morkvale/callgrind.sh [BUILD_DIR]   (default build/morkvale-bench: a Release build
#   configured with -DBUILD_BENCHMARKS=ON -DSANITIZE=OFF, targets morkvale_frame_count and morkvale_net_count built)
# Counted is the frame without platform::Flip, the PC stand-in's window update (scaling and
# conversion for the desktop window); on the handheld that step is the display's own flip.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build/morkvale-bench}
bin="$BUILD/bench/morkvale/morkvale_frame_count"
[ -x "$bin" ] || { echo "callgrind.sh: build $bin first" >&2; exit 1; }
frames=200
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
for mode in noturn turn; do
  name="morkvale frame without a turn"
  [ "$mode" = turn ] && name="morkvale frame with a turn"
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --instr-atstart=no \
    --callgrind-out-file="$out/$mode.out" "$bin" "$mode" "$frames" >/dev/null 2>"$out/$mode.log"
  total=$(grep -E '^(summary|totals):' "$out/$mode.out" | tail -1 | awk '{print $2}')
  flip=$(callgrind_annotate --inclusive=yes "$out/$mode.out" 2>/dev/null |
         grep 'platform::Flip(' | head -1 | awk '{gsub(",", "", $1); print $1}')
  flip=${flip:-0}
  echo "$name: $(((total - flip) / frames)) instructions per frame"
  echo "  (with the PC window's flip: $((total / frames)) per frame, $frames frames)"
done

turns=200
net="$BUILD/bench/morkvale/morkvale_net_count"
[ -x "$net" ] || { echo "callgrind.sh: build $net first" >&2; exit 1; }
valgrind --tool=callgrind --instr-atstart=no --callgrind-out-file="$out/net.out" "$net" turn "$turns" \
  >/dev/null 2>"$out/net.log"
total=$(grep -E '^(summary|totals):' "$out/net.out" | tail -1 | awk '{print $2}')
echo "morkvale server turn with four players: $((total / turns)) instructions per turn"
echo "  (each player's view written for the wire; $turns turns)"
