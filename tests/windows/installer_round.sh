#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows installer end to end under Wine, on an X server of its own:
# installs silently, starts the game from its Start-menu entry, plays a
# round with xdotool, reads the strips' totals off the screen and checks
# them against what the round must show, quits; plays the round again at
# 192 DPI (200 %), where the cards are drawn from their pictures at twice
# the detail; uninstalls, and expects nothing of the installation left. All
# that in German; then in English, as Wine passes an English locale on: the
# installer's and the uninstaller's first pages, and a round of the game.
#   installer_round.sh SETUP_EXE EXPECTED_JSON SCREENSHOT_DIR [ZIP]
# EXPECTED_JSON is the round the screen-reader test plays
# (tests/accessibility/expected_round.json), and beside it, named with _en,
# the same round in English; the screenshots of the round are kept in
# SCREENSHOT_DIR. With ZIP, the game unpacked from it and started in another
# folder plays the same round.
set -euo pipefail
setup=$(realpath "$1")
expected=$(realpath "$2")
expected_en=${expected%.json}_en.json
shots=$3
zip=${4:+$(realpath "$4")}
mkdir -p "$shots"

work=$(mktemp -d "${TMPDIR:-/tmp}/kartello-installer.XXXXXX")
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
wine=/usr/lib/wine/wine64
xvfb_pid= wm_pid=
. "$(dirname "$0")/../../support/private_xvfb.sh"
cleanup() {
    "/usr/lib/wine/wineserver" -k 2>/dev/null || true
    stop_private_openbox
    stop_private_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAIL: $*" >&2
    [ -z "${DISPLAY:-}" ] || import -window root "$shots/failure.png" 2>/dev/null || true
    exit 1
}

# Every wait has a bound, so that an error box fails the check in seconds.
. "$(dirname "$0")/wine_fonts.sh"

wait_until() {  # SECONDS WHAT COMMAND...
    local limit=$1 what=$2; shift 2
    local deadline=$((SECONDS + limit))
    until "$@" >/dev/null 2>&1; do
        [ $SECONDS -lt $deadline ] || fail "timed out waiting for $what"
        sleep 0.2
    done
}

# The language Wine gives Windows programs: that of the machine's locale, or
# where the machine has no such locale generated, of LC_ALL as written.
speak() {  # de|en
    case $1 in
    # The shell itself has no such locale either, and says so: that is no
    # news here.
    de) { export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8; } 2>/dev/null
        entry_title='^Spielereingabe$' question_title='^Karte ziehen\?$' file_key=alt+d new_game=n quit=b
        game_key=alt+s new_round=n yes=j total=Summe expected_round=$expected ;;
    en) { export LC_ALL=en_US.UTF-8 LANG=en_US.UTF-8; } 2>/dev/null
        entry_title='^Players$' question_title='^Draw a card\?$' file_key=alt+f new_game=n quit=q
        game_key=alt+g new_round=n yes=y total=Total expected_round=$expected_en ;;
    esac
}
speak de

export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# An X server of the size given, with openbox managing its windows. Wine's
# processes must all have ended before it is replaced.
start_x() {  # WIDTHxHEIGHT
    start_private_xvfb "$work" "$1" || fail "Xvfb did not start"
    export DISPLAY=$xvfb_display
    start_private_openbox "$work" || fail "openbox did not start"
}
stop_x() {
    stop_private_openbox
    stop_private_xvfb
}
start_x 1280x1024

timeout 120 "$wine" wineboot -i >/dev/null 2>&1 || fail "wineboot"
"$wine" reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
install_wine_fonts "$WINEPREFIX" || fail "Wine's fonts"
listing() { (cd "$WINEPREFIX/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp' -prune -o -print | LC_ALL=C sort); }
listing >"$work/before"

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Kartello'
timeout 120 "$wine" "$setup" /S || fail "the installer failed"
"$wine" reg query "$uninstall_key" /v UninstallString >"$work/uninstall" 2>/dev/null ||
    fail "no uninstaller registered under $uninstall_key"
program=$WINEPREFIX/drive_c/Program\ Files/Kartello
[ -f "$program/Kartello.exe" ] && [ -f "$program/Pik_2.bmp" ] && [ -f "$program/Pik_2@2x.bmp" ] &&
    [ -f "$program/licences/Qt-source.txt" ] ||
    fail "Kartello.exe, its pictures, their details or its licences are not in C:\\Program Files\\Kartello"
link='C:\ProgramData\Microsoft\Windows\Start Menu\Programs\Kartello.lnk'
[ -f "$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/Kartello.lnk" ] ||
    fail "no Start-menu entry"

visible() { xdotool search --onlyvisible --name "$1"; }
gone() { ! xdotool search --onlyvisible --name "$1"; }
# Keys go to the window named, made the active one first, as a click on it
# would: the window manager need not have focused a window Wine just showed.
keys_to() {  # NAME KEY...
    local window
    window=$(xdotool search --onlyvisible --name "$1" | head -n1)
    shift
    xdotool windowactivate --sync "$window" >/dev/null 2>&1 || true
    xdotool key --delay 100 "$@"
}
keys() { keys_to '^Kartello$' "$@"; }

# The left half of the screen, where the strips are and no question stands;
# twice as large at 192 DPI, on a screen twice the size.
strip_area=600x1024+0+0
strip_sum() { import -window root -crop "$strip_area" rgb:- | md5sum; }
strip_changed() { [ "$(strip_sum)" != "$1" ]; }

# The totals on the screen, as "Summe:4 Summe:22 " ("Total:4 ..." in
# English): each strip writes its
# total in the window's right half, one line of text to a strip that has
# cards, none to an empty one. Each run of rows with ink there is one such
# line, wherever the font puts it; trimmed to its ink and enlarged, one line
# at a time, the text reads reliably. Wine gives no other way to ask the
# window what it shows from out here.
totals_shown() {  # SCREENSHOT
    local X Y WIDTH HEIGHT SCREEN WINDOW top height line=0
    eval "$(xdotool getwindowgeometry --shell "$main")"
    convert "$1" -crop "$((WIDTH / 2))x$HEIGHT+$((X + WIDTH / 2))+$Y" +repage -colorspace Gray \
        "$work/totals.png" 2>>"$work/convert.log"
    # Rows whose darkest pixel is dark, as "top height" runs.
    convert "$work/totals.png" -negate -threshold 50% -scale "1x$HEIGHT!" -depth 8 txt:- 2>>"$work/convert.log" |
        awk -F'[,:]' 'NR > 1 { ink = ($0 !~ /gray\(0\)/) }
            ink && start < 0 { start = $2 } !ink && start >= 0 { print start, $2 - start; start = -1 }
            BEGIN { start = -1 } END { if (start >= 0) print start, NR - 1 - start }' >"$work/lines"
    while read -r top height; do
        convert "$work/totals.png" -crop "$((WIDTH / 2))x$((height + 6))+0+$((top > 3 ? top - 3 : 0))" +repage \
            -fuzz 10% -trim +repage -resize 400% -bordercolor white -border 40 "$work/line$line.png" \
            2>>"$work/convert.log"
        tesseract "$work/line$line.png" "$work/line$line" --psm 7 >/dev/null 2>&1 ||
            fail "tesseract could not read the screen"
        grep -o "$total: *[0-9]*" "$work/line$line.txt" | sed 's/ //g; s/$/ /' | tr -d '\n' || true
        line=$((line + 1))
    done <"$work/lines"
}
# The totals the expected round's strips show, in the same form.
wanted_totals() {
    tr -d '\n' <"$expected_round" | sed 's/.*"strips"//' | grep -o "$total: [0-9]*" | sed 's/ //g; s/$/ /' |
        tr -d '\n' || true
}
wanted=$(wanted_totals)
[ -n "$wanted" ] || fail "the expected round names no total"
shows_the_deal() {  # SCREENSHOT
    import -window root "$1"
    shown=$(totals_shown "$1")
    [ "$shown" = "$wanted" ]
}

# Plays the first round of a fresh game with the player entry's defaults,
# "Ja" once and then "Nein", checks the totals against the model's and
# quits, in the language speak set. Screenshots go to SHOTS/NAME-*.png.
play_round() {  # NAME
    local name=$1 strip_before others
    wait_until 60 "the game's window" visible '^Kartello$'
    main=$(xdotool search --onlyvisible --name '^Kartello$' | head -n1)
    keys "$file_key" "$new_game"
    wait_until 20 "the player entry" visible "$entry_title"
    keys_to "$entry_title" Return
    wait_until 20 "the player entry to close" gone "$entry_title"
    keys "$game_key" "$new_round"
    wait_until 20 "the first question" visible "$question_title"
    import -window root "$shots/$name-first-question.png"
    # The next question follows at once, in the same window: that the
    # answer was taken shows in the player's strip, which gets the card.
    strip_before=$(strip_sum)
    keys_to "$question_title" "$yes"
    wait_until 20 "the card the first answer takes" strip_changed "$strip_before"
    wait_until 20 "the second question" visible "$question_title"
    keys_to "$question_title" n
    wait_until 20 "the second answer to be taken" gone "$question_title"
    # The computer's cards follow the last answer, one by one.
    shown=
    local deadline=$((SECONDS + 30))
    until shows_the_deal "$shots/$name-round.png"; do
        [ $SECONDS -lt $deadline ] || fail "$name: the strips show '$shown', the expected round '$wanted'"
    done
    # An error box on the way would be a window of its own.
    others=$(xdotool search --onlyvisible --name '.' | while read -r w; do xdotool getwindowname "$w" || true; done |
        grep -vx 'Kartello' | sort -u || true)
    [ -z "$others" ] || fail "$name: windows besides the game's: $(printf '%s; ' "$others")"
    keys "$file_key" "$quit"
    wait_until 20 "the game to end" gone '^Kartello$'
    /usr/lib/wine/wineserver -w
}

# The entry's own target and working folder: the game loads its pictures
# by relative name, so a wrong folder shows an error box at the first deal.
(cd "$work" && "$wine" start "$link" >"$work/game.log" 2>&1)
play_round installed

# At 192 DPI, as Windows sets 200 % for every program, on a screen of twice
# the size so that the window stands as it does at 96 DPI: the round's
# totals must read the same, and the cards come from their details.
dpi() { "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1 || fail "LogPixels $1"; }
dpi 192
/usr/lib/wine/wineserver -w
stop_x
start_x 2560x2048
strip_area=1200x2048+0+0
(cd "$work" && "$wine" start "$link" >"$work/game-192dpi.log" 2>&1)
play_round installed-192dpi
dpi 96
/usr/lib/wine/wineserver -w
stop_x
start_x 1280x1024
strip_area=600x1024+0+0

uninstaller=$(sed -n 's/.*REG_SZ *"\(.*\)" *\(.*\)/\1|\2/p' "$work/uninstall")
timeout 120 "$wine" "${uninstaller%%|*}" ${uninstaller#*|} /S || fail "the uninstaller failed"
# NSIS's uninstaller copies itself away and returns at once: its copy ends
# with the wineserver.
"/usr/lib/wine/wineserver" -w
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstaller left its registry entry"
listing >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "left behind: $(tr '\n' ' ' <"$work/left")"

# The zip's folder, unpacked anywhere, is a game of its own: typed in a
# console in another folder, Kartello.exe finds the pictures beside itself.
if [ -n "$zip" ]; then
    mkdir "$work/unpacked" "$work/elsewhere"
    unzip -q "$zip" -d "$work/unpacked"
    game=$(echo "$work/unpacked"/*/Kartello.exe)
    (cd "$work/elsewhere" && "$wine" "$game" >"$work/zip-game.log" 2>&1 &)
    play_round unpacked-elsewhere
fi
german_round=$shown

# The installer's and the uninstaller's first page speak the player's
# language of the two, as NSIS chooses it: their windows' captions say it,
# and the English license page is read off the screen.
first_page() {  # NAME CAPTION COMMAND...: the page shows, is kept, and is cancelled
    local name=$1 caption=$2
    shift 2
    ("$@" >"$work/$name.log" 2>&1 &)
    wait_until 60 "the $name's first page ($caption)" visible "$caption"
    sleep 1
    import -window root "$shots/$name.png"
    if [ "$LANG" = en_US.UTF-8 ] && [ "$name" = installer-en ]; then
        tesseract "$shots/$name.png" "$work/$name" >/dev/null 2>&1 || fail "tesseract could not read the screen"
        grep -q "License Agreement" "$work/$name.txt" || fail "$name: no \"License Agreement\" on the screen: $(tr '\n' ' ' <"$work/$name.txt")"
    fi
    keys_to "$caption" Escape
    wait_until 20 "the $name to close" gone "$caption"
    /usr/lib/wine/wineserver -w
}
first_page installer-de '^Installation von Kartello [0-9.]*' "$wine" "$setup"
speak en
first_page installer-en '^Kartello [0-9.]* Setup' "$wine" "$setup"

# The game in English, installed as before.
wanted=$(wanted_totals)
[ -n "$wanted" ] || fail "the expected English round names no total"
timeout 120 "$wine" "$setup" /S || fail "the installer failed in English"
"$wine" reg query "$uninstall_key" /v UninstallString >"$work/uninstall" 2>/dev/null ||
    fail "no uninstaller registered under $uninstall_key in English"
(cd "$work" && "$wine" start "$link" >"$work/game-en.log" 2>&1)
play_round installed-en
uninstaller=$(sed -n 's/.*REG_SZ *"\(.*\)" *\(.*\)/\1|\2/p' "$work/uninstall")
first_page uninstaller-en '^Kartello [0-9.]* Uninstall' "$wine" "${uninstaller%%|*}" ${uninstaller#*|}
speak de
first_page uninstaller-de '^Deinstallation von Kartello [0-9.]*' "$wine" "${uninstaller%%|*}" ${uninstaller#*|}
timeout 120 "$wine" "${uninstaller%%|*}" ${uninstaller#*|} /S || fail "the uninstaller failed"
/usr/lib/wine/wineserver -w
listing >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || fail "left behind after the English round: $(tr '\n' ' ' <"$work/left")"

echo "PASS: installed, played a round ($german_round) at 96 and at 192 DPI, uninstalled without a trace${zip:+; the unpacked zip, started in another folder, played the same}; in English the installer's and uninstaller's first pages and a round ($shown)"
