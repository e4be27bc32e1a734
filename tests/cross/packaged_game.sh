#!/usr/bin/env bash
# The cross-built package holds a game for its architecture, and that game
# plays here under qemu-user: the package says its architecture, its game is
# a binary of that machine, `zappolo --version` is right, and the title-window
# test passes on it (in a real X window, drawn exactly as the native runner
# renders the title).
#
# Usage: packaged_game.sh <architecture> <folder-with-the-package> <version> <native-zappolo-sim>
set -u
arch=${1:?usage: packaged_game.sh <architecture> <folder-with-the-package> <version> <native-zappolo-sim>}
dist=${2:?} version=${3:?} sim=${4:?}
here=$(cd "$(dirname "$0")" && pwd)
fail() {
  echo "FAIL: $*"
  exit 1
}
source "$here/../package/built.sh"
source "$here/emulated.sh"
deb=$(built_file "$dist" "$version" "$arch" .deb) || exit 1

said=$(dpkg-deb -f "$deb" Architecture)
[ "$said" = "$arch" ] || fail "$deb says it is for '$said', not $arch"
unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked" || fail "cannot unpack $deb"
game=$unpacked/usr/games/zappolo
cpu=$(arch_cpu "$arch")
machine=$(readelf -h "$game" | sed -n 's/^ *Machine: *//p')
echo "packaged game: $machine"
# readelf names the machine as the toolchain does: AArch64 for aarch64.
[ "${machine,,}" = "${cpu,,}" ] || fail "the packaged game is built for '$machine', not $cpu"

emulated=$unpacked/zappolo-emulated
emulated_command "$cpu" "$game" "$emulated"
said=$("$emulated" --version) || fail "the packaged game does not start under qemu-$cpu"
[ "$said" = "zappolo $version" ] || fail "zappolo --version says '$said', not 'zappolo $version'"
echo "zappolo --version under qemu-$cpu: $said"
bash "$here/../e2e/title_window.sh" "$emulated" "$sim" || fail "the packaged game did not pass the title-window test"
echo "PASS: the $arch package's game starts under qemu-$cpu, says its version and shows its title window"
