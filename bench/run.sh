#!/usr/bin/env bash
# bench/run.sh BUILD_DIR: every speed and memory goal of the three games, one line per measure
#   name: N instructions per unit (goal G)
# Instruction counts come from the callgrind scripts (bench/*/callgrind.sh), the peak resident
# memory from a headless run of each game over 3,000 frames following bench/GAME/memory.script.
# BUILD_DIR is configured as a Release tree with the benchmarks (no sanitizers) when it is not one
# already, and built. Exits 1 when any measure is over its goal.
set -euo pipefail
ROOT=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -ne 1 ]; then sed -n '2,7p' "$0" >&2; exit 2; fi
BUILD=$(realpath -m "$1")
source "$ROOT/tools/setup.sh"
need_packages

MEMORY_FRAMES=3000

# name|goal: the handheld's budget for each measure, with a margin for its ARM processor.
GOALS=(
  "quarn DrawScene N=99|1200000"
  "quarn play frame N=99|1600000"
  "quarn GenerateLevel N=99|1600000"
  "brenvik DrawDuelFrame|3400000"
  "brenvik DrawWorld|2000000"
  "morkvale frame without a turn|210000"
  "morkvale frame with a turn|250000"
  "morkvale server turn with four players|300000"
)
WIRE_GOAL_BYTES=600       # what a player receives per turn, headers included
WIRE_TURNS=20             # turns at the real 500 ms gap: 10 s
IDLE_GOAL=500             # a dedicated server with four idle players: 5 % of a core, in hundredths of a per cent
IDLE_SECONDS=10
MEMORY_GOAL_KB=$((23 * 1024))

cache_has() { grep -qx "$1" "$BUILD/CMakeCache.txt" 2>/dev/null; }

if ! cache_has 'CMAKE_BUILD_TYPE:STRING=Release' || ! cache_has 'BUILD_BENCHMARKS:BOOL=ON' ||
   cache_has 'SANITIZE:BOOL=ON'; then
  cmake -S "$ROOT" -B "$BUILD" -DCMAKE_BUILD_TYPE=Release -DBUILD_BENCHMARKS=ON -DSANITIZE=OFF >/dev/null
fi
cmake --build "$BUILD" -j "$(nproc)" --target quarn brenvik morkvale quarn_generation_count \
  quarn_scene_count quarn_frame_count brenvik_frame_count morkvale_frame_count morkvale_net_count >/dev/null

over=0

# check NAME VALUE UNIT GOAL [GOAL_UNIT]: prints the measure and remembers whether it is over its goal.
check() {
  local name=$1 value=$2 unit=$3 goal=$4 goalUnit=${5:+ $5}
  # 0 is never a real count: the measured function was not found.
  if ! [[ $value =~ ^[1-9][0-9]*$ ]]; then
    echo "$name: not measured (goal $goal$goalUnit)"
    over=1
    return
  fi
  echo "$name: $value $unit (goal $goal$goalUnit)"
  [ "$value" -le "$goal" ] || over=1
}

goal_of() {
  local entry
  for entry in "${GOALS[@]}"; do
    [ "${entry%|*}" = "$1" ] && { echo "${entry#*|}"; return; }
  done
  echo "run.sh: no goal for \"$1\"" >&2
  exit 1
}

instructions() {
  local line name rest value unit
  while IFS= read -r line; do
    # Lines of the form "name: N instructions per unit"; others are the scripts' remarks.
    [[ $line =~ ^([^:]+):\ ([0-9]+)\ (instructions\ per\ [a-z]+)$ ]] || continue
    name=${BASH_REMATCH[1]} value=${BASH_REMATCH[2]} unit=${BASH_REMATCH[3]}
    check "$name" "$value" "$unit" "$(goal_of "$name")"
  done
}

instructions < <("$ROOT/bench/quarn/callgrind.sh" "$BUILD")
instructions < <("$ROOT/bench/brenvik/callgrind.sh" "$BUILD" 20)
instructions < <("$ROOT/bench/morkvale/callgrind.sh" "$BUILD")

# Peak resident memory (shared libraries included) of a headless run in a copy of the game's data.
peak_memory_kb() {
  local game=$1 work log
  work=$(mktemp -d)
  log=$(mktemp)
  cp -r "$BUILD/data/$game/." "$work/"
  local step=()
  [ "$game" = morkvale ] && step=(-framestep 16)
  (cd "$work" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy /usr/bin/time -o "$log" -f '%M' \
     "$BUILD/$game/$game" -headless -frames "$MEMORY_FRAMES" "${step[@]}" \
     -script "$ROOT/bench/$game/memory.script" >/dev/null 2>&1) || true
  tail -1 "$log"
  rm -rf "$work" "$log"
}

for game in quarn brenvik morkvale; do
  check "$game peak memory" "$(peak_memory_kb "$game")" "kB over $MEMORY_FRAMES frames" "$MEMORY_GOAL_KB" kB
done

# morkvale's network play over the loopback: bytes per turn, and a dedicated server's share of a core.
net_measure() {
  "$BUILD/bench/morkvale/morkvale_net_count" "$@" | sed -n 's/^[^:]*: \([0-9]*\) .*/\1/p' | head -1
}
check "morkvale bytes a player receives" "$(net_measure wire "$WIRE_TURNS")" "bytes per turn" "$WIRE_GOAL_BYTES" bytes
check "morkvale dedicated server with four idle players" \
  "$(net_measure idle "$IDLE_SECONDS" "$BUILD/morkvale/morkvale")" \
  "hundredths of a per cent of a core" "$IDLE_GOAL" "hundredths"

exit "$over"
