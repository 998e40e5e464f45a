#!/usr/bin/env bash
# Shared set-up of ./play and ./check: installs the missing Debian packages, configures and builds.
# Sourced, not run: defines need_packages, need_handheld_packages, need_web_packages and build_tree.

# What building and playing needs (./play): the compiler, the build tools and the SDL libraries.
PLAY_PACKAGES=(cmake make g++ pkg-config libsdl1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev
               libpng-dev libstb-dev fonts-dejavu-core libenet-dev)
# What the tests, benchmarks and the install test need besides (./check and the other tools);
# SDL_image holds the games' own picture readers to SDL's.
PACKAGES=("${PLAY_PACKAGES[@]}" libsdl-image1.2-dev libgtest-dev libbenchmark-dev desktop-file-utils man-db
          valgrind time)
# The Debian package: dpkg-shlibdeps finds the runtime libraries, and its test checks the package
# (lintian, AppStream, the programs' hardening with readelf) and launches the installed games
# through their menu entries on a virtual X display (xprop reads their windows' icons).
PACKAGE_PACKAGES=(dpkg-dev)
PACKAGE_TEST_PACKAGES=(lintian appstream appstream-compose xvfb xdotool x11-utils desktop-file-utils
                       man-db binutils)
# What the fuzz targets and the kill test need beyond that (libFuzzer comes with clang).
FUZZ_PACKAGES=(clang)
# The handheld build: Debian's armel cross compiler and the user-mode emulator on the build machine...
HANDHELD_HOST_PACKAGES=(g++-arm-linux-gnueabi qemu-user)
# ...and the armel builds of the libraries the games and tests link, unpacked into a sysroot of
# their own (see need_armel_sysroot for why not installed next to the machine's own).
ARMEL_PACKAGES=(libsdl1.2-dev libsdl-mixer1.2-dev libsdl-ttf2.0-dev libsdl-image1.2-dev
                libpng-dev libstb-dev libgtest-dev libenet-dev)
ARMEL_SYSROOT=${ARMEL_SYSROOT:-/opt/armel-sysroot}
# The browser build (./check web): Debian's emscripten (with its clang, lld, binaryen and acorn),
# stb for pictures and text, and the headless Chromium and Python that test the pages.
WEB_PACKAGES=(emscripten libstb-dev chromium python3)

# missing_packages PKG...: prints the packages of the list that are not installed.
missing_packages() {
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || echo "$p"
  done
}

need_root() {
  [ "$(id -u)" -eq 0 ] && return 0
  echo "$1" >&2
  exit 1
}

# How long an install waits for the package manager's locks when another install is running, and
# how often it tries again meanwhile.
APT_LOCK_WAIT_SECONDS=600
APT_LOCK_RETRY_SECONDS=5

# apt_get WORD...: apt-get with those words, its output dropped, its errors shown. When another
# install holds one of the package manager's locks it says so once and tries again every few
# seconds, for at most APT_LOCK_WAIT_SECONDS: apt's own DPkg::Lock::Timeout waits for dpkg's lock,
# but `apt-get update` (apt 2.6) fails at once on the package lists' lock all the same, so both are
# waited for here and apt is asked not to wait.
apt_get() {
  local errors status tries=$((APT_LOCK_WAIT_SECONDS / APT_LOCK_RETRY_SECONDS)) said=""
  for (( ; ; tries-- )); do
    status=0
    errors=$(LC_ALL=C DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=0 "$@" 2>&1 >/dev/null) || status=$?
    [ "$status" != 0 ] && [ "$tries" -gt 0 ] && grep -q '^E: Could not get lock' <<<"$errors" || break
    [ -n "$said" ] || echo "Waiting for the package manager's lock: another install is running (at most $((APT_LOCK_WAIT_SECONDS / 60)) minutes)"
    said=yes
    sleep "$APT_LOCK_RETRY_SECONDS"
  done
  [ -z "$errors" ] || echo "$errors" >&2
  return "$status"
}

# install_missing [APT_OPTION...] -- PACKAGE...: installs those of the packages that are missing,
# with apt-get's options; without root, says how instead.
install_missing() {
  local options=() missing=()
  while [ "$1" != -- ]; do options+=("$1"); shift; done
  shift
  mapfile -t missing < <(missing_packages "$@")
  [ ${#missing[@]} -eq 0 ] && return 0
  need_root "Missing packages. Install them with:
  sudo apt-get update && sudo apt-get install -y -o DPkg::Lock::Timeout=$APT_LOCK_WAIT_SECONDS ${options[*]:+${options[*]} }${missing[*]}"
  echo "Installing ${missing[*]}"
  apt_get update -q || return
  apt_get install -y -q "${options[@]}" "${missing[@]}"
}

# need_packages [PACKAGE...]: installs those of the packages (default: PACKAGES) that are missing.
need_packages() {
  local wanted=("$@")
  [ ${#wanted[@]} -eq 0 ] && wanted=("${PACKAGES[@]}")
  install_missing -- "${wanted[@]}"
}

# The emulator comes without its recommended binfmt registration: ARM programs run only where
# the build asks for qemu-arm, never behind the machine's back.
need_handheld_packages() {
  need_packages
  install_missing --no-install-recommends -- "${HANDHELD_HOST_PACKAGES[@]}"
  need_armel_sysroot
}

need_web_packages() {
  need_packages
  install_missing -- "${WEB_PACKAGES[@]}"
}

# The armel libraries cannot be installed beside the machine's own with dpkg's multiarch: the
# shared libraries must then have the same version for both architectures, and the security
# archive that updates the build machine's (libzstd1, libmount1, libpcre2...) no longer carries
# armel. So apt resolves and downloads the armel packages in a state directory of its own, as if
# the machine were armel with nothing installed, and they are unpacked into ARMEL_SYSROOT, which
# the toolchain file and the emulator use. The machine's packages are never touched.
need_armel_sysroot() {
  local want="${ARMEL_PACKAGES[*]}"
  [ "$(cat "$ARMEL_SYSROOT/.packages" 2>/dev/null)" = "$want" ] && return 0
  need_root "The armel sysroot $ARMEL_SYSROOT is missing or out of date; run ./check handheld as root
(or set ARMEL_SYSROOT to a directory you own)."
  echo "Unpacking the armel libraries into $ARMEL_SYSROOT"
  local work
  work=$(mktemp -d)
  chmod 755 "$work"  # apt downloads as its own user
  mkdir -p "$work/state/lists/partial" "$work/cache/archives/partial" "$work/root"
  touch "$work/state/status"
  local apt=(apt-get -q -o APT::Architecture=armel -o APT::Architectures=armel
             -o Dir::State="$work/state" -o Dir::State::status="$work/state/status"
             -o Dir::Cache="$work/cache")
  "${apt[@]}" update >/dev/null
  "${apt[@]}" install -y --download-only --no-install-recommends "${ARMEL_PACKAGES[@]}" >/dev/null
  local deb
  for deb in "$work"/cache/archives/*.deb; do dpkg-deb -x "$deb" "$work/root"; done
  rm -rf "$work"/root/usr/share/{doc,man,info,locale}
  # Links that point at an absolute path (libm.so -> /lib/...) are made to point inside the sysroot.
  local link target
  while IFS= read -r link; do
    target=$(readlink "$link")
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$work/root$target")" "$link"
  done < <(find "$work/root" -type l -lname '/*')
  echo "$want" > "$work/root/.packages"
  rm -rf "$ARMEL_SYSROOT"
  mkdir -p "$(dirname "$ARMEL_SYSROOT")"
  mv "$work/root" "$ARMEL_SYSROOT"
  rm -rf "$work"
}

# The tree of ./check (AddressSanitizer and UndefinedBehaviorSanitizer, tests and benchmarks); the
# soak and the kill test play the games built in it.
TEST_BUILD="$ROOT/build/test"
TEST_TREE_OPTIONS=(-DCMAKE_BUILD_TYPE=Debug -DSANITIZE=ON -DWERROR=ON -DBUILD_TESTS=ON -DBUILD_BENCHMARKS=ON)

# build_test_targets TARGET...: configures the tree of ./check and builds only those targets.
build_test_targets() {
  cmake -S "$ROOT" -B "$TEST_BUILD" "${TEST_TREE_OPTIONS[@]}" >/dev/null
  cmake --build "$TEST_BUILD" --target "$@" -j "$(nproc)" >/dev/null
}

# build_tree DIR [cmake options...]: configure (once) and build everything in DIR.
build_tree() {
  local dir=$1
  shift
  cmake -S "$ROOT" -B "$dir" "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)"
}
