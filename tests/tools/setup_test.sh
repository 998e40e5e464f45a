#!/usr/bin/env bash
# The shared set-up: ./play's list holds only what building and playing needs, and an install waits
# for the package manager's locks (another install may be running), saying so only then.
# apt-get, dpkg-query, id and sleep are stand-ins on the PATH: nothing is installed or waited for.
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

# Stand-ins on the PATH: apt-get logs its words and, while "$scratch/held-LOCK" counts tries left,
# fails as apt does when another install holds that lock (update: the package lists' lock,
# install: dpkg's); sleep only logs its wait.
mkdir "$scratch/bin"
cat > "$scratch/bin/apt-get" <<EOF
#!/bin/sh
echo "\$*" >> "$scratch/apt-calls"
case "\$*" in *" update"*) lock=lists ;; *) lock=dpkg ;; esac
left=\$(cat "$scratch/held-\$lock" 2>/dev/null || echo 0)
if [ "\$left" -gt 0 ]; then
  echo \$((left - 1)) > "$scratch/held-\$lock"
  echo "E: Could not get lock /var/lib/\$lock/lock. It is held by process 4242 (apt-get)" >&2
  exit 100
fi
[ ! -e "$scratch/broken" ] || { echo "E: Unable to locate package libsdl1.2-dev" >&2; exit 100; }
EOF
printf '#!/bin/sh\necho "$1" >> "%s/sleeps"\n' "$scratch" > "$scratch/bin/sleep"
printf '#!/bin/sh\nexit 1\n' > "$scratch/bin/dpkg-query"  # nothing is installed
printf '#!/bin/sh\necho 1000\n' > "$scratch/bin/id"
chmod +x "$scratch/bin/"*
status=0
out=$(PATH="$scratch/bin:$PATH" install_missing -- libsdl1.2-dev 2>&1) || status=$?
[ "$status" = 1 ] || fail "install_missing without root ended with $status"
grep -q 'sudo apt-get install -y -o DPkg::Lock::Timeout=600 libsdl1.2-dev' <<<"$out" || fail "the printed line: $out"
[ ! -e "$scratch/apt-calls" ] || fail "apt-get ran without root"

# As root, with each lock held for so many tries: what is said, how often apt runs and waits.
printf '#!/bin/sh\necho 0\n' > "$scratch/bin/id"
waiting="Waiting for the package manager's lock"
while read -r what lists dpkg broken bound expected updates installs sleeps; do
  rm -f "$scratch/apt-calls" "$scratch/sleeps" "$scratch/held-"* "$scratch/broken"
  echo "$lists" > "$scratch/held-lists"
  echo "$dpkg" > "$scratch/held-dpkg"
  [ "$broken" = no ] || touch "$scratch/broken"
  status=0
  out=$(APT_LOCK_WAIT_SECONDS=$bound; PATH="$scratch/bin:$PATH" install_missing -- libsdl1.2-dev 2>&1) || status=$?
  [ "$status" = "$expected" ] || fail "$what: install_missing ended with $status: $out"
  said=$(grep -c "$waiting" <<<"$out" || true)
  [ "$said" = $((lists + dpkg > 0 ? 1 : 0)) ] || fail "$what: the wait was said $said times: $out"
  [ "$(grep -c '^-o DPkg::Lock::Timeout=0 update -q$' "$scratch/apt-calls" || true)" = "$updates" ] \
    || fail "$what: apt-get update: $(cat "$scratch/apt-calls")"
  [ "$(grep -c '^-o DPkg::Lock::Timeout=0 install -y -q libsdl1.2-dev$' "$scratch/apt-calls" || true)" = "$installs" ] \
    || fail "$what: apt-get install: $(cat "$scratch/apt-calls")"
  waits=$(cat "$scratch/sleeps" 2>/dev/null | paste -sd ' ' || true)
  [ "$waits" = "${sleeps:-}" ] || fail "$what: waited $waits"
  grep -q '^Installing libsdl1.2-dev$' <<<"$out" || fail "$what: no word of the install: $out"
  [ "$expected" = 0 ] || grep -q '^E: ' <<<"$out" || fail "$what: apt's error is not shown: $out"
done <<'CASES'
free                 0 0 no  600 0   1 1
lists-lock-held      2 0 no  600 0   3 1 5 5
dpkg-lock-held       0 1 no  600 0   1 2 5
held-past-the-bound  9 0 no  15  100 4 0 5 5 5
not-a-lock           0 0 yes 600 100 1 0
CASES
echo "setup: ok"
