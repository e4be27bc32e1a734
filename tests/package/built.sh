# For the tests to source: the file of the built package for that
# architecture with that ending in the folder, printed; fails with the reason
# when there is none.
#   deb=$(built_file DIST VERSION ARCH .deb) || exit 1
built_file() {
  local file=$1/zappolo_${2}_$3$4
  if [ ! -f "$file" ]; then
    echo "FAIL: no $file; the folder holds: $(ls -m "$1" 2>&1)" >&2
    return 1
  fi
  echo "$file"
}
