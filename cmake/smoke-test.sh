#!/usr/bin/env bash
# Starts the real game in a virtual screen, clicks in its window, and checks that it is still alive
# and drew something other than one flat colour.
set -uo pipefail
game=$1
work=$(mktemp -d)
display=""
for number in $(seq 90 140); do
  if [ ! -e "/tmp/.X${number}-lock" ] && [ ! -e "/tmp/.X11-unix/X${number}" ]; then
    display=":${number}"
    break
  fi
done
[ -n "$display" ] || { echo "no free display number"; exit 1; }

Xvfb "$display" -screen 0 1280x800x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb=$!
# The game keeps its saves in a fresh folder, so the test never meets a player's.
export XDG_DATA_HOME="$work/data" XDG_CACHE_HOME="$work/cache" DISPLAY="$display"
export ASAN_OPTIONS="detect_leaks=0"
cleanup() {
  [ -n "${game_pid:-}" ] && kill "$game_pid" 2>/dev/null
  kill "$xvfb" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT
for _ in $(seq 50); do
  xdpyinfo >/dev/null 2>&1 && break
  [ -e "/tmp/.X11-unix/X${display#:}" ] && break
  sleep 0.1
done

# Without a screen the game must say so in a line and fail, not hang or crash.
if env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$game" >"$work/headless.log" 2>&1; then
  echo "the game started without a screen"; exit 1
fi
if ! grep -q "velmoria2: " "$work/headless.log"; then
  echo "no word on why the game could not open its window:"; cat "$work/headless.log"; exit 1
fi
echo "without a screen: $(grep 'velmoria2: ' "$work/headless.log" | head -1)"

"$game" >"$work/game.log" 2>&1 &
game_pid=$!
window=""
for _ in $(seq 100); do
  window=$(xdotool search --name "Velmoria 2" 2>/dev/null | head -1)
  [ -n "$window" ] && break
  kill -0 "$game_pid" 2>/dev/null || break
  sleep 0.2
done
if [ -z "$window" ]; then
  echo "the game opened no window"; cat "$work/game.log"; exit 1
fi
sleep 2
for point in "512 384" "100 700" "900 100" "512 600"; do
  # shellcheck disable=SC2086
  xdotool mousemove --window "$window" $point click 1
  sleep 0.4
done
sleep 1
if ! kill -0 "$game_pid" 2>/dev/null; then
  echo "the game died after the clicks"; cat "$work/game.log"; exit 1
fi
import -window root "$work/screen.png" 2>/dev/null
colours=$(convert "$work/screen.png" -format '%k' info: 2>/dev/null || echo 0)
echo "the game is alive after 4 clicks; its screen shows ${colours} colours"
if [ "${colours:-0}" -lt 2 ]; then
  echo "the window shows nothing"; cat "$work/game.log"; exit 1
fi
kill -TERM "$game_pid"
wait "$game_pid"
status=$?
game_pid=""
if [ "$status" -ne 0 ]; then
  echo "the game did not end cleanly (status $status)"; cat "$work/game.log"; exit 1
fi
echo "the game ended cleanly"
