#!/usr/bin/env bash
# Starts the real game in a virtual X display, plays it with the mouse as a
# player would (Play, level one's tile, Start, a block, Options, Quit), and
# checks the screens it draws and that Quit ends it with code 0.
# Usage: play_through.sh <folder of zelvo-game>
set -euo pipefail
game="$1/zelvo-game"
work="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null || true; rm -rf "$work"' EXIT
cd "$work"   # the game must not care where it is started from

display=":$((100 + RANDOM % 400))"
Xvfb "$display" -screen 0 800x480x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$pid" "$xvfb" 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY="$display"
for _ in $(seq 50); do xdotool getdisplaygeometry >/dev/null 2>&1 && break; sleep 0.1; done

"$game" >"$work/out.log" 2>&1 &
pid=$!

click() { xdotool mousemove "$1" "$2" click 1; sleep "${3:-0.5}"; }
# Mean brightness of the screen, 0 to 255: a blank or black window fails.
brightness() { import -window root "$work/$1.png" && convert "$work/$1.png" -colorspace Gray -format '%[fx:int(255*mean)]' info:; }
expect_drawn() {
  local b; b=$(brightness "$1")
  if [ "$b" -lt 20 ]; then echo "the $1 screen looks blank (brightness $b)"; exit 1; fi
}

sleep 8                   # the intro runs 135 ticks (4.5 s), then the home screen
expect_drawn home
click 400 255 1.5         # Play
expect_drawn select
click 90 240 4            # level one's tile; the module loads
expect_drawn title
click 150 260 1.5         # Start
expect_drawn stage
click 407 242 1           # a block of stage 1
click 75 455 0.5          # Options
click 400 290 1           # Quit
for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "Quit did not end the game"; cat "$work/out.log"; exit 1; fi
set +e
wait "$pid"
code=$?
set -e
if [ "$code" -ne 0 ]; then echo "the game ended with code $code"; cat "$work/out.log"; exit 1; fi
echo "played through: home, level select, level one's title menu and stage, Quit with code 0"
