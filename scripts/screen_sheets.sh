#!/usr/bin/env bash
# Photographs every screen and panel at one shape and language and lays the pictures out on one sheet.
#   scripts/screen_sheets.sh OUT SIZE [LOCALE] [SCREEN...]
# SCREEN names: title, f3..f8 (main-menu screens), h2..h38 (hub screens), h21z (armory close-up),
# brief (a mission's brief on the map), m2, m6, m7 (in-mission panels). STEPS overrides the settling time.
# Run it after ./play --build-only; it needs ImageMagick's montage.
set -uo pipefail
root=$(dirname "$(readlink -f "$0")")/..
out=$1 size=$2 loc=${3:-en}
shift $(($# < 3 ? $# : 3))
drive="$root/build/torvane-drive"
mkdir -p "$out/tmp"

player='call cheatStart'
for n in 1 2 3 4 5 6 8 9 11; do player+=$'\n'"set userVars.tuto_$n 3"; done
hub() { printf 'step 300\n%s\ncall gotoSubMenu\nstep 60\n%s\ncall changeMenu %s\nstep %s' "$player" "$2" "$1" "${STEPS:-150}"; }

declare -A setup=([title]='step 300')
for s in 3 4 5 6 7 8; do setup[f$s]=$(printf 'step 300\ncall gotoMainMenu\nstep 30\ncall changeMenu %s\nstep %s' $s "${STEPS:-90}"); done
for s in 2 11 12 13 14 20 21 22 24 26 28 30 31 32 33 35 36 37 38; do setup[h$s]=$(hub $s ''); done
setup[h21z]="${setup[h21]}"$'\ntap submenuu.boxx.mc_2\nstep 60'
setup[h23]=$(STEPS=${STEPS:-100} hub 23 'set userVars.wp_2 0')
setup[h29]=$(hub 29 $'set userVars.wp_upgradeTimer_7 5000\nset fromGoldUsedWp 7')
setup[brief]=$(STEPS=200 hub 31 'set fromMissionBrief 3')
for s in 2 6 7; do
    setup[m$s]=$(printf '%s\ncall gotoMainMenu\nset lvl 3\ncall gotoGameplay\nautoplay 200\ncall changeMenu %s\nstep 60' "$player" $s)
done

names=("$@")
[ ${#names[@]} -eq 0 ] && names=(title f3 f4 f5 f6 f7 f8 h11 h12 h13 h14 h20 h21 h21z h22 h23 h24 h26 h28 h29 h30
    h31 brief h32 h33 h35 h36 h37 h38 m2 m6 m7)
shots=()
for name in "${names[@]}"; do
    shot="$out/tmp/${size}_${loc}_$name.png"
    printf '%s\nshot %s\n' "${setup[$name]}" "$shot" | "$drive" --size "$size" --locale "$loc" >/dev/null 2>&1 &
    shots+=("$shot")
    while [ "$(jobs -r | wc -l)" -ge "${TORVANE_JOBS:-3}" ]; do wait -n; done
done
wait
montage -label '%t' "${shots[@]}" -tile 6x -geometry 480x+4+4 -title "$size $loc" "$out/screens_${size}_${loc}.png"
echo "Wrote $out/screens_${size}_${loc}.png"
