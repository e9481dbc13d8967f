#!/usr/bin/env bash
# Starts the real game in a virtual X display of its own, plays it with the mouse
# as a player would (Play, level one's tile, Start, a block, Options, Quit), checks
# on each screen a picture that only that screen shows there, that a screen hidden
# and shown again is drawn again, and that Quit ends the game with code 0.
# Usage: play_through.sh <folder of zelvo-game>
set -euo pipefail
game="$(cd "$1" && pwd)/zelvo-game"
work="$(mktemp -d)"
xvfb=""
pid=""
cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
cd "$work"   # the game must not care where it is started from

# Xvfb picks a free display itself and writes its number once it accepts clients,
# so the game can never land on a display that belongs to someone else.
Xvfb -displayfd 3 -screen 0 800x480x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  kill -0 "$xvfb" 2>/dev/null || break
  sleep 0.1
done
number="$(tr -d '[:space:]' <"$work/display")"
if ! [[ "$number" =~ ^[0-9]+$ ]] || ! kill -0 "$xvfb" 2>/dev/null; then
  echo "the virtual display did not start"
  cat "$work/xvfb.log"
  exit 1
fi
export DISPLAY=":$number"

"$game" >"$work/out.log" 2>&1 &
pid=$!

# The mean colour of a region of a screenshot, as "r g b" from 0 to 255.
mean_colour() {
  convert "$1" -crop "$2" +repage -scale '1x1!' -format '%[fx:int(255*r)] %[fx:int(255*g)] %[fx:int(255*b)]' info:
}
near() {  # near "r g b" r g b: every channel within 30
  local got=($1)
  local want=("$2" "$3" "$4")
  for i in 0 1 2; do
    local d=$(( got[i] - want[i] ))
    [ "${d#-}" -le 30 ] || return 1
  done
}
# expect SCREEN WHAT REGION R G B: waits up to 30 s for the screen to show the
# colour in the region (WxH+X+Y), or fails naming the screen and what it lacked.
expect() {
  local screen="$1" what="$2" region="$3" got=""
  for _ in $(seq 100); do
    kill -0 "$pid" 2>/dev/null || { echo "the game ended before the $screen screen"; cat "$work/out.log"; exit 1; }
    import -window root "$work/$screen.png"
    got="$(mean_colour "$work/$screen.png" "$region")"
    near "$got" "$4" "$5" "$6" && return 0
    sleep 0.3
  done
  echo "the $screen screen does not show $what: region $region is $got, not near $4 $5 $6"
  exit 1
}
click() { xdotool mousemove "$1" "$2" click 1; }

expect home "the orange Play button" 16x8+310+250 215 85 45
click 400 255             # Play
expect select "the orange left arrow" 8x8+70+346 190 97 68
click 90 240              # level one's tile; the module loads
expect title "level one's orange Start button" 12x8+70+255 215 85 45
# Hidden and shown again, the window has lost what it showed: the game, though
# nothing on its screen moves, must draw it again.
window="$(xdotool search --pid "$pid" --name '^Zelvo$' | head -n 1)"
[ -n "$window" ] || { echo "the game's window is not to be found"; exit 1; }
xdotool windowunmap --sync "$window"
xdotool windowmap --sync "$window"
expect title-shown-again "level one's orange Start button" 12x8+70+255 215 85 45
click 150 260             # Start
expect stage "the heads-up removals-left panel" 10x8+660+40 111 62 44
expect stage "the Reset button" 8x6+668+450 95 89 116
click 407 242             # a block of stage 1
sleep 0.5
click 75 455              # Options
expect overlay "the orange Stage select button" 10x8+298+205 188 95 67
expect overlay "the Options button under the veil" 12x8+20+445 62 40 81
click 400 290             # Quit
for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
if kill -0 "$pid" 2>/dev/null; then echo "Quit did not end the game"; cat "$work/out.log"; exit 1; fi
set +e
wait "$pid"
code=$?
set -e
pid=""
if [ "$code" -ne 0 ]; then echo "the game ended with code $code"; cat "$work/out.log"; exit 1; fi
echo "played through: home, level select, level one's title menu, stage and overlay, Quit with code 0"
