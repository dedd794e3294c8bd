#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Start-up and memory of the game's own executable against a bare Qt
program, measured from outside, as a player's machine sees them.

    outside.py KARTELLO BARE CARD_DIR [STARTUP_RUNS [MEMORY_RUNS]]

Both programs are started as they are shipped, in CARD_DIR, with nothing
added to them. On X11 (DISPLAY names a server with a window manager) the
game is played as a person would, by keys sent through XTest: "Neue
Spielrunde" from the Datei menu, the player entry's OK, "Neues Spiel" from
the Spiel menu, and Nein to each question. The offscreen platform takes no
input from outside, so there the programs are measured once they have
started. A program's memory is read from /proc: the peak (VmHWM) and the
settled resident memory (VmRSS) once it has used no processor time for a
moment after each step. Prints a table as kartello_bench does.
"""

import os
import select
import statistics
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "support"))
from stop_program import stop  # noqa: E402

LIMIT = 60.0  # seconds for any one step
IDLE = 0.3    # seconds without processor time that count as settled
POLL = 0.02


def fail(message):
    sys.exit("outside.py: " + message)


try:
    from Xlib import X, XK, display as xdisplay
    from Xlib.ext import xtest
except ImportError as error:
    fail("the X client library is missing (%s); bench/run.sh and ./build.sh test install python3-xlib" % error)


def cpu_ticks(pid):
    with open("/proc/%d/stat" % pid, encoding="ascii") as stat:
        fields = stat.read().rpartition(")")[2].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def memory(pid):
    """Peak and present resident memory, in MiB."""
    values = {}
    with open("/proc/%d/status" % pid, encoding="ascii") as status:
        for line in status:
            name, _, rest = line.partition(":")
            if name in ("VmHWM", "VmRSS"):
                values[name] = int(rest.split()[0]) / 1024.0
    return values["VmHWM"], values["VmRSS"]


def settle(process):
    """Waits until the program has used no processor time for IDLE seconds."""
    deadline = time.monotonic() + LIMIT
    last, since = cpu_ticks(process.pid), time.monotonic()
    while time.monotonic() - since < IDLE:
        if process.poll() is not None:
            fail("%s exited with %d" % (process.args[0], process.returncode))
        if time.monotonic() > deadline:
            fail("%s never came to rest" % process.args[0])
        time.sleep(POLL)
        ticks = cpu_ticks(process.pid)
        if ticks != last:
            last, since = ticks, time.monotonic()


class Screen:
    """The X server: the windows of a program, found by their _NET_WM_PID
    and waited for by the server's events, not by polling it."""

    def __init__(self):
        self.display = xdisplay.Display()
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask | X.PropertyChangeMask)
        self.pid_atom = self.display.intern_atom("_NET_WM_PID")
        self.clients_atom = self.display.intern_atom("_NET_CLIENT_LIST")
        self.active_atom = self.display.intern_atom("_NET_ACTIVE_WINDOW")

    def _pid(self, window):
        reply = window.get_full_property(self.pid_atom, X.AnyPropertyType)
        return reply.value[0] if reply and len(reply.value) else None

    def _viewable(self, window):
        return window.get_attributes().map_state == X.IsViewable

    def managed(self, pid):
        """The window manager's viewable windows of the program."""
        reply = self.root.get_full_property(self.clients_atom, X.AnyPropertyType)
        found = []
        for wid in (reply.value if reply else []):
            window = self.display.create_resource_object("window", wid)
            try:
                if self._pid(window) == pid and self._viewable(window):
                    found.append(window)
            except Exception:  # gone meanwhile
                pass
        return found

    def popups(self, pid):
        """The program's viewable windows that no manager frames: menus."""
        found = []
        for window in self.root.query_tree().children:
            try:
                if window.get_attributes().override_redirect and self._viewable(window) \
                        and self._pid(window) == pid:
                    found.append(window)
            except Exception:
                pass
        return found

    def active(self):
        reply = self.root.get_full_property(self.active_atom, X.AnyPropertyType)
        return reply.value[0] if reply and len(reply.value) else None

    def wait(self, what, condition, process):
        """Waits until condition() holds, looking again at each event."""
        deadline = time.monotonic() + LIMIT
        while True:
            while self.display.pending_events():
                self.display.next_event()
            result = condition()
            if result:
                return result
            if process.poll() is not None:
                fail("%s exited with %d while waiting for %s" % (process.args[0], process.returncode, what))
            left = deadline - time.monotonic()
            if left <= 0:
                fail("%s: never %s" % (process.args[0], what))
            select.select([self.display.fileno()], [], [], min(left, 0.1))

    def activate(self, window, process):
        from Xlib.protocol import event
        message = event.ClientMessage(window=window, client_type=self.active_atom,
                                      data=(32, [2, X.CurrentTime, 0, 0, 0]))
        self.root.send_event(message, event_mask=X.SubstructureRedirectMask | X.SubstructureNotifyMask)
        self.display.flush()
        self.wait("got the focus", lambda: self.active() == window.id, process)

    def keys(self, *names):
        """Presses the keys together and lets them go, as fingers do."""
        codes = [self.display.keysym_to_keycode(XK.string_to_keysym(name)) for name in names]
        for code in codes:
            xtest.fake_input(self.display, X.KeyPress, code)
        for code in reversed(codes):
            xtest.fake_input(self.display, X.KeyRelease, code)
        self.display.sync()


def start(program, qpa, cards, scale=None):
    environment = dict(os.environ, QT_QPA_PLATFORM=qpa)
    if scale:
        environment["QT_SCALE_FACTOR"] = scale
    return subprocess.Popen([program], cwd=cards, env=environment,
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)


def shown(screen, process):
    """The program's main window, once the window manager shows it."""
    return screen.wait("showed a window", lambda: (screen.managed(process.pid) or [None])[0], process)


def choose(screen, process, menu, item):
    """Opens a menu by its access key and chooses an item by its own."""
    screen.keys("Alt_L", menu)
    screen.wait("opened its menu", lambda: screen.popups(process.pid), process)
    screen.keys(item)
    screen.wait("closed its menu", lambda: not screen.popups(process.pid), process)


def play(screen, process, window):
    """Yields after the set-up and after a round, played by keys."""
    screen.activate(window, process)
    choose(screen, process, "d", "n")  # Datei, Neue Spielrunde
    dialog = screen.wait("asked for the players", lambda: [w for w in screen.managed(process.pid)
                                                           if w.id != window.id], process)[0]
    screen.activate(dialog, process)
    screen.keys("Return")  # OK, the default button, with the seats it offers
    screen.wait("closed the player entry", lambda: len(screen.managed(process.pid)) == 1, process)
    settle(process)
    yield
    screen.activate(window, process)
    choose(screen, process, "s", "n")  # Spiel, Neues Spiel
    # Each "Noch eine Karte ziehen?" is answered Nein; the round has ended
    # when no question shows and the game is at rest. The seats offered
    # have a human, who is asked at least once.
    answered = 0
    while True:
        questions = [w for w in screen.managed(process.pid) if w.id != window.id]
        if questions:
            screen.activate(questions[0], process)
            screen.keys("Alt_L", "n")
            screen.wait("took the answer", lambda: questions[0] not in screen.managed(process.pid), process)
            answered += 1
            continue
        settle(process)
        if len(screen.managed(process.pid)) == 1:
            break
    if not answered:
        fail("the round asked the human nothing: was it played?")
    yield


def startup_ms(screen, program, cards):
    began = time.monotonic()
    process = start(program, "xcb", cards)
    shown(screen, process)
    elapsed = (time.monotonic() - began) * 1000.0
    stop(process)
    return elapsed


def row(what, ours, unit, reference, ref, ratio, goal):
    print("%-36s %12s  %-30s %7.2f  %s" % (what, "%.2f %s" % (ours, unit), "%s %.2f %s" % (reference, ref, unit),
                                           ratio, goal))


def main():
    if len(sys.argv) < 4:
        fail("usage: outside.py KARTELLO BARE CARD_DIR [STARTUP_RUNS [MEMORY_RUNS]]")
    game, bare, cards = (os.path.realpath(arg) for arg in sys.argv[1:4])
    startup_runs = int(sys.argv[4]) if len(sys.argv) > 4 else 21
    memory_runs = int(sys.argv[5]) if len(sys.argv) > 5 else 7
    screen = Screen() if os.environ.get("DISPLAY") else None

    rows = []
    if screen and startup_runs > 0:
        print("Start-up: %d game and %d bare processes, alternating..." % (startup_runs, startup_runs),
              file=sys.stderr)
        startup_ms(screen, game, cards)  # once each unmeasured: the libraries into the page cache
        startup_ms(screen, bare, cards)
        games, bares, ratios = [], [], []
        for i in range(startup_runs):
            # Alternating, and swapping who goes first, so that drift in the
            # machine's load falls on both alike.
            order = (game, bare) if i % 2 == 0 else (bare, game)
            times = {program: startup_ms(screen, program, cards) for program in order}
            games.append(times[game])
            bares.append(times[bare])
            ratios.append(times[game] / times[bare])
        rows.append(("start-up to a shown window, X11", statistics.median(games), "ms", "bare program",
                     statistics.median(bares), statistics.median(ratios), "<= 1.15", None))

    # At ratio 2 (QT_SCALE_FACTOR) the deck also reads the 26 pictures drawn
    # at twice the detail, and every window has four device pixels to each
    # pixel, the bare program's too; no goal is set there.
    setups = ((("xcb", "X11", None),) if screen else ()) + (("offscreen", "offscreen", None),)
    setups += (("xcb", "X11 at ratio 2", "2"),) if screen else ()
    setups = setups if memory_runs > 0 else ()
    for qpa, label, scale in setups:
        print("Memory on %s..." % label, file=sys.stderr)
        figures = {}  # (stage, "peak"|"settled") -> [MiB per run]
        for _ in range(memory_runs):
            for program in (bare, game):
                process = start(program, qpa, cards, scale)
                try:
                    window = shown(screen, process) if qpa == "xcb" else None
                    settle(process)
                    stages = [("bare" if program == bare else "at start", memory(process.pid))]
                    if program == game and qpa == "xcb":
                        steps = play(screen, process, window)
                        for stage in ("with a game", "after a round"):
                            next(steps)
                            stages.append((stage, memory(process.pid)))
                finally:
                    stop(process)
                for stage, (peak, settled) in stages:
                    figures.setdefault((stage, "peak"), []).append(peak)
                    figures.setdefault((stage, "settled"), []).append(settled)
        for kind in ("peak", "settled"):
            floor = statistics.median(figures[("bare", kind)])
            goals = (("at start", "-"), ("with a game", "<= +3 MiB"), ("after a round", "<= +3.5 MiB"))
            for stage, goal in goals:
                goal = goal if scale is None else "-"
                if (stage, kind) not in figures:
                    continue
                ours = statistics.median(figures[(stage, kind)])
                rows.append(("%s memory %s, %s" % (kind, stage, label), ours, "MiB", "bare program", floor,
                             ours / floor, goal, ours - floor))

    if not rows:
        print("outside.py: no runs asked for, nothing measured from outside", file=sys.stderr)
        return
    print("\n%-36s %12s  %-30s %7s  %s" % ("measure", "ours", "reference", "ratio", "goal"))
    for what, ours, unit, reference, ref, ratio, goal, difference in rows:
        row(what, ours, unit, reference, ref, ratio,
            goal if difference is None else "%s (%+.2f MiB)" % (goal, difference))
    print("\nFrom outside: the game's own executable and the bare program, medians of %d start-ups and "
          "%d memory runs each." % (startup_runs if screen else 0, memory_runs))


if __name__ == "__main__":
    main()
