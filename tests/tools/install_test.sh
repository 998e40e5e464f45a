#!/usr/bin/env bash
# `cmake --install` end to end: the layout the README gives, a relocated prefix that still finds
# its data, installed games that keep the player's files under the home directory only, and
# brenvik leaving through its quit question.
set -euo pipefail
root=$1 build=$2
source "$root/tools/install_checks.sh"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

cmake --install "$build" --prefix "$scratch/prefix" > "$scratch/install.log" || fail "cmake --install: $(cat "$scratch/install.log")"
check_layout "$scratch/prefix"
# A prefix moved elsewhere after installing still finds its data beside its programs.
mv "$scratch/prefix" "$scratch/moved"
mkdir "$scratch/home"
check_refusals "$scratch/moved" "$scratch/home" "$scratch"
play_each "$scratch/moved" "$scratch/home" "$scratch"
check_leaving "$scratch/moved" "$scratch/home" "$scratch"
echo "install: ok"
