#!/usr/bin/env bash
# Plays the game headless and lays its pictures out on contact sheets, one sheet of each kind per screen
# shape, to look for what a player sees at the edges of every screen.
#
#   scripts/contact_sheets.sh OUT [SHAPE...]        e.g. scripts/contact_sheets.sh /tmp/sheets 1024x768 2400x1080
#
# Without shapes it takes 4:3, 16:9 and 20:9. Each level's pictures stay in OUT/SHAPE/lvl_N/, and the sheets
# are OUT/levels-SHAPE-K.png. LEVELS="3 10" limits the levels. Run it after ./play --build-only.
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
    ask 'step 10' >/dev/null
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
# its name.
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
    montage "${pictures[@]}" -tile "$(ls "$1"/*.png | wc -l)x" -geometry +4+4 \
        -background '#10161f' -fill '#f2e9d8' -font Roboto-Condensed -pointsize 16 "$file"
}

main() {
    local out=${1:?usage: contact_sheets.sh OUT [SHAPE...]}
    shift
    [ $# -gt 0 ] || set -- 1024x768 1920x1080 2400x1080
    mkdir -p "$out"
    level_sheets "$out" "$@"
    echo "Wrote $(ls "$out"/*.png | wc -l) sheets to $out"
}

main "$@"; exit
