<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="de">
<context>
    <name>CommandLine</name>
    <message>
        <source>Kartello, ein Kartenspiel: bis zu vier Plätze ziehen Karten bis 21.
Die 26 Kartenbilder (Pik_2.bmp … Kreuz_Ass.bmp) liest es aus dem Ordner, in dem es gestartet wird, wenn dort auch nur eines von ihnen liegt, und sonst aus seinem eigenen Bilderordner.
Die Optionen von Qt (-platform NAME, -style NAME, -reverse …) gelten wie in jedem Qt-Programm.</source>
        <translation>Kartello, a card game: up to four seats draw cards towards 21.
It reads the 26 card pictures (Pik_2.bmp … Kreuz_Ass.bmp) from the folder it is started in when even one of them is there, and otherwise from its own picture folder.
Qt&apos;s options (-platform NAME, -style NAME, -reverse …) work as in every Qt program.</translation>
    </message>
    <message>
        <source>Qt nimmt seine eigenen Optionen selbst, so wie die laufende Qt-Version und ihr Fenstersystem sie kennen: siehe QGuiApplication und QApplication in der Dokumentation von Qt.</source>
        <translation>Qt takes its own options itself, as the running Qt version and its window system know them: see QGuiApplication and QApplication in Qt&apos;s documentation.</translation>
    </message>
    <message>
        <source>%1: -platform ohne den Namen eines Fenstersystems (Kartello --help nennt die Optionen)</source>
        <translation>%1: -platform without the name of a window system (Kartello --help lists the options)</translation>
    </message>
    <message>
        <source>%1: %2 (Kartello --help nennt die Optionen)</source>
        <translation>%1: %2 (Kartello --help lists the options)</translation>
    </message>
    <message>
        <source>%1: unerwartetes Argument „%2“ (Kartello --help nennt die Optionen)</source>
        <translation>%1: unexpected argument “%2” (Kartello --help lists the options)</translation>
    </message>
    <message>
        <source>Kartello: kein Fenstersystem nimmt das Fenster an (%1); starten Sie Kartello in der grafischen Sitzung, aus dem Anwendungsmenü oder einem Terminal darin.</source>
        <translation>Kartello: no window system accepts the window (%1); start Kartello in the graphical session, from the application menu or a terminal there.</translation>
    </message>
    <message>
        <source>für X11 ist DISPLAY leer</source>
        <translation>for X11, DISPLAY is empty</translation>
    </message>
    <message>
        <source>für Wayland kein Socket: WAYLAND_DISPLAY und XDG_RUNTIME_DIR sind leer</source>
        <translation>no socket for Wayland: WAYLAND_DISPLAY and XDG_RUNTIME_DIR are empty</translation>
    </message>
    <message>
        <source>für Wayland kein Socket: WAYLAND_DISPLAY ist leer, und in %1 liegt kein wayland-0</source>
        <translation>no socket for Wayland: WAYLAND_DISPLAY is empty, and %1 holds no wayland-0</translation>
    </message>
    <message>
        <source>kein Bildschirm für das Fenster (%1); starten Sie Kartello in der grafischen Sitzung, aus dem Anwendungsmenü oder einem Terminal darin.</source>
        <translation>no screen for the window (%1); start Kartello in the graphical session, from the application menu or a terminal there.</translation>
    </message>
    <message>
        <source>%1: -style ohne den Namen eines Stils (Kartello --help nennt die Optionen)</source>
        <translation>%1: -style without the name of a style (Kartello --help lists the options)</translation>
    </message>
</context>
<context>
    <name>ErrorBox</name>
    <message>
        <source>Fehler</source>
        <comment>the error box&apos;s icon</comment>
        <translation>Error</translation>
    </message>
</context>
<context>
    <name>SpokenWords</name>
    <message>
        <source>Spieler %1</source>
        <comment>a seat, as its label beside the strip names it</comment>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a seat (Spieler 1) and the name typed for it</comment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a seat and its hand: its cards, then its total</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Runde beendet.</source>
        <comment>said once a round is over, before each seat&apos;s total</comment>
        <translation>Round over.</translation>
    </message>
    <message>
        <source>%1: %2.</source>
        <comment>a seat and its total at a round&apos;s end</comment>
        <translation>%1: %2.</translation>
    </message>
</context>
<context>
    <name>TF_KarteZiehen</name>
    <message>
        <source>Karte ziehen?</source>
        <translation>Draw a card?</translation>
    </message>
    <message>
        <source>Noch eine Karte ziehen?</source>
        <translation>Draw another card?</translation>
    </message>
    <message>
        <source>&amp;Ja</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Nein</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>Die Summe ist über 21, Ja ist gesperrt, nur Nein bleibt.</source>
        <extracomment>Said before the buttons above 21; it names them by their captions.</extracomment>
        <translation>The total is over 21, Yes is disabled, only No is left.</translation>
    </message>
</context>
<context>
    <name>TF_Spielereingabe</name>
    <message>
        <source>Spieler</source>
        <comment>the name a human seat starts with</comment>
        <translation>Player</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the name the computer&apos;s seat starts with</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>Spieler %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>Typ</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Spieler</source>
        <comment>the kind of a seat a human plays</comment>
        <translation>Human</translation>
    </message>
    <message>
        <source>Computer</source>
        <comment>the kind of a seat the computer plays</comment>
        <translation>Computer</translation>
    </message>
    <message>
        <source>nicht anwesend</source>
        <comment>the kind of an empty seat</comment>
        <translation>Empty</translation>
    </message>
    <message>
        <source>Spielereingabe</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>&amp;Datei</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Beenden</source>
        <translation>&amp;Quit</translation>
    </message>
    <message>
        <source>&amp;Neue Spielrunde</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>&amp;Spiel</source>
        <translation>&amp;Game</translation>
    </message>
    <message>
        <source>&amp;Neues Spiel</source>
        <translation>&amp;New Round</translation>
    </message>
    <message>
        <source>Spieler %1:</source>
        <translation>Player %1:</translation>
    </message>
    <message>
        <source>leer</source>
        <extracomment>What a screen reader hears of a strip with nothing on it.</extracomment>
        <translation>empty</translation>
    </message>
</context>
<context>
    <name>TKarte</name>
    <message>
        <source>Pik</source>
        <translation>Spades</translation>
    </message>
    <message>
        <source>Kreuz</source>
        <translation>Clubs</translation>
    </message>
    <message>
        <source>Bube</source>
        <translation>Jack</translation>
    </message>
    <message>
        <source>Dame</source>
        <translation>Queen</translation>
    </message>
    <message>
        <source>König</source>
        <translation>King</translation>
    </message>
    <message>
        <source>Ass</source>
        <translation>Ace</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <extracomment>A card as a player names it: %1 is its suit (Pik, Kreuz), %2 its rank (2 ... 10, Bube, Dame, König, Ass).</extracomment>
        <translation>%2 of %1</translation>
    </message>
</context>
<context>
    <name>TSpieler</name>
    <message>
        <source>Summe: %1</source>
        <extracomment>The total of a hand, at the right of its strip; %1 is the number.</extracomment>
        <translation>Total: %1</translation>
    </message>
</context>
</TS>
