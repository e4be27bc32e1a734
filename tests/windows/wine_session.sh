# The Windows game's user in the tests' wine prefix, and an X session
# (tests/e2e/lib/x_session.sh, sourced first) for the game in wine. Wine's
# server keeps the display it started with for as long as it runs, a few
# seconds past its last program: a session starts only once no server of the
# tests' prefix is left, and ends with its own.
#
# wine_fresh_user DIR     (DIR as wine_prefix.sh made it) waits for the
#                         prefix's server to end, removes what the game kept
#                         of another test (settings, best scores, recordings,
#                         screenshots) and exports ZAPPOLO_E2E_WINDOWS_PROFILE,
#                         by which tests/e2e/lib/game.sh finds those folders.
# wine_session_start DIR  wine_fresh_user, then an X session for the game.
wine_fresh_user() {
  WINEPREFIX=$1/prefix /usr/lib/wine/wineserver -w
  export ZAPPOLO_E2E_WINDOWS_PROFILE=$1/prefix/drive_c/users/$(id -un)
  rm -rf "$ZAPPOLO_E2E_WINDOWS_PROFILE"/{AppData/Roaming,AppData/Local,Pictures}/zappolo
}

wine_session_start() {
  wine_fresh_user "$1"
  x_session_start 1280x1024x24 || return 1
  at_exit "WINEPREFIX='$1/prefix' /usr/lib/wine/wineserver -k"
}
