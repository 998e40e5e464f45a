#!/usr/bin/env bash
# Shared set-up of ./play and ./check: installs the missing Debian packages, configures and builds.
# Sourced, not run: defines need_packages and build_tree.

PACKAGES=(cmake make g++ pkg-config libsdl1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
          libsdl-image1.2-dev libpng-dev libgtest-dev libbenchmark-dev fonts-dejavu-core
          desktop-file-utils man-db valgrind time)

need_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages. Install them with:" >&2
    echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing ${missing[*]}"
  apt-get update -q >/dev/null
  DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >/dev/null
}

# build_tree DIR [cmake options...]: configure (once) and build everything in DIR.
build_tree() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
