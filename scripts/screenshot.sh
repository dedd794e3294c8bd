#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Takes the README's picture of a round again: builds the game alone, plays
# it with xdotool on an X server and window manager of its own, and keeps the
# main window with the question to the third seat.
#   scripts/screenshot.sh [OUT.png]     default packaging/screenshot.png
# The deck is never shuffled from the clock, so the same keys give the same
# cards, and the picture changes only where the game's look does.
set -euo pipefail
cd "$(dirname "$0")/.."
out=$(realpath -m "${1:-packaging/screenshot.png}")

. scripts/packages.sh
require_packages --build-deps=nocheck "${packages_screenshot[@]}"
run_as_sudo_user "$PWD/scripts/screenshot.sh" "$out"

build=$PWD/build-screenshot
cmake --preset screenshot >/dev/null
cmake --build --preset screenshot --parallel "$(nproc)" >/dev/null

work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-screenshot.XXXXXX")
game_pid='' wm_pid='' xvfb_pid=''
. support/private_xvfb.sh
cleanup() {
    stop_started game_pid
    stop_private_openbox
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    cat "$work/game.log" >&2
    echo "screenshot.sh: $*; the screen is in ${out%.png}-failure.png" >&2
    [ -z "${DISPLAY:-}" ] || import -window root "${out%.png}-failure.png" 2>/dev/null || true
    exit 1
}

wait_until() {  # SECONDS WHAT COMMAND...
    local deadline=$((SECONDS + $1)) what=$2
    shift 2
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.1
    done
}
visible() { xdotool search --onlyvisible --name "$1"; }
gone() { ! visible "$1"; }
window() { xdotool search --onlyvisible --name "$1" | head -n1; }
keys_to() {  # NAME KEY...
    local id
    id=$(window "$1")
    shift
    xdotool windowactivate --sync "$id" >/dev/null 2>&1 || true
    xdotool key --delay 60 "$@"
}
type_into() { xdotool type --delay 60 "$1"; }
# The window's place and size inside its frame, "X Y WIDTH HEIGHT" (xdotool's
# own geometry is off by the frame under a window manager).
geometry() {  # WINDOW
    xwininfo -id "$1" | sed -n 's/^ *\(Absolute upper-left [XY]\|Width\|Height\): *//p' | tr '\n' ' '
    echo
}
# What seat N's strip, a quarter of the game's window, shows now.
strip() {  # N
    local x y w h
    read -r x y w h < <(geometry "$main")
    import -window root -crop "${w}x$((h / 4))+$x+$((y + ($1 - 1) * h / 4))" rgb:- | md5sum
}
changed() { [ "$(strip "$1")" != "$2" ]; }
# Nothing moves on the screen.
stable() {
    local before
    before=$(import -window root rgb:- | md5sum)
    sleep 0.3
    [ "$(import -window root rgb:- | md5sum)" = "$before" ]
}
# Answers the question that stands, once the screen is still, with KEY and
# waits until seat N's strip has changed and a question stands again.
answer_then_wait_for() {  # KEY N WHAT
    local before
    wait_until 20 "the screen to settle" stable
    before=$(strip "$2")
    keys_to '^Karte ziehen\?$' "$1"
    wait_until 20 "$3" changed "$2" "$before"
    wait_until 20 "$3" visible '^Karte ziehen\?$'
}

start_private_xvfb "$work" || fail "Xvfb did not start"
# The README's picture is the German game's, whatever the terminal's language.
export DISPLAY=$xvfb_display XDG_RUNTIME_DIR=$work/runtime LANG=C.UTF-8 LC_ALL=C.UTF-8 LANGUAGE=de
unset LC_MESSAGES
mkdir -m 700 "$XDG_RUNTIME_DIR"
start_private_openbox "$work" || exit 1

(cd "$build/bin" && exec ./Kartello) >"$work/game.log" 2>&1 &
game_pid=$!
wait_until 30 "the game's window" visible '^Kartello$'
main=$(window '^Kartello$')

# Four seats: Lena and Jonas play, a computer after each.
keys_to '^Kartello$' alt+d n
wait_until 20 "the player entry" visible '^Spielereingabe$'
keys_to '^Spielereingabe$' ctrl+a
type_into Lena
xdotool key --delay 60 Tab Tab Tab Tab ctrl+a
type_into Jonas
xdotool key --delay 60 Tab Up Up Tab Tab Up Return
wait_until 20 "the player entry to close" gone '^Spielereingabe$'

# The deal is fixed. A question stands before every card: Lena takes three
# cards and stops, the computer plays, and Jonas takes two and is asked
# about a third.
keys_to '^Kartello$' alt+s n
wait_until 20 "Lena's first question" visible '^Karte ziehen\?$'
answer_then_wait_for j 1 "Lena's first card"
answer_then_wait_for j 1 "Lena's second card"
answer_then_wait_for j 1 "Lena's third card"
answer_then_wait_for n 2 "the computer's cards"
answer_then_wait_for j 3 "Jonas's first card"
answer_then_wait_for j 3 "Jonas's second card"
wait_until 20 "the screen to settle" stable

# The two windows with their frames, in one picture of few colours: the
# question stands above the game's window.
box() {  # WINDOW: left top right bottom of it and its frame
    local x y w h l r t b
    read -r x y w h < <(geometry "$1")
    IFS=', ' read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //')
    echo "$((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))"
}
read -r l1 t1 r1 b1 < <(box "$main")
read -r l2 t2 r2 b2 < <(box "$(window '^Karte ziehen\?$')")
left=$((l1 < l2 ? l1 : l2)) top=$((t1 < t2 ? t1 : t2))
right=$((r1 > r2 ? r1 : r2)) bottom=$((b1 > b2 ? b1 : b2))
import -window root "$work/root.png"
# Each window on a clear ground, so that the desktop behind shows nothing.
window_part() {  # LEFT TOP RIGHT BOTTOM
    echo "( $work/root.png -crop $(($3 - $1))x$(($4 - $2))+$1+$2 +repage ) -geometry +$(($1 - left))+$(($2 - top)) -composite"
}
# shellcheck disable=SC2046  # the parts are words for convert
convert -size "$((right - left))x$((bottom - top))" xc:none \
    $(window_part "$l1" "$t1" "$r1" "$b1") $(window_part "$l2" "$t2" "$r2" "$b2") \
    -colors 64 -strip "png8:$out"
keys_to '^Karte ziehen\?$' n
echo "$out ($(stat -c %s "$out") bytes)"
