# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
# For test scripts that run the game's windows under Wine; bash, sourced.

# install_wine_fonts PREFIX: puts Wine's own outline fonts (fonts-wine),
# Tahoma and an outline MS Sans Serif among them, into the prefix's
# C:\windows\Fonts, where Windows keeps its fonts. Debian's Wine 8 reads
# none from its own data folder, and the windows would be drawn in whatever
# serif fontconfig offers. Wine's bitmap fonts stay out: Qt would take the
# bitmap MS Sans Serif at a size of its own (13 pixels for 11), which on
# Windows never happens, since Microsoft Sans Serif comes first there.
install_wine_fonts() {
    local fonts=/usr/share/wine/fonts
    [ -f "$fonts/tahoma.ttf" ] || { echo "Wine's fonts are missing: install fonts-wine" >&2; return 1; }
    mkdir -p "$1/drive_c/windows/Fonts"
    cp "$fonts"/*.ttf "$1/drive_c/windows/Fonts/"
}
