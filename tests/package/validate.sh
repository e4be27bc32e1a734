#!/usr/bin/env bash
# Checks one of the files a desktop reads with the tool distributions use for
# it, and fails on anything the tool says beyond success, hints included:
#   validate.sh desktop  packaging/zappolo.desktop
#   validate.sh metainfo packaging/io.github.zappolo.metainfo.xml
#   validate.sh manual   packaging/zappolo.6
set -u
kind=${1:?usage: validate.sh desktop|metainfo|manual FILE}
file=${2:?usage: validate.sh desktop|metainfo|manual FILE}

case $kind in
  desktop) tool=desktop-file-validate command=(desktop-file-validate "$file") ;;
  metainfo) tool=appstreamcli command=(appstreamcli validate --no-net --pedantic "$file") ;;
  # groff's warnings go to standard error; the page itself is thrown away.
  manual) tool=man command=(env MANWIDTH=80 man --warnings -E UTF-8 -l "$file") ;;
  *) echo "validate.sh: unknown kind '$kind'" >&2; exit 2 ;;
esac
command -v "$tool" >/dev/null || { echo "FAIL: $tool is not installed (scripts/install-deps package)"; exit 1; }

if [ "$kind" = manual ]; then
  said=$("${command[@]}" 2>&1 >/dev/null)
else
  said=$("${command[@]}" 2>&1)
fi
status=$?
# appstreamcli reports success in words; anything else it prints is an issue.
said=$(printf '%s\n' "$said" | grep -v -e '^✔ Validation was successful\.$' -e '^$')
if [ "$status" -ne 0 ] || [ -n "$said" ]; then
  echo "FAIL: $tool on $file (status $status):"
  printf '%s\n' "$said"
  exit 1
fi
echo "PASS: $tool finds nothing to say about $file"
