#!/usr/bin/env bash
# Instructions per frame of the world view and of a duel frame, counted by callgrind, one line
# each ("name: N instructions per frame").
#   bench/brenvik/callgrind.sh [BUILD_DIR] [FRAMES]
# BUILD_DIR is a Release build configured with -DBUILD_BENCHMARKS=ON -DSANITIZE=OFF
# (default build/brenvik-bench); FRAMES defaults to 100.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build/brenvik-bench}
FRAMES=${2:-100}
bin="$BUILD/bench/brenvik/brenvik_frame_count"
[ -x "$bin" ] || { echo "callgrind.sh: build $bin first (target brenvik_frame_count)" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
# name and function of each measure
measures=("brenvik DrawWorld" 'brenvik::World::Draw()'
          "brenvik DrawDuelFrame" 'brenvik_bench::DrawDuelFrame(brenvik_bench::Scene&)')
for ((i = 0; i < ${#measures[@]}; i += 2)); do
  name=${measures[i]} fn=${measures[i + 1]}
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
    --toggle-collect="$fn" "$bin" "$FRAMES" >/dev/null 2>"$out/log"
  total=$(callgrind_annotate "$out/cg.out" | awk '/PROGRAM TOTALS/ {gsub(",", "", $1); print $1}')
  # Nothing collected: the function was renamed or re-typed. An error, never a count of 0.
  [[ ${total:-0} =~ ^[1-9][0-9]*$ ]] || { echo "callgrind.sh: no instruction collected inside $fn" >&2; exit 1; }
  echo "$name: $((total / FRAMES)) instructions per frame"
done
