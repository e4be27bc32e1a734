#!/usr/bin/env bash
# The built .deb on the machine itself, as a player gets it: installed with
# apt-get, every file where the desktop looks for it, `zappolo --version`
# right, the installed /usr/games/zappolo started to its title window (the
# title-window test, run on the installed game), then removed without a trace.
#
# Usage: install.sh <folder-with-the-deb> <version> <path-to-zappolo-sim>
# It installs system-wide, so it runs only as root (CI's fresh machine) and
# skips otherwise, or when a zappolo package is installed already.
set -u
dist=${1:?usage: install.sh <folder-with-the-deb> <version> <path-to-zappolo-sim>}
version=${2:?usage: install.sh <folder-with-the-deb> <version> <path-to-zappolo-sim>}
# The build tree's runner names the windows, and draws the title to compare.
sim=${3:?usage: install.sh <folder-with-the-deb> <version> <path-to-zappolo-sim>}
here=$(cd "$(dirname "$0")" && pwd)
skip=77

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

source "$here/layout.sh"
# Where the package must put each file for a desktop to find it.
mapfile -t expected < <(layout_files /usr games .gz)
expected+=(/usr/share/doc/zappolo/copyright /usr/share/doc/zappolo/changelog.gz)

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIP: installing the package system-wide needs root (CI runs as root)"
  exit $skip
fi
source "$here/built.sh"
deb=$(built_file "$dist" "$version" "$(dpkg --print-architecture)" .deb) || exit 1
deb=$(cd "$(dirname "$deb")" && pwd)/$(basename "$deb")

# Other checkouts on this machine run the same test: one at a time.
lock_dir=/run/lock
[ -d "$lock_dir" ] || lock_dir=/tmp
exec 8>"$lock_dir/zappolo-package-install.lock"
flock -w 600 8 || fail "another run of this test held the lock for 10 minutes"
installed() { dpkg-query -W -f='${Status}' zappolo 2>/dev/null | grep -q ' installed$'; }
if installed; then
  echo "SKIP: a zappolo package is installed on this machine already; this test will not replace it"
  exit $skip
fi

apt_get() { DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -q "$@"; }
# Whatever happens below, the machine is left without the package.
trap 'installed && apt_get purge zappolo >/dev/null 2>&1' EXIT

echo "== apt-get install $deb"
apt_get install --no-install-recommends "$deb" || fail "apt-get could not install $deb"
installed || fail "apt-get finished but dpkg does not list zappolo as installed"

files=$(dpkg -L zappolo)
for f in "${expected[@]}"; do
  grep -qx "$f" <<<"$files" || fail "the package does not ship $f"
  [ -f "$f" ] || fail "$f is listed but not on disk"
done
echo "installed files:"
while IFS= read -r f; do [ -d "$f" ] || echo "  $f"; done <<<"$files"

# The menu entry starts the game by name: it must be found on the PATH a
# Debian session has, which includes /usr/games.
found=$(PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games command -v "$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' /usr/share/applications/zappolo.desktop)")
[ "$found" = /usr/games/zappolo ] || fail "the desktop entry's Exec finds '$found', not /usr/games/zappolo"
[ "$(man -w zappolo 2>/dev/null)" = /usr/share/man/man6/zappolo.6.gz ] || fail "man -w zappolo does not find the installed page"

said=$(/usr/games/zappolo --version) || fail "zappolo --version failed"
[ "$said" = "zappolo $version" ] || fail "zappolo --version says '$said', not 'zappolo $version'"
echo "zappolo --version: $said"

echo "== the installed game in a window"
bash "$here/../e2e/title_window.sh" /usr/games/zappolo "$sim" || fail "the installed game did not reach its title window"

echo "== apt-get remove zappolo"
apt_get remove zappolo || fail "apt-get could not remove zappolo"
status=$(dpkg-query -W -f='${db:Status-Abbrev}' zappolo 2>/dev/null)
[ -z "$status" ] || [ "${status:0:2}" = "un" ] || [ "${status:0:2}" = "pn" ] ||
  fail "after apt-get remove dpkg still knows zappolo as '$status' (left configuration behind?)"
left=()
while IFS= read -r f; do
  [ -d "$f" ] && [ "$f" != /usr/share/doc/zappolo ] && continue
  [ -e "$f" ] && left+=("$f")
done <<<"$files"
[ ${#left[@]} -eq 0 ] || fail "apt-get remove left behind: ${left[*]}"
echo "PASS: installed, listed in the menu files, started to its title window, removed without a trace"
