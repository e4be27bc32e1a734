#!/usr/bin/env bash
# Settings saved by the game in real windows, with two games open at once and
# a settings file the player looks after: a symbolic link into their own
# folder, mode 0644, with a comment, a line for another version and the
# leftover of a save that was killed. Game B goes full screen (F11), then
# game A one scale up (Ctrl+Plus): the file ends with both changes, the link
# still a link, the mode, the comment and the other line kept, the leftover
# gone and no new one left.
#
# Usage: settings_save.sh <path-to-zappolo> <path-to-zappolo-sim>
set -u
zappolo=${1:?usage: settings_save.sh <path-to-zappolo> <path-to-zappolo-sim>}
sim=${2:?usage: settings_save.sh <path-to-zappolo> <path-to-zappolo-sim>}
here=$(dirname "$0")
source "$here/lib/x_session.sh"
source "$here/lib/game.sh"
game_screens "$sim"
x_session_start 1280x1024x24 || fail "no X session"
folder=$XDG_CONFIG_HOME/zappolo
mkdir -p "$folder" "$X_SESSION_DIR/dotfiles"
real=$X_SESSION_DIR/dotfiles/zappolo.ini
printf '# my own notes\nscale = 1\nvolume = 11\n' >"$real"
chmod 0644 "$real"
ln -s "$real" "$folder/settings.ini"
leftover=$X_SESSION_DIR/dotfiles/zappolo.ini.saving-Ab12Cd
printf 'scale = 3\n' >"$leftover"
touch -d '1 hour ago' "$leftover"

# press PID KEYS: the keys to that game's title window.
press() {
  game_pid=$1
  local win
  win=$(game_window Form4 20) || fail "no title window of game $1"
  timeout 5 xdotool windowactivate --sync "$win" 2>/dev/null || true
  timeout 5 xdotool key "$2" 2>/dev/null
}

game_start "$zappolo"
a=$game_pid
game_window Form4 20 >/dev/null || fail "game A did not open its title"
game_start "$zappolo"
b=$game_pid
game_window Form4 20 >/dev/null || fail "game B did not open its title"

press "$b" F11
wait_until 5 grep -q '^fullscreen = true$' "$real" || fail "game B did not save full screen: $(cat "$real")"
press "$a" ctrl+equal
wait_until 5 grep -q '^scale = 2$' "$real" || fail "game A did not save its scale: $(cat "$real")"

[ -L "$folder/settings.ini" ] || fail "the link became a file"
[ "$(stat -c %a "$real")" = 644 ] || fail "the mode became $(stat -c %a "$real")"
want=$'# my own notes\nscale = 2\nvolume = 11\nfullscreen = true'
[ "$(cat "$real")" = "$want" ] || fail "the file holds: $(cat "$real")"
[ ! -e "$leftover" ] || fail "the killed save's leftover stayed"
others=$(ls -A "$X_SESSION_DIR/dotfiles" | grep -v '^zappolo.ini$')
[ -z "$others" ] || fail "left beside the file: $others"
[ -z "$(ls -A "$folder" | grep -v '^settings.ini$')" ] || fail "left beside the link: $(ls -A "$folder")"
echo "PASS: two games' changes both saved through the link, the player's lines and mode kept, no temporary file left"
