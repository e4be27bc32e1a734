# For the cross tests to source: running another architecture's programs here.
#   cpu=$(arch_cpu ARCH)                    the GNU CPU name (arm64: aarch64)
#   emulated_command CPU PROGRAM COMMAND   writes COMMAND, which runs PROGRAM
#                                           under qemu-user with its arguments
arch_cpu() {
  # dpkg-architecture warns that the default compiler is not the cross one.
  dpkg-architecture -a"$1" -qDEB_HOST_GNU_CPU 2>/dev/null
}
emulated_command() {
  printf '#!/bin/bash\nexec %q %q "$@"\n' "qemu-$1" "$(cd "$(dirname "$2")" && pwd)/$(basename "$2")" >"$3" &&
    chmod +x "$3"
}
