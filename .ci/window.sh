#!/usr/bin/env bash
# Opens the real game on the current display, starts a match with the mouse, and closes the game again.
set -euo pipefail
cd "$(dirname "$0")/.."

work=$(mktemp -d)
XDG_DATA_HOME=$work build/release/brontel 2>"$work/log" &
game=$!
trap 'kill $game 2>/dev/null || true; rm -rf "$work"' EXIT

fail() {
  echo "The real window: $1" >&2
  cat "$work/log" >&2
  exit 1
}

window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Brontel$') || fail "it did not open"
xdotool windowsize --sync "$window" 540 960

# The colour at a place of the 1080 x 1920 screen, as RRGGBB.
colour_at() { import -window "$window" -crop "1x1+$(($1 / 2))+$(($2 / 2))" -depth 8 -format '%[hex:p{0,0}]' info:; }
tap() { xdotool mousemove --window "$window" $(($1 / 2)) $(($2 / 2)) mousedown 1 sleep 0.1 mouseup 1; }

# Whether two colours are the same but for rounding.
alike() {
  for at in 0 2 4; do
    (((0x${1:at:2} - 0x${2:at:2}) ** 2 <= 16)) || return 1
  done
}

# await X Y COLOUR WHAT [COMMAND...]: repeats the command until that place has that colour.
await() {
  for _ in $(seq 80); do
    alike "$(colour_at "$1" "$2")" "$3" && return
    "${@:5}"
    sleep 0.5
  done
  fail "$4 never showed (found the colour $(colour_at "$1" "$2"))"
}

await 320 1420 FFC83D "the play button"
await 40 206 3F8CFF "the match's advantage bar" tap 540 1420
await 70 1100 FFF6E0 "the first card"

kill -TERM $game
wait $game || fail "it did not quit cleanly"
# Each line of the log begins with its time: 2026-12-29T14:03:07.512Z [error] ...
! grep -qs '^[0-9T:.-]*Z \[error\] ' "$work/log" "$work"/brontel/brontel.log{.old,} || fail "it logged an error"
echo "The real window reached a match."
