#!/usr/bin/env bash
# Plays the game headless and photographs it for the README: docs/screenshots/*.png.
# Run it after ./play --build-only.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
drive="$root/build/torvane-drive"
out="$root/docs/screenshots"
mkdir -p "$out"

# A player who has been through the tutorials and owns a little.
player='call cheatStart
set userVars.tuto_1 3
set userVars.tuto_2 3
set userVars.tuto_3 3
set userVars.tuto_4 3
set userVars.tuto_5 3
set userVars.tuto_6 3
set userVars.tuto_8 3
set userVars.tuto_9 3
set userVars.tuto_11 3
set userVars.cash 14250'

# photograph NAME COMMANDS: runs the commands in a fresh game, then takes the picture.
photograph() {
    printf '%s\nshot %s\n' "$2" "$out/$1.png" | "$drive" --size 1280x720 >/dev/null
}

photograph title 'step 300'
photograph base "step 300
$player
call gotoSubMenu
step 120"
photograph map "step 300
$player
call gotoSubMenu
call changeMenu 31
step 150"
photograph armory "step 300
$player
call gotoSubMenu
call changeMenu 21
step 150"
photograph mission "$player
call gotoMainMenu
set lvl 3
call gotoGameplay
autoplay 520"
photograph cutscene 'step 300
call gotoCutscene 10
step 165'
echo "Wrote $(ls "$out" | wc -l) pictures to $out"
