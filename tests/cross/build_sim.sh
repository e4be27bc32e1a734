#!/usr/bin/env bash
# The headless runner cross-built for another Debian architecture in a tree of
# its own, configured as debhelper configures a cross build of the package
# (that architecture's compiler and pkg-config; its libraries found beside the
# machine's own), and a command beside it that runs it under qemu-user:
#   build_sim.sh ARCH SOURCE BUILD    -> BUILD/zappolo-sim, BUILD/zappolo-sim-emulated
# scripts/install-deps ARCH installs what it needs.
set -euo pipefail
arch=${1:?usage: build_sim.sh ARCH SOURCE BUILD} src=${2:?} build=${3:?}
fail() {
  echo "FAIL: $*"
  exit 1
}
source "$(dirname "$0")/emulated.sh"
cpu=$(arch_cpu "$arch") || fail "dpkg knows no architecture '$arch'"
gnu=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_TYPE 2>/dev/null)
for tool in "$gnu-g++" "$gnu-pkg-config" "qemu-$cpu"; do
  command -v "$tool" >/dev/null || fail "no $tool here (scripts/install-deps $arch)"
done

cmake -S "$src" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SYSTEM_NAME=Linux \
  -DCMAKE_SYSTEM_PROCESSOR="$cpu" -DCMAKE_CXX_COMPILER="$gnu-g++" \
  -DPKG_CONFIG_EXECUTABLE="/usr/bin/$gnu-pkg-config" -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON >/dev/null
cmake --build "$build" --target zappolo-sim
machine=$(readelf -h "$build/zappolo-sim" | sed -n 's/^ *Machine: *//p')
echo "built $build/zappolo-sim for $arch: $machine"

emulated_command "$cpu" "$build/zappolo-sim" "$build/zappolo-sim-emulated"
"$build/zappolo-sim-emulated" --assets >/dev/null || fail "the $arch runner does not start under qemu-$cpu"
