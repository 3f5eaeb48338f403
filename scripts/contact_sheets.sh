#!/usr/bin/env bash
# Plays the game headless and lays its pictures out on contact sheets, one sheet of each kind per screen
# shape, to look for what a player sees at the edges of every screen.
#
#   scripts/contact_sheets.sh OUT [SHAPE...]        e.g. scripts/contact_sheets.sh /tmp/sheets 1024x768 2400x1080
#
# Without shapes it sweeps from 4:3 to 21:9, small and large: 800x600, 1024x768, 1600x1200, 1280x800, 1920x1080,
# 2400x1080, 2340x1080, 2560x1080 and 3440x1440. KINDS picks the kinds of sheet, all four by default:
#   levels     every level at its start, its overview and through the scope at its corners (LEVELS="3 10"
#              limits the levels): OUT/levels-SHAPE-K.png
#   cutscenes  every cutscene at four moments: OUT/cutscenes-SHAPE-K.png
#   screens    every screen of the main menu and the hub, and a mission's panels, in each of LOCALES
#              (en ru zh-cn ko by default): OUT/screens-SHAPE-LOCALE.png
#   languages  the base, a room, the map and a mission in each of the ten languages: OUT/languages-SHAPE.png
# The single pictures stay in folders beside the sheets. Screens and languages take TORVANE_JOBS pictures at
# once (4 by default). Run it after ./play --build-only.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/..
drive="$root/build/torvane-drive"

all_levels=({1..19} {101..115})
read -r -a levels <<<"${LEVELS:-${all_levels[*]}}"
weakest_zoom=0.66  # just above the overview
strongest_zoom=5   # the best scope, fully upgraded
levels_a_sheet=5
thumb_width=300

# A player who owns every weapon and has been through every lesson.
player="call cheatStart
$(for lesson in $(seq 1 9); do echo "set userVars.tuto_$lesson 3"; done)"

# start_game SHAPE: runs a driver beside this shell; ask then talks to it.
start_game() {
    coproc GAME { "$drive" --size "$1" 2>/dev/null; }
}

stop_game() {
    exec {GAME[1]}>&-
    wait "$GAME_PID" || true
}

# ask COMMAND: sends one command and prints the driver's answer without its "ok".
ask() {
    local answer
    printf '%s\n' "$1" >&"${GAME[1]}"
    IFS= read -r answer <&"${GAME[0]}"
    case "$answer" in
    ok*) printf '%s' "${answer#ok}" | sed 's/^ //' ;;
    *) echo "$1: $answer" >&2 ;;
    esac
}

# tell COMMANDS: sends several commands, one a line, and forgets the answers.
tell() {
    local line
    while IFS= read -r line; do ask "$line" >/dev/null; done <<<"$1"
}

# play_until_in_control: lets the level's scripted scenes run until the player has had the rifle for a second,
# for at most a minute.
play_until_in_control() {
    local waited held=0
    for waited in $(seq 1 60); do
        [ "$(ask 'get act')" = 1 ] && held=$((held + 1)) || held=0
        [ $held -ge 2 ] && return
        ask 'step 30' >/dev/null
    done
}

# zoom_to ZOOM: what the zoom slider does, without a finger on it.
zoom_to() {
    local adjust zoomed
    adjust=$(ask 'get zoomAdjust')
    zoomed=$(awk -v z="$1" -v a="$adjust" 'BEGIN { print z * a }')
    tell "set zoom $1
set zoomed $zoomed
set cnt.scaleX $zoomed
set cnt.scaleY $zoomed"
}

# aim_at X Y: puts the scope's centre on this level point, on the 800 x 480 scale of the aim, and waits
# for the camera to arrive.
aim_at() {
    tell "set mousePosiX $1
set mousePosiY $2
step 40"
}

# look_at X Y: with the world standing still, puts the camera where it comes to rest when the scope aims
# at this level point.
look_at() {
    local zoomed
    zoomed=$(ask 'get zoomed')
    tell "$(awk -v x="$1" -v y="$2" -v z="$zoomed" 'BEGIN { printf "set cnt.x %f\nset cnt.y %f", 400 - x * z, 240 - y * z }')"
}

# scope_corners PREFIX ZOOM: a picture through the scope at each corner of the level, taken while the player
# has the rifle. A sniper's world stands still meanwhile, so that no clock runs out; an assault mission keeps
# its camera within the scene, as the game does.
scope_corners() {
    local prefix=$1 zoom=$2 corner assault
    play_until_in_control
    zoom_to "$zoom"
    ask 'step 40' >/dev/null  # the scope comes to rest at the eye
    assault=$([ "$(ask 'get mode')" = 1 ] && echo yes || echo no)
    [ $assault = yes ] || ask 'set pausedd 2' >/dev/null
    for corner in "top-left 0 0" "top-right 1600 0" "bottom-left 0 960" "bottom-right 1600 960"; do
        set -- $corner
        if [ $assault = yes ]; then aim_at $(($2 / 2)) $(($3 / 2)); else look_at "$2" "$3"; fi
        ask "shot $prefix-$1.png" >/dev/null
    done
    ask 'set pausedd 1' >/dev/null
}

# level_pictures LEVEL SHAPE DIR: the level at its start, its overview, and its four corners through the
# scope at the weakest and the strongest zoom.
level_pictures() {
    local level=$1 dir=$3 zoom
    mkdir -p "$dir"
    start_game "$2"
    tell "call gotoMainMenu
$player
set lvl $level
call gotoGameplay
step 20
shot $dir/1-start.png"
    play_until_in_control
    zoom_to 0.6
    aim_at 400 240
    ask "shot $dir/2-overview.png" >/dev/null
    for zoom in "3-weakest $weakest_zoom" "4-strongest $strongest_zoom"; do
        set -- $zoom
        scope_corners "$dir/$1" "$2"
    done
    stop_game
}

# level_sheets OUT SHAPE...: for each shape, the pictures of every level, a row a level.
level_sheets() {
    local out=$1 shape level page rows
    shift
    for shape in "$@"; do
        rows=()
        for level in "${levels[@]}"; do
            level_pictures "$level" "$shape" "$out/$shape/lvl_$level"
            rows+=("$out/$shape/lvl_$level")
        done
        for page in $(seq 0 $(((${#rows[@]} - 1) / levels_a_sheet))); do
            sheet_of_rows "$out/levels-$shape-$((page + 1)).png" "${rows[@]:page*levels_a_sheet:levels_a_sheet}"
        done
    done
}

# sheet_of_rows FILE DIR...: one row for each folder of pictures, each picture labelled with its folder and
# its name; or, with columns set, that many pictures a row.
sheet_of_rows() {
    local file=$1 dir picture thumb pictures=()
    shift
    for dir in "$@"; do
        mkdir -p "$dir/small"
        for picture in "$dir"/*.png; do
            thumb="$dir/small/$(basename "$picture")"
            convert "$picture" -resize "${thumb_width}x" "$thumb"
            pictures+=(-label "$(basename "$dir") $(basename "$picture" .png)" "$thumb")
        done
    done
    montage "${pictures[@]}" -tile "${columns:-$(ls "$1"/*.png | wc -l)}x" -geometry +4+4 \
        -background '#10161f' -fill '#f2e9d8' -font Roboto-Condensed -pointsize 16 "$file"
}

# Four moments of each cutscene, in frames from its start.
declare -A cutscene_moments=(
    [1]="470 600 800 870" [2]="60 150 230 285" [3]="60 320 620 1120" [4]="110 350 800 1230"
    [5]="160 240 400 480" [6]="30 180 400 520" [7]="30 190 360 620" [8]="120 240 760 820"
    [9]="80 320 900 1430" [10]="30 300 520 1040" [11]="60 160 220 250" [12]="230 460 720 1100"
    [13]="130 300 600 1050")

# cutscene_sheets OUT SHAPE...: every cutscene at four moments, a row a cutscene.
cutscene_sheets() {
    local out=$1 shape number moment last dir rows
    shift
    for shape in "$@"; do
        rows=()
        for number in $(seq 1 13); do
            dir="$out/$shape/cutscene_$number"
            mkdir -p "$dir"
            start_game "$shape"
            tell "step 300
call gotoCutscene $number"
            last=0
            for moment in ${cutscene_moments[$number]}; do
                tell "step $((moment - last))
shot $dir/frame-$(printf %04d "$moment").png"
                last=$moment
            done
            stop_game
            rows+=("$dir")
        done
        sheet_of_rows "$out/cutscenes-$shape-1.png" "${rows[@]:0:7}"
        sheet_of_rows "$out/cutscenes-$shape-2.png" "${rows[@]:7}"
    done
}

# The hub's screens by number, and the in-mission panels.
hub_screens=(2 11 12 13 14 20 21 22 23 24 26 28 30 31 32 33 35 36 37 38)
main_menu_screens=(2 3 4 5 6 7 8)
mission_panels=(2 6 7)

jobs_at_once=${TORVANE_JOBS:-4}

# screen_picture SHAPE LOCALE FILE COMMANDS: a fresh game that runs the commands, then the picture. It runs
# beside this shell, with at most jobs_at_once others; pictures_taken waits for them all.
screen_picture() {
    while [ "$(jobs -rp | wc -l)" -ge "$jobs_at_once" ]; do wait -n || true; done
    printf 'step 300\n%s\n%s\nstep 150\nshot %s\n' "$player" "$4" "$3" |
        "$drive" --size "$1" --locale "$2" >/dev/null 2>&1 &
}

pictures_taken() {
    wait
}

# screen_sheets OUT LOCALE SHAPE...: every screen of the main menu, the hub and a mission's panels.
screen_sheets() {
    local out=$1 locale=$2 shape number dir
    shift 2
    for shape in "$@"; do
        dir="$out/$shape-$locale/screens"
        mkdir -p "$dir"
        for number in "${main_menu_screens[@]}"; do
            screen_picture "$shape" "$locale" "$dir/menu-$number.png" "call gotoMainMenu
call changeMenu $number"
        done
        for number in "${hub_screens[@]}"; do
            screen_picture "$shape" "$locale" "$dir/hub-$number.png" "call gotoSubMenu
step 60
call changeMenu $number"
        done
        for number in "${mission_panels[@]}"; do
            screen_picture "$shape" "$locale" "$dir/panel-$number.png" "call gotoMainMenu
set lvl 3
call gotoGameplay
step 200
call changeMenu $number"
        done
        pictures_taken
        columns=6 sheet_of_rows "$out/screens-$shape-$locale.png" "$dir"
    done
}

# language_sheets OUT SHAPE...: the base, the map and a mission in each of the ten languages, a row each.
language_sheets() {
    local out=$1 shape locale dir rows
    shift
    for shape in "$@"; do
        rows=()
        for locale in en de ru tr es it pt zh-cn ko fr; do
            dir="$out/$shape/language_$locale"
            mkdir -p "$dir"
            screen_picture "$shape" "$locale" "$dir/1-base.png" "call gotoSubMenu"
            screen_picture "$shape" "$locale" "$dir/2-room.png" "call gotoSubMenu
step 60
call changeMenu 12"
            screen_picture "$shape" "$locale" "$dir/3-map.png" "call gotoSubMenu
step 60
call changeMenu 31"
            screen_picture "$shape" "$locale" "$dir/4-mission.png" "call gotoMainMenu
set lvl 3
call gotoGameplay
autoplay 300"
            rows+=("$dir")
        done
        pictures_taken
        sheet_of_rows "$out/languages-$shape.png" "${rows[@]}"
    done
}

main() {
    local out=${1:?usage: contact_sheets.sh OUT [SHAPE...]} kind
    shift
    [ $# -gt 0 ] || set -- 800x600 1024x768 1600x1200 1280x800 1920x1080 2400x1080 2340x1080 2560x1080 3440x1440
    mkdir -p "$out"
    for kind in ${KINDS:-levels cutscenes screens languages}; do
        case $kind in
        levels) level_sheets "$out" "$@" ;;
        cutscenes) cutscene_sheets "$out" "$@" ;;
        screens) for locale in ${LOCALES:-en ru zh-cn ko}; do screen_sheets "$out" "$locale" "$@"; done ;;
        languages) language_sheets "$out" "$@" ;;
        *) echo "no such kind of sheet: $kind" >&2 && exit 2 ;;
        esac
    done
    echo "Wrote $(ls "$out"/*.png | wc -l) sheets to $out"
}

main "$@"; exit
