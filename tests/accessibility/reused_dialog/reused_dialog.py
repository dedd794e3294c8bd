#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Answers ReusedDialog's questions by real keys with Orca listening.

    reused_dialog.py PROGRAM WORK_DIR QUESTIONS DELAY

reused_dialog.sh starts it, with what it needs.
"""

import os
import subprocess
import sys
import time

here = os.path.dirname(os.path.realpath(__file__))
sys.path.insert(0, os.path.join(here, ".."))
sys.path.insert(0, os.path.join(here, "..", "..", "..", "support"))
import atspi_round as atspi  # noqa: E402
import orca_rounds as rounds  # noqa: E402
from stop_program import stop  # noqa: E402


def main():
    program, work, questions, delay = sys.argv[1], sys.argv[2], int(sys.argv[3]), float(sys.argv[4])
    log = os.path.join(work, "orca.log")
    started = []
    spoken, unsaid, missed = 0, [], []
    try:
        started.append(atspi.start_accessibility_bus())
        started.append(rounds.start_speech_dispatcher(work))
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        process = subprocess.Popen([program, str(questions)], env=environment)
        started.append(process)
        speech = rounds.Speech(log)
        started.append(subprocess.Popen([sys.executable, os.path.join(here, "..", "orca_launch.py"),
                                         "--debug-file", log, "--user-prefs", os.path.join(work, "orca")],
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        speech.wait(0, "Screen reader on", "that it started")
        window = atspi.wait_for("the main window", lambda: subprocess.run(
            ["xdotool", "search", "--onlyvisible", "--name", "^Reused dialog$"],
            stdout=subprocess.PIPE, text=True).stdout.split())
        mark = speech.mark()
        rounds.xdotool("windowactivate", window[0])
        speech.wait(mark, "Reused dialog", "the main window")
        while not speech.listening:
            speech.read()
            time.sleep(rounds.POLL)

        import pyatspi
        desktop = pyatspi.Registry.getDesktop(0)

        def start():
            for app in atspi.children(desktop):
                if app is not None and app.get_process_id() == process.pid:
                    game = atspi.find(app, pyatspi.ROLE_MENU_ITEM, "Game")
                    found = game and atspi.find(game, pyatspi.ROLE_MENU_ITEM, "Start")
                    return found if found is not game else None
            return None
        mark = speech.mark()
        answered = speech.log_mark()
        atspi.press(atspi.wait_for("Game, Start", start))
        for number in range(1, questions + 1):
            words = "Question %d: total %d." % (number, 10 + number)
            dropped = rounds.Unsaid(speech, words, answered)
            if speech.wait(mark, words, "question %d" % number, timeout=rounds.SPOKEN, fatal=False,
                           unsaid=dropped):
                spoken += 1
            else:
                (unsaid if dropped() else missed).append(words)
                # A player who hears nothing waits before answering; an
                # answer at once would end this showing too soon as well.
                time.sleep(1)
            time.sleep(delay)
            mark = speech.mark()
            answered = speech.log_mark()
            rounds.key("y", 0.02)
        process.wait(timeout=rounds.TIMEOUT)
    finally:
        for started_process in reversed(started):
            stop(started_process)
    print("answered %.2f s after Orca spoke each: %d of %d questions spoken" % (delay, spoken, questions))
    for words in unsaid:
        print("  unsaid: %r; Orca's log: the dialog's loss of the active state dropped as too frequent, its"
              " activation taken as none, the button's new name too similar to the last" % words)
    for words in missed:
        print("  unsaid, otherwise: %r" % words)


if __name__ == "__main__":
    main()
