# A private X session for real-window tests and benchmarks: Xvfb on a display
# no one else uses, with Debian's openbox managing the windows as a desktop's
# window manager would (or the one X_SESSION_WM names: openbox, icewm,
# fluxbox, xfwm4 or i3; none for a bare server that a nested compositor
# takes over). Source it from bash, then:
#
#   source tests/e2e/lib/x_session.sh
#   x_session_start 1280x1024x24 || exit 1   # default 1920x1080x24
#   at_exit "kill \$game_pid"                # your own clean-up, run first
#   ... DISPLAY is exported; run the game and xdotool against it ...
#
# Everything it started is torn down on exit (normal end, failure, Ctrl+C).
# It also gives the session an empty XDG_CONFIG_HOME and XDG_DATA_HOME of its
# own, so a test never reads or writes the player's real settings and scores.
#
# x_session_start    starts the server and the window manager and returns once
#                    both answer; on failure it prints their logs, returns 1.
# at_exit CMD        runs CMD (a string, through eval) on exit; the latest
#                    first, the session's own teardown last.
# wait_until S CMD   runs CMD every 50 ms until it succeeds or S seconds pass.
# x_session_lock_displays, x_session_unlock_displays
#                    around starting any other X server (weston's XWayland):
#                    see below.
# X_SESSION_DIR      a temporary folder, removed on exit, for the test's files.

x_session_exit_cmds=()

at_exit() { x_session_exit_cmds=("$1" "${x_session_exit_cmds[@]}"); }

x_session_run_exit_cmds() {
  local cmd
  for cmd in "${x_session_exit_cmds[@]}"; do eval "$cmd" || true; done
  x_session_exit_cmds=()
} 2>/dev/null
trap x_session_run_exit_cmds EXIT
trap 'exit 130' INT TERM

# Runs a check every 50 ms until it holds or SECONDS (whole) have passed.
# The deadline is kept in microseconds: bash's SECONDS ticks once a second,
# so a deadline counted in it could come almost a whole second early.
wait_until() {
  local seconds=$1
  shift
  local deadline=$((${EPOCHREALTIME/[.,]/} + seconds * 1000000))
  until "$@"; do
    [ "${EPOCHREALTIME/[.,]/}" -ge "$deadline" ] && return 1
    sleep 0.05
  done
}

# Ends a process we started and reaps it, so no server outlives the test.
# One that does not end within 5 s of being asked is killed: a program stuck
# waiting on the X server (say, for a window the window manager never maps)
# cannot act on TERM, and the test would hang instead of failing.
x_session_end_process() {
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null
  (sleep 5 && kill -KILL "$1") >/dev/null 2>&1 &
  local watchdog=$!
  wait "$1" 2>/dev/null
  kill "$watchdog" 2>/dev/null
}

# X servers started side by side take their displays one at a time: Xvfb
# and weston's XWayland each take the first display with no server on it,
# and two that look at the same moment can both take one. A server started
# between these two calls must not keep the lock's descriptor open (start it
# with {x_session_lock_fd}>&-), or the lock would live as long as it does.
x_session_lock_displays() {
  exec {x_session_lock_fd}>"${TMPDIR:-/tmp}/zappolo-x-displays.lock" &&
    flock -w 60 "$x_session_lock_fd"
}
x_session_unlock_displays() { exec {x_session_lock_fd}>&-; }

# Starts Xvfb on a free display and exports DISPLAY once a client can talk
# to it there. The server picks the display itself and writes its number
# once it accepts connections. A display that another server on the machine
# also answers for (one in a chroot shares the abstract socket names) fails
# the client check: that server is ended, what held the display is shown,
# and the caller may start another.
x_session_server() {
  x_session_lock_displays || {
    echo "x_session: no turn to take a display within 60 s" >&2
    return 1
  }
  : >"$X_SESSION_DIR/display"
  Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$1" 3>"$X_SESSION_DIR/display" \
    >"$X_SESSION_DIR/xvfb.log" 2>&1 {x_session_lock_fd}>&- &
  x_session_xvfb_pid=$!
  at_exit "x_session_end_process $x_session_xvfb_pid"
  wait_until 15 grep -qs '^[0-9]' "$X_SESSION_DIR/display"
  x_session_unlock_displays
  if ! grep -qs '^[0-9]' "$X_SESSION_DIR/display" || ! kill -0 "$x_session_xvfb_pid" 2>/dev/null; then
    echo "x_session: Xvfb did not start; it said:" >&2
    cat "$X_SESSION_DIR/xvfb.log" >&2
    x_session_end_process "$x_session_xvfb_pid"
    return 1
  fi
  export DISPLAY=":$(head -1 "$X_SESSION_DIR/display")"
  wait_until 5 timeout 5 xdpyinfo >/dev/null 2>&1 && return 0
  echo "x_session: Xvfb took $DISPLAY, but no client can open it there; it said:" >&2
  cat "$X_SESSION_DIR/xvfb.log" >&2
  echo "x_session: what listens for $DISPLAY:" >&2
  ls -la /tmp/.X11-unix/ /tmp/.X*-lock >&2 2>/dev/null
  command -v ss >/dev/null && ss -xlp 2>/dev/null | grep "X11-unix/X${DISPLAY#:}\b" >&2
  x_session_end_process "$x_session_xvfb_pid"
  return 1
}

x_session_start() {
  local geometry=${1:-1920x1080x24} wm=${X_SESSION_WM:-openbox} tool
  local -a wm_command
  case $wm in
    openbox) wm_command=(openbox --sm-disable) ;;
    icewm) wm_command=(icewm) ;;
    fluxbox) wm_command=(fluxbox) ;;
    # xfwm4 reads its settings from xfconf, over a session bus of its own
    # (x_session_bus); no accessibility bus is started beside it.
    xfwm4) wm_command=(env NO_AT_BRIDGE=1 xfwm4 --compositor=off --sm-client-disable) ;;
    # i3 with an empty configuration: no bar, and no first-start wizard.
    i3) wm_command=(i3 -c /dev/null) ;;
    none) wm_command=() ;;
    *)
      echo "x_session: unknown window manager '$wm' (openbox icewm fluxbox xfwm4 i3 none)" >&2
      return 1
      ;;
  esac
  local wm_tool=$wm
  [ "$wm" != none ] || wm_tool=Xvfb
  for tool in Xvfb "$wm_tool" xprop xdpyinfo; do
    command -v "$tool" >/dev/null || {
      echo "x_session: $tool is not installed (run scripts/install-deps)" >&2
      return 1
    }
  done
  X_SESSION_DIR=$(mktemp -d)
  at_exit "rm -rf '$X_SESSION_DIR'"
  export XDG_CONFIG_HOME=$X_SESSION_DIR/config XDG_DATA_HOME=$X_SESSION_DIR/data
  mkdir -p "$XDG_CONFIG_HOME"

  local attempt
  for attempt in 1 2 3; do
    x_session_server "$geometry" && break
    [ "$attempt" = 3 ] && return 1
    echo "x_session: starting another Xvfb" >&2
  done
  [ "$wm" != none ] || return 0

  # A home of its own: fluxbox and icewm write their settings there. Fluxbox
  # sets no wallpaper (its helper would open a message window about it).
  mkdir -p "$X_SESSION_DIR/home/.fluxbox"
  echo "background: none" >"$X_SESSION_DIR/home/.fluxbox/overlay"
  [ "$wm" != xfwm4 ] || x_session_bus || return 1
  # A window manager announces itself on the root window when it is ready.
  # One that could not open the display at all, on a loaded machine, while
  # the server answers other clients, is started again, up to three times.
  for attempt in 1 2 3; do
    HOME=$X_SESSION_DIR/home "${wm_command[@]}" >"$X_SESSION_DIR/wm.log" 2>&1 &
    x_session_wm_pid=$!
    at_exit "x_session_end_process $x_session_wm_pid"
    wait_until 15 x_session_wm_ready && return 0
    echo "x_session: $wm did not take over $DISPLAY; it said:" >&2
    cat "$X_SESSION_DIR/wm.log" >&2
    # A window manager that cannot connect may have lost its server.
    kill -0 "$x_session_xvfb_pid" 2>/dev/null || {
      echo "x_session: Xvfb on $DISPLAY has ended; it said:" >&2
      cat "$X_SESSION_DIR/xvfb.log" >&2
      return 1
    }
    kill -0 "$x_session_wm_pid" 2>/dev/null && return 1
    timeout 5 xdpyinfo >/dev/null 2>&1 || return 1
    [ "$attempt" = 3 ] || echo "x_session: Xvfb on $DISPLAY answers; starting $wm again" >&2
  done
  return 1
}

# A session bus for this session alone, ended with it.
x_session_bus() {
  command -v dbus-daemon >/dev/null || {
    echo "x_session: dbus-daemon is not installed (run scripts/install-deps)" >&2
    return 1
  }
  dbus-daemon --session --nofork --print-address=3 3>"$X_SESSION_DIR/bus" >/dev/null 2>&1 &
  x_session_bus_pid=$!
  at_exit "x_session_end_process $x_session_bus_pid"
  wait_until 15 grep -qs '^unix:' "$X_SESSION_DIR/bus" || {
    echo "x_session: the session bus did not start" >&2
    return 1
  }
  DBUS_SESSION_BUS_ADDRESS=$(head -1 "$X_SESSION_DIR/bus")
  export DBUS_SESSION_BUS_ADDRESS
}

x_session_wm_ready() {
  kill -0 "$x_session_wm_pid" 2>/dev/null || return 1
  timeout 5 xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'
}
