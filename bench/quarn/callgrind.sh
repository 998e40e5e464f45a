#!/usr/bin/env bash
# bench/quarn/callgrind.sh [BUILD_DIR] [LEVELS]: instructions per N = 99 level of GenerateLevel,
# counted by callgrind (only inside GenerateLevel). BUILD_DIR is a Release build configured with
# -DBUILD_BENCHMARKS=ON (default build/quarn-bench).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build/quarn-bench}
LEVELS=${2:-20}
bin="$BUILD/bench/quarn/quarn_generation_count"
[ -x "$bin" ] || { echo "callgrind.sh: $bin is not built" >&2; exit 1; }
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
  --toggle-collect='quarn::GenerateLevel()' "$bin" "$LEVELS" >/dev/null 2>"$out/log"
total=$(grep -E '^(summary|totals):' "$out/cg.out" | head -1 | awk '{print $2}')
echo "GenerateLevel: $total instructions for $LEVELS levels of N = 99"
echo "per level: $((total / LEVELS)) (budget 3200000)"

# The frame's drawing: DrawScene in the middle of an N = 99 level.
scene="$BUILD/bench/quarn/quarn_scene_count"
if [ -x "$scene" ]; then
  FRAMES=20
  valgrind --tool=callgrind --callgrind-out-file="$out/scene.out" \
    --toggle-collect='quarn::DrawScene()' "$scene" "$FRAMES" >/dev/null 2>"$out/scene.log"
  total=$(grep -E '^(summary|totals):' "$out/scene.out" | head -1 | awk '{print $2}')
  echo "DrawScene: $total instructions for $FRAMES frames of N = 99"
  echo "per frame: $((total / FRAMES))"
fi
