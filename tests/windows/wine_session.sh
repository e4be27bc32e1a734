# An X session (tests/e2e/lib/x_session.sh, sourced first) for the game in
# wine. Wine's server keeps the display it started with for as long as it
# runs, a few seconds past its last program: the session starts only once no
# server of the tests' prefix is left, and ends with its own. Each session
# starts with no settings (another test may have left some).
#
# wine_session_start DIR   (DIR as wine_prefix.sh made it)
wine_session_start() {
  WINEPREFIX=$1/prefix /usr/lib/wine/wineserver -w
  rm -rf "$1/prefix/drive_c/users/$(id -un)/AppData/Roaming/zappolo"
  x_session_start 1280x1024x24 || return 1
  at_exit "WINEPREFIX='$1/prefix' /usr/lib/wine/wineserver -k"
}
