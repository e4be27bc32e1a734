#!/usr/bin/env bash
# The manual page documents exactly the options `zappolo --help` lists, each
# with the same value name, and every environment variable the help names:
# an option added to one and not the other fails.
#
# Usage: manual_options.sh <path-to-zappolo> <manual-page>
set -u
zappolo=${1:?usage: manual_options.sh <path-to-zappolo> <manual-page>}
page=${2:?usage: manual_options.sh <path-to-zappolo> <manual-page>}

help=$("$zappolo" --help) || { echo "FAIL: zappolo --help failed"; exit 1; }
# "  --scale N       draw every ..." under "Options:", up to the blank line.
from_help=$(sed -n '/^Options:$/,/^$/s/^  \(--[a-z-]*\)\( [A-Z][A-Z]*\)\{0,1\} .*/\1\2/p' <<<"$help" | sort)
# ".TP" then ".B \-\-fullscreen" or ".BI \-\-scale " N"" in the OPTIONS section.
from_page=$(sed -n '/^\.SH OPTIONS$/,/^\.SH /{/^\.TP$/{n;p}}' "$page" |
  sed -n 's/^\.BI\{0,1\} \(\\-\\-[a-z\\-]*\)\( " \([A-Z]*\)"\)\{0,1\}$/\1 \3/p' |
  sed 's/\\-/-/g; s/ $//' | sort)

[ -n "$from_help" ] || { echo "FAIL: found no options in zappolo --help"; exit 1; }
if [ "$from_help" != "$from_page" ]; then
  echo "FAIL: the options of zappolo --help and of $page differ (< --help, > manual page):"
  diff <(echo "$from_help") <(echo "$from_page") | grep '^[<>]'
  echo "Document every option in the manual page's OPTIONS section (.TP, then .B or .BI)."
  exit 1
fi
# "  ZAPPOLO_SCALE=N   the window scale ..." under "Environment:".
environment=$(sed -n '/^\.SH ENVIRONMENT$/,/^\.SH /p' "$page")
for name in $(sed -n '/^Environment:$/,/^$/s/^  \([A-Z_][A-Z0-9_]*\)=.*/\1/p' <<<"$help"); do
  grep -q "^\.BR\{0,1\} .*\b$name\b" <<<"$environment" ||
    { echo "FAIL: zappolo --help names $name, the manual page's ENVIRONMENT does not"; exit 1; }
done
echo "PASS: the manual page documents the same $(wc -l <<<"$from_help") options as zappolo --help, and its environment"
