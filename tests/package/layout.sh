# Where the install rules put each file, for the tests to source:
#   layout_files PREFIX BINDIR MAN_SUFFIX
# prints one absolute path a line (MAN_SUFFIX: "" as installed, ".gz" once a
# package build has compressed the page).
layout_files() {
  local prefix=$1 bindir=$2 man_suffix=$3 size
  echo "$prefix/$bindir/zappolo"
  echo "$prefix/share/applications/zappolo.desktop"
  echo "$prefix/share/metainfo/io.github.zappolo.metainfo.xml"
  for size in 48 64 128 192 256 512; do
    echo "$prefix/share/icons/hicolor/${size}x${size}/apps/zappolo.png"
  done
  echo "$prefix/share/man/man6/zappolo.6$man_suffix"
}
