#!/usr/bin/env bash
# settings_box.sh GAME: the box that refuses a settings.yaml goes when the game goes, whichever way the game ends: by
# SIGTERM, by SIGKILL, or as the player closes the box.
set -euo pipefail
game=$(realpath "$1")

if ! command -v xvfb-run >/dev/null || ! command -v xdotool >/dev/null || ! command -v xwininfo >/dev/null; then
  echo "Skipped: xvfb-run, xdotool and xwininfo are needed (scripts/install.sh xvfb xauth xdotool x11-utils)"
  exit 77
fi
if [[ -z ${DISPLAY:-} ]]; then
  exec xvfb-run --auto-servernum --server-args='-screen 0 1024x768x24' "$0" "$@"
fi

work=$(mktemp -d)
started=()
# Whatever a failed check leaves behind: the games and the boxes that this script started.
trap 'for pid in "${started[@]}"; do kill -KILL "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT

fail() {
  echo "The settings box: $1" >&2
  exit 1
}

# The process and all that descend from it.
family() {
  local pid
  echo "$1"
  for pid in $(pgrep -P "$1" || true); do family "$pid"; done
}

# The place of each window named Brontel, as WIDTHxHEIGHT+X+Y. The box has no window manager to find it by.
boxes() { xwininfo -root -tree | sed -n 's/^ *0x[0-9a-f]* "Brontel": ()  \([0-9x+]*\) .*/\1/p'; }

await_box() {
  for _ in $(seq 300); do
    [[ -n $(boxes) ]] && return
    sleep 0.1
  done
  fail "it did not open"
}

for ending in TERM KILL close; do
  mkdir -p "$work/$ending/brontel"
  printf 'apiKey: k\nbackendUri: http://127.0.0.1:1\n' >"$work/$ending/brontel/settings.yaml"
  XDG_DATA_HOME=$work/$ending "$game" 2>"$work/$ending/said" &
  pid=$!
  started+=("$pid")
  await_box
  mapfile -t processes < <(family "$pid")
  started+=("${processes[@]}")
  (( ${#processes[@]} > 1 )) || fail "no process of its own showed it"
  if [[ $ending == close ]]; then
    IFS='x+' read -r width height x y <<<"$(boxes)"
    xdotool mousemove $((x + width / 2)) $((y + height / 2)) sleep 0.2 key Return
  else
    kill "-$ending" "$pid"
  fi
  wait "$pid" && fail "the game ended well on a settings.yaml that it refused" || true
  for _ in $(seq 100); do
    [[ -z $(boxes) ]] && ! kill -0 "${processes[@]}" 2>/dev/null && break
    sleep 0.1
  done
  [[ -z $(boxes) ]] || fail "the box stayed on screen after the game's ending ($ending)"
  for process in "${processes[@]}"; do
    ! kill -0 "$process" 2>/dev/null || fail "process $process of the box outlived the game's ending ($ending)"
  done
  grep -q "did you mean 'backendUrl'" "$work/$ending/said" || fail "standard error did not say why"
done
echo "The settings box went with the game, by SIGTERM, by SIGKILL and when closed."
