#!/usr/bin/env bash
# The shared set-up: ./play's list holds only what building and playing needs, and an install waits
# for the package manager's lock (another install may be running) and says so. apt-get, dpkg-query
# and id are stand-ins on the PATH: nothing is installed.
set -euo pipefail
root=$1
fail() { echo "FAIL: $*" >&2; exit 1; }
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
ROOT=$root
source "$root/tools/setup.sh"

# SDL_image only holds the games' picture readers to SDL's in the tests.
for tool in valgrind libgtest-dev libbenchmark-dev man-db time desktop-file-utils lintian libsdl-image1.2-dev; do
  for p in "${PLAY_PACKAGES[@]}"; do [ "$p" != "$tool" ] || fail "./play would install $tool"; done
done
printf '%s\n' "${PACKAGES[@]}" | grep -qx -- libsdl-image1.2-dev || fail "./check would not install libsdl-image1.2-dev"
for needed in g++ cmake libsdl1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev libstb-dev fonts-dejavu-core; do
  printf '%s\n' "${PLAY_PACKAGES[@]}" | grep -qx -- "$needed" || fail "./play would not install $needed"
  printf '%s\n' "${PACKAGES[@]}" | grep -qx -- "$needed" || fail "./check would not install $needed"
done
grep -q 'need_packages "${PLAY_PACKAGES\[@\]}"' "$root/play" || fail "./play does not install its own list"

mkdir "$scratch/bin"
printf '#!/bin/sh\necho "$*" >> "%s/apt-calls"\n' "$scratch" > "$scratch/bin/apt-get"
printf '#!/bin/sh\nexit 1\n' > "$scratch/bin/dpkg-query"  # nothing is installed
chmod +x "$scratch/bin/"*
for who in 0 1000; do
  printf '#!/bin/sh\necho %s\n' "$who" > "$scratch/bin/id"
  chmod +x "$scratch/bin/id"
  rm -f "$scratch/apt-calls"
  status=0
  out=$(PATH="$scratch/bin:$PATH" install_missing -- libsdl1.2-dev 2>&1) || status=$?
  if [ "$who" = 0 ]; then
    [ "$status" = 0 ] || fail "install_missing as root ended with $status: $out"
    grep -q "waiting up to 10 minutes for the package manager's lock" <<<"$out" || fail "no word of the wait: $out"
    [ "$(grep -c -- '-o DPkg::Lock::Timeout=600' "$scratch/apt-calls")" = 2 ] || fail "apt does not wait: $(cat "$scratch/apt-calls")"
    grep -q '^install .*libsdl1.2-dev' "$scratch/apt-calls" || fail "nothing installed: $(cat "$scratch/apt-calls")"
  else
    [ "$status" = 1 ] || fail "install_missing without root ended with $status"
    grep -q 'sudo apt-get install -y -o DPkg::Lock::Timeout=600 libsdl1.2-dev' <<<"$out" || fail "the printed line: $out"
    [ ! -e "$scratch/apt-calls" ] || fail "apt-get ran without root"
  fi
done
echo "setup: ok"
