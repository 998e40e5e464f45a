#!/usr/bin/env bash
# Checks of an installed set of games, shared by the install test (a scratch prefix) and the
# package test (the .deb in /usr). Sourced, not run: defines the functions below.
GAMES=(quarn brenvik morkvale)
ICON_SIZES=(32 48 64 128 256)
HEADLESS_FRAMES=300
APPSTREAM_ID_PREFIX=org.example.handheld_games
SYSTEM_QUARN_FONT=/usr/share/fonts/truetype/dejavu/DejaVuSansCondensed.ttf
# The one project version, as the top CMakeLists.txt sets it.
PROJECT_VERSION=$(sed -n 's/^project(handheld_games VERSION \([0-9.]*\).*/\1/p' \
                  "$(dirname "${BASH_SOURCE[0]}")/../CMakeLists.txt")

fail() { echo "FAIL: $*" >&2; exit 1; }

# program_dir PREFIX: where the programs are, Debian's /usr/games for /usr and PREFIX/bin elsewhere.
program_dir() { [ "$1" = /usr ] && echo /usr/games || echo "$1/bin"; }

# check_layout PREFIX: programs, data, launchers, icons and manual pages where the README says.
check_layout() {
  local prefix=$1 game size
  local bin
  bin=$(program_dir "$prefix")
  for game in "${GAMES[@]}"; do
    [ -x "$bin/$game" ] || fail "$bin/$game is not installed"
    [ -d "$prefix/share/games/$game" ] || fail "no data directory $prefix/share/games/$game"
    [ "$(head -c 2 "$prefix/share/games/$game/icon.bmp")" = BM ] || fail "no window icon in $prefix/share/games/$game"
    [ -f "$prefix/share/metainfo/$APPSTREAM_ID_PREFIX.$game.metainfo.xml" ] || fail "no metainfo for $game"
    local desktop="$prefix/share/applications/$game.desktop"
    [ -f "$desktop" ] || fail "no $desktop"
    desktop-file-validate "$desktop" || fail "$desktop does not validate"
    for size in "${ICON_SIZES[@]}"; do
      local icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$game.png"
      [ -f "$icon" ] || fail "no $icon"
      # PNG signature, then the IHDR width and height as big-endian 32-bit numbers.
      [ "$(od -An -tx1 -N8 "$icon" | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "$icon is not a PNG"
      [ "$(od -An -tu1 -j16 -N8 "$icon" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 "x" $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')" = "${size}x${size}" ] \
        || fail "$icon is not ${size}x${size}"
    done
    check_manual "$prefix/share/man/man6/$game.6.gz" "$game"
  done
  [ -f "$prefix/share/games/quarn/quarn.cfg" ] || fail "quarn's starting quarn.cfg is not shipped"
  [ "$(readlink -f "$prefix/share/games/quarn/media/pixantiqua.ttf")" = "$SYSTEM_QUARN_FONT" ] \
    || fail "quarn's font is not a link to $SYSTEM_QUARN_FONT"
  local text
  text=$(MANWIDTH=80 man -l "$prefix/share/man/man5/keys.cfg.5.gz" 2>&1) || fail "keys.cfg(5): $text"
  # Every file a player may edit: the keys, quarn's language, morkvale's settings and address.
  local section
  for section in VOLDOWN '   quarn.cfg' '   client.cfg' '   last_address.cfg' 'morkvale/client/client.cfg' \
                 'recording on|off'; do
    grep -qF -- "$section" <<<"$text" || fail "keys.cfg(5) lacks $section"
  done
  for doc in README.md.gz changelog.gz copyright; do
    [ -f "$prefix/share/doc/handheld-games/$doc" ] || fail "no $prefix/share/doc/handheld-games/$doc"
  done
}

# check_manual FILE GAME: the page renders with every section a player looks for.
check_manual() {
  local page=$1 game=$2 text section
  [ -f "$page" ] || fail "no manual page $page"
  text=$(MANWIDTH=80 man -l "$page" 2>&1) || fail "man -l $page: $text"
  for section in NAME SYNOPSIS OPTIONS CONTROLS FILES "DIFFERENCES FROM THE HANDHELD" -fullscreen Alt+Enter keys.cfg \
                 --version README.md.gz; do
    grep -q -- "$section" <<<"$text" || fail "$page lacks $section"
  done
  grep -q "^ *$game" <<<"$text" || fail "$page does not name $game"
}

# run_game PROGRAM HOME [words...]: the installed game from /, headless, with a scratch home.
run_game() {
  local program=$1 home=$2
  shift 2
  (cd / && env HOME="$home" XDG_DATA_HOME= XDG_CONFIG_HOME= SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
     "$program" "$@")
}

# play_each PREFIX HOME SCRATCH: plays every game for a few hundred frames (brenvik takes a
# screenshot) and checks that the player's files are in HOME and nowhere else.
play_each() {
  local prefix=$1 home=$2 scratch=$3 game
  local marker="$scratch/before-play"
  touch "$marker"
  # brenvik's splash waits for Return; the title menu takes the screenshot key.
  printf '20f tapkey return\n60f tapkey s\n' > "$scratch/screenshot.script"
  local bin
  bin=$(program_dir "$prefix")
  # quarn.cfg as an older version kept it: moved to the settings directory at the first start.
  mkdir -p "$home/.local/share/quarn"
  printf 'lang=2\r\n' > "$home/.local/share/quarn/quarn.cfg"
  for game in "${GAMES[@]}"; do
    run_game "$bin/$game" "$home" -headless -framestep 16 -frames "$HEADLESS_FRAMES" \
      -script "$scratch/screenshot.script" > "$scratch/$game.out" 2>&1 \
      || fail "$game ended with status $?: $(cat "$scratch/$game.out")"
  done
  local files expected
  files=$(cd "$home" && find . -type f | sort)
  expected=$(printf './.config/quarn/quarn.cfg\n./Pictures/brenvik/screen1.bmp')
  [ "$files" = "$expected" ] || fail "the player's files are not as expected: $files"
  [ "$(stat -c %a "$home/.config/quarn")" = 700 ] || fail "the player's settings directory is not private"
  [ "$(cat "$home/.config/quarn/quarn.cfg")" = $'lang=2\r' ] || fail "quarn.cfg was not moved: $(cat "$home/.config/quarn/quarn.cfg")"
  # The player's own quarn.cfg is read before the shipped one: the pack chosen there is kept.
  printf 'lang=1\r\n' > "$home/.config/quarn/quarn.cfg"
  run_game "$bin/quarn" "$home" -headless -frames 30 > "$scratch/quarn.out" 2>&1 || fail "quarn: $(cat "$scratch/quarn.out")"
  [ "$(cat "$home/.config/quarn/quarn.cfg")" = $'lang=1\r' ] || fail "quarn did not read the player's quarn.cfg first"
  # A second screenshot never replaces the first, also in a new run; both land in the pictures folder.
  run_game "$bin/brenvik" "$home" -headless -framestep 16 -frames "$HEADLESS_FRAMES" -script "$scratch/screenshot.script" \
    > "$scratch/brenvik.out" 2>&1 || fail "brenvik: $(cat "$scratch/brenvik.out")"
  [ "$(ls "$home/Pictures/brenvik" | tr '\n' ' ')" = "screen1.bmp screen2.bmp " ] \
    || fail "the second screenshot: $(ls -a "$home/Pictures/brenvik")"
  rm -rf "$home/Pictures" "$home/.local/share/quarn"
  for game in "${GAMES[@]}"; do
    local changed
    changed=$(find "$bin/$game" "$prefix/share/games/$game" -newer "$marker")
    [ -z "$changed" ] || fail "$game wrote into its installed files: $changed"
  done
  local name
  for name in quarn.cfg records.dat save.dat screen1.bmp; do
    [ ! -e "/$name" ] || fail "a game wrote /$name"
  done
}

# check_leaving PREFIX HOME SCRATCH: brenvik, past its splash and title into the world (where D
# prints the position), asked to quit with Escape. No plays on to the run's last frame; Yes, a
# second Escape or the window's close button while it is asked end the program with status 0
# through its normal shutdown, which writes the run's statistics and recording, long before that.
check_leaving() {
  local prefix=$1 home=$2 scratch=$3 bin answer status frames
  bin=$(program_dir "$prefix")
  while IFS='|' read -r answer expected_frames; do
    printf '10f tapkey return\n20f tapkey return\n30f tapkey d\n32f button RIGHT down\n33f button RIGHT up\n40f tapkey escape\n%b\n50f tapkey d\n' \
      "$answer" > "$scratch/leave.script"
    rm -f "$scratch/leave.rec" "$scratch/leave.stats"
    status=0
    run_game "$bin/brenvik" "$home" -headless -frames "$HEADLESS_FRAMES" -script "$scratch/leave.script" \
      -record "$scratch/leave.rec" -stats "$scratch/leave.stats" > "$scratch/leave.out" 2>&1 || status=$?
    [ "$status" = 0 ] || fail "brenvik, Escape and $answer: status $status: $(cat "$scratch/leave.out")"
    grep -qx 'y:5 x:5' "$scratch/leave.out" || fail "brenvik, Escape and $answer: not in the world: $(cat "$scratch/leave.out")"
    frames=$(sed -n 's/^frames //p' "$scratch/leave.stats" 2>/dev/null || true)
    case "$expected_frames" in
      all) [ "$frames" = "$HEADLESS_FRAMES" ] && grep -qx 'y:5 x:6' "$scratch/leave.out" \
             || fail "brenvik, Escape and No did not play on: frames ${frames:-none}: $(cat "$scratch/leave.out")" ;;
      *) [ -n "$frames" ] && [ "$frames" -le "$expected_frames" ] && ! grep -qx 'y:5 x:6' "$scratch/leave.out" \
           || fail "brenvik, Escape and $answer did not end at once: frames ${frames:-none (no normal shutdown)}" ;;
    esac
    [ -s "$scratch/leave.rec" ] || fail "brenvik, Escape and $answer: no recording written at the end"
  done <<'ANSWERS'
44f tapkey right\n46f tapkey space|all
44f tapkey space|46
44f tapkey escape|46
44f quit|46
ANSWERS
  rm -f "$scratch/leave."*
}

# check_refusals PREFIX HOME SCRATCH: help, a missing data directory, keys.cfg lines and garbage.
check_refusals() {
  local prefix=$1 home=$2 scratch=$3 out status game
  local bin
  bin=$(program_dir "$prefix")
  for game in "${GAMES[@]}"; do
    out=$(run_game "$bin/$game" "$home" --version) || fail "$game --version ended with status $?"
    [ "$out" = "$game $PROJECT_VERSION" ] || fail "$game --version printed: $out"
    for words in "-x" "--fulscreen" "-scale 0" "-scale 9" "-scale abc"; do
      status=0
      # shellcheck disable=SC2086 # the words are split on purpose
      out=$(run_game "$bin/$game" "$home" $words 2>&1) || status=$?
      [ "$status" = 2 ] || fail "$game $words ended with status $status"
      [ "$(wc -l <<<"$out")" = 1 ] && grep -q -- "${words%% *}" <<<"$out" || fail "$game $words printed: $out"
    done
  done
  out=$(run_game "$bin/morkvale" "$home" --help) || fail "--help ended with status $?"
  grep -q 'usage: morkvale' <<<"$out" || fail "--help printed: $out"
  grep -q 'Alt+Enter' <<<"$out" || fail "--help does not name Alt+Enter: $out"

  status=0
  out=$(run_game "$bin/quarn" "$home" -data "$scratch/nowhere" 2>&1) || status=$?
  [ "$status" = 1 ] || fail "a missing -data directory ended with status $status"
  [ "$(wc -l <<<"$out")" = 1 ] && grep -q "$scratch/nowhere" <<<"$out" || fail "missing data message: $out"

  mkdir -p "$home/.config/morkvale"
  printf 'k = START\nbad line\n' > "$home/.config/morkvale/keys.cfg"
  out=$(run_game "$bin/morkvale" "$home" -headless -frames 5 2>&1) || fail "a bad keys.cfg line stopped the game: $out"
  grep -q 'keys.cfg: line 2: ' <<<"$out" || fail "the bad keys.cfg line was not reported: $out"
  printf '\0\1\2garbage' > "$home/.config/morkvale/keys.cfg"
  status=0
  out=$(run_game "$bin/morkvale" "$home" -headless -frames 5 2>&1) || status=$?
  [ "$status" = 1 ] || fail "a garbage keys.cfg ended with status $status: $out"
  grep -q "$home/.config/morkvale/keys.cfg" <<<"$out" || fail "garbage keys.cfg message: $out"
  rm -rf "$home/.config"
}
