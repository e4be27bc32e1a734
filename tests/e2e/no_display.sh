#!/usr/bin/env bash
# Started where there is no display, the game says so in one line and exits
# with status 1 at once instead of running unseen; the command line answers
# without any display at all.
#
# Usage: no_display.sh <path-to-zappolo>
set -u
zappolo=${1:?usage: no_display.sh <path-to-zappolo>}
out=$(mktemp)
trap 'rm -f "$out"' EXIT
failed=0

# expect STATUS PATTERN -- ENV...: runs the game in that environment, with
# nothing inherited that names a display, for at most 2 seconds; a failure
# to start says so in exactly one line.
expect() {
  local status=$1 pattern=$2
  shift 3
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "$@" timeout 2 "$zappolo" ${args[@]+"${args[@]}"} \
    </dev/null >"$out" 2>&1
  local got=$? lines
  lines=$(wc -l <"$out")
  if [ "$got" -ne "$status" ] || ! grep -q -- "$pattern" "$out" || { [ "$status" -eq 1 ] && [ "$lines" -ne 1 ]; }; then
    echo "FAIL: $* ${args[*]-}: status $got (want $status), $lines lines:" >&2
    cat "$out" >&2
    failed=1
  else
    echo "ok: $* ${args[*]-} -> $got: $(head -1 "$out")"
  fi
}

args=()
expect 1 '^zappolo: no display: DISPLAY and WAYLAND_DISPLAY are not set$' --
# A display that is named but not there (an ssh session without forwarding).
expect 1 '^zappolo: no display: cannot open DISPLAY=:9999 ' -- DISPLAY=:9999
expect 1 '^zappolo: no display: ' -- SDL_VIDEODRIVER=x11 DISPLAY=:9999
# Wayland alone: the game draws there only through XWayland, asked or not.
expect 1 '^zappolo: no display: WAYLAND_DISPLAY=wayland-9 is set, but the game draws on Wayland only through XWayland, and DISPLAY is not set$' -- WAYLAND_DISPLAY=wayland-9
expect 1 '^zappolo: no display: the game draws on Wayland only through XWayland, and DISPLAY is not set$' -- SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-9
expect 1 '^zappolo: no display: cannot open DISPLAY=:9999 ' -- SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=wayland-9 DISPLAY=:9999
args=(--help)
expect 0 '^Usage: zappolo' --
args=(--version)
expect 0 '^zappolo [0-9]' --
args=(--no-such-option)
expect 2 '^zappolo: unknown option "--no-such-option"' --
exit $failed
