#!/usr/bin/env bash
# bench/quarn/callgrind.sh [BUILD_DIR] [LEVELS]: quarn's instruction counts under callgrind, one
# line each ("name: N instructions per unit"):
#   GenerateLevel of an N = 99 maze (LEVELS levels, default 20, through the level cycle);
#   DrawScene in the middle of an N = 99 level;
#   the whole play frame (the game's screen loop on the play screen: input, the play step,
#   Minotaur, drawing), without platform::Flip, the PC window's scaling.
# BUILD_DIR is a Release build configured with -DBUILD_BENCHMARKS=ON (default build/quarn-bench).
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/../.." && pwd)
BUILD=${1:-$ROOT/build/quarn-bench}
LEVELS=${2:-20}
FRAMES=20
PLAY_FRAMES=200
for t in quarn_generation_count quarn_scene_count quarn_frame_count; do
  [ -x "$BUILD/bench/quarn/$t" ] || { echo "callgrind.sh: $BUILD/bench/quarn/$t is not built" >&2; exit 1; }
done
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

# count NAME FUNCTION PROGRAM ARGS...: instructions spent inside FUNCTION (inclusive). FUNCTION is
# a callgrind pattern; "(*" matches any parameters. Nothing collected means the pattern matched no
# function (a renamed or re-typed one): that is an error, never a count of 0.
count() {
  local name=$1 fn=$2 total
  shift 2
  valgrind --tool=callgrind --callgrind-out-file="$out/$name.out" --toggle-collect="$fn" "$@" \
    >"$out/$name.stdout" 2>"$out/$name.log" || { cat "$out/$name.stdout" "$out/$name.log" >&2; exit 1; }
  total=$(grep -E '^(summary|totals):' "$out/$name.out" | head -1 | awk '{print $2}')
  if ! [[ ${total:-0} =~ ^[1-9][0-9]*$ ]]; then
    echo "callgrind.sh: no instruction collected inside $fn" >&2
    exit 1
  fi
  echo "$total"
}

# inclusive FILE FUNCTION: the instructions of FUNCTION's calls inside the collected part.
inclusive() {
  callgrind_annotate --inclusive=yes "$1" 2>/dev/null | grep -F "$2" | head -1 | awk '{gsub(",", "", $1); print $1}'
}

total=$(count generation 'quarn::GenerateLevel(*' "$BUILD/bench/quarn/quarn_generation_count" "$LEVELS")
echo "quarn GenerateLevel N=99: $((total / LEVELS)) instructions per level"

total=$(count scene 'quarn::DrawScene(*' "$BUILD/bench/quarn/quarn_scene_count" "$FRAMES")
echo "quarn DrawScene N=99: $((total / FRAMES)) instructions per frame"

total=$(count play 'quarn::Game::Run(*' "$BUILD/bench/quarn/quarn_frame_count" "$PLAY_FRAMES")
flip=$(inclusive "$out/play.out" 'platform::Flip(')
echo "quarn play frame N=99: $(((total - ${flip:-0}) / PLAY_FRAMES)) instructions per frame"
