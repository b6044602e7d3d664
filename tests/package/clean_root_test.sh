#!/usr/bin/env bash
# The Debian package on a clean Debian root, as a player meets it: a minimal root made by
# debootstrap from this machine's own Debian sources, the package installed there by apt-get
# (its dependencies and recommendations from the registry), then, as a player: both programs'
# --help and --version, a game of tumbleroo-sim on the installed asset pack and the Java
# stand-in's jar, and the menu entry's command playing by itself on this machine's Xvfb, which
# keeps the progress in the player's XDG data folder. Then the package is purged and what it
# pulled in removed: the root must be as it was before. Needs root.
#   tests/package/clean_root_test.sh DEB
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
[[ $(id -u) -eq 0 ]] || { echo "the clean root test needs root (debootstrap, chroot, mount)"; exit 1; }
# In a mount namespace of its own, so no mount of the root outlives the test.
if [[ -z "${TUMBLEROO_CLEAN_ROOT_NAMESPACE:-}" ]]; then
  exec unshare --mount --propagation private --fork env TUMBLEROO_CLEAN_ROOT_NAMESPACE=1 "$0" "$@"
fi
deb="$(realpath "$1")"
version="$(dpkg-deb -f "$deb" Version)"
# shellcheck source=tests/support/xvfb.sh
source "$here/../support/xvfb.sh"

work="$(mktemp -d "${TMPDIR:-/tmp}/tumbleroo-clean-root.XXXXXX")"
root="$work/root"
cleanup() {
  stop_xvfb
  if mountpoint -q "$root/proc"; then umount "$root/proc"; fi
  mountpoint -q "$root/proc" || rm -rf "$work"
}
trap cleanup EXIT
started=$SECONDS
step() { echo "clean root: $1 ($((SECONDS - started)) s)"; }
# fail WHAT [LOG]: the log, if one is named, then what failed.
fail() {
  if [[ -n "${2:-}" ]]; then cat "$2"; fi
  echo "FAILED: $1"
  exit 1
}

read -r release mirror < <("$here/debian_sources.py")
step "debootstrap $release from $mirror"
debootstrap --variant=minbase "$release" "$root" "$mirror" >"$work/debootstrap.log" 2>&1 ||
  fail debootstrap "$work/debootstrap.log"
rm -f "$root/etc/apt/sources.list"
"$here/debian_sources.py" --write "$root/etc/apt/sources.list.d/debian.sources" >/dev/null
cp /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc"

in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin DEBIAN_FRONTEND=noninteractive "$@"; }
# A player's session: a user of their own, the PATH Debian gives users, this machine's Xvfb.
as_player() {
  chroot "$root" runuser -u player -- env -i HOME=/home/player PATH=/usr/local/bin:/usr/bin:/bin:/usr/games \
    DISPLAY="${XVFB_DISPLAY:-}" SDL_AUDIODRIVER=dummy "$@"
}
# What is installed and every path outside the package manager's own books, caches and logs,
# the kernel's file systems, the temporary folders and the homes (a player's progress is theirs).
snapshot() {
  in_root sh -c 'dpkg-query -W -f "\${Package}\n" | sed "s/^/package /"
    find / -xdev \( -path /proc -o -path /sys -o -path /dev -o -path /run -o -path /tmp \
      -o -path /home -o -path /root -o -path /var/lib/apt -o -path /var/lib/dpkg -o -path /var/cache \
      -o -path /var/log \) -prune -o -print' | sort >"$1"
}
# The installed pack and jar are found: nothing missing in the library's log.
expect_assets_found() {
  if grep -Ei "missing file|cannot (load|open|read)|no Java VM" "$1"; then
    fail "$2 did not find what it installed"
  fi
}

step "apt-get update"
in_root apt-get update -qq >"$work/apt.log" 2>&1 || fail "apt-get update" "$work/apt.log"
in_root useradd --create-home player
snapshot "$work/before"

step "apt-get install ./$(basename "$deb")"
cp "$deb" "$root/tmp/"
in_root apt-get install -y -qq "/tmp/$(basename "$deb")" >"$work/apt.log" 2>&1 ||
  fail "apt-get install" "$work/apt.log"
echo "clean root: $(grep -c '^Setting up' "$work/apt.log") packages set up"

step "the programs as a player"
as_player tumbleroo --help | grep -q "^Usage: tumbleroo " || fail "tumbleroo --help"
[[ "$(as_player tumbleroo --version)" == "tumbleroo $version" ]] || fail "tumbleroo --version"
[[ "$(as_player tumbleroo-sim --version)" == "tumbleroo-sim $version" ]] || fail "tumbleroo-sim --version"
sim_log="$work/sim.log"
as_player env TUMBLEROO_SIM_LOG=1 tumbleroo-sim --games 1 >"$sim_log" 2>&1 || fail "tumbleroo-sim --games 1" "$sim_log"
grep -q "^tumbleroo-sim: games 1 " "$sim_log" || fail "tumbleroo-sim played no game" "$sim_log"
as_player env TUMBLEROO_SIM_LOG=1 tumbleroo-sim --games 1 --jvm --trace /tmp/trace.jsonl >>"$sim_log" 2>&1 ||
  fail "tumbleroo-sim --jvm" "$sim_log"
grep -q "Java VM started" "$sim_log" || fail "the sim started no Java VM" "$sim_log"
expect_assets_found "$sim_log" tumbleroo-sim

step "the menu entry's command under Xvfb"
entry="$root/usr/share/applications/org.tumbleroo.tumbleroo.desktop"
command="$(sed -n 's/^Exec=//p' "$entry" | sed 's/ *%[a-zA-Z]//g')"
[[ -n "$command" ]] || fail "the menu entry has no command"
start_xvfb "$work"
# shellcheck disable=SC2086  # the entry's command is split into words as a menu does
window_log="$work/window.log"
as_player $command --autoplay-frames 600 >"$window_log" 2>&1 || fail "$command" "$window_log"
grep -q "video x11" "$window_log" || fail "no X11 window opened" "$window_log"
echo "clean root: $(grep -m1 "^tumbleroo " "$window_log")"
grep -Eq "autoplay done: 600 frames, [1-9][0-9]* taps" "$window_log" || fail "no taps played" "$window_log"
expect_assets_found "$window_log" "$command"
progress="$root/home/player/.local/share/tumbleroo"
[[ -n "$(ls -A "$progress" 2>/dev/null)" ]] || fail "no progress kept in ~/.local/share/tumbleroo"
stop_xvfb

# Everything the package pulled in goes too, even what a package of the root only recommends:
# apt itself recommends the certificates that the JDK brought, which a plain autoremove keeps.
step "apt-get purge tumbleroo, autoremove"
{ in_root apt-get purge -y -qq tumbleroo &&
  in_root apt-get autoremove --purge -y -qq -o APT::AutoRemove::RecommendsImportant=false; } >"$work/apt.log" 2>&1 ||
  fail "apt-get purge" "$work/apt.log"
snapshot "$work/after"
diff "$work/before" "$work/after" || fail "the root is not as it was before the package"
step "passed"
