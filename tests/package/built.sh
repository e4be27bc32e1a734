# For the tests to source: the one file of the built package with that ending
# in the folder, printed; fails with the reason when there is none or several.
#   deb=$(built_file DIST VERSION .deb) || exit 1
built_file() {
  local dist=$1 version=$2 ending=$3 files
  files=$(find "$dist" -maxdepth 1 -name "zappolo_${version}_*$ending" 2>/dev/null)
  if [ -z "$files" ] || [ "$(wc -l <<<"$files")" -ne 1 ]; then
    echo "FAIL: expected one zappolo_${version}_*$ending in $dist, found ${files:-none}" >&2
    return 1
  fi
  echo "$files"
}
