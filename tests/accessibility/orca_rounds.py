#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays Kartello by the keyboard with Orca listening, and checks Orca's speech.

    orca_rounds.py [--language de|en] GAME EXPECTED_JSON WORK_DIR HOLD...

Runs inside a D-Bus session of its own with DISPLAY set and a window
manager on it (orca_rounds.sh starts them). Starts the accessibility bus,
speech-dispatcher with its dummy output, the game, in German unless the
language says English, and Orca, with its English voice for the English
game; then sets up the game EXPECTED_JSON names by typing, and plays one
round for each HOLD, every key held down for HOLD seconds. What Orca speaks
is read from its debug log. Each question, each computer's turn and each
round's end must be spoken in full, and nothing of a round more than once;
a question that Orca's own event filters leave unsaid (Unsaid, below) must
be spoken on Orca's Where Am I. The counts per hold are printed; with
ORCA_TRANSCRIPT set, the whole speech is written there, and
ORCA_SPOKEN_TIMEOUT gives the seconds each may take (TIMEOUT by default).
"""

import json
import os
import re
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.realpath(__file__)))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "support"))
import atspi_round as atspi  # noqa: E402  (its AT-SPI helpers)
from emulator import target_command  # noqa: E402
from stop_program import stop  # noqa: E402

TIMEOUT = 60.0  # seconds for any one thing to be spoken
POLL = 0.02
# How long a question, turn or round end may take to be spoken before it
# counts as unspoken; shorter only for measuring a route known to miss some.
SPOKEN = float(os.environ.get("ORCA_SPOKEN_TIMEOUT", TIMEOUT))

# An utterance and the voice it was spoken in. The voice is a dict, which
# Orca 51 folds over further lines when it is long (as for the default voice
# of a notification), so only its opening is looked for; the lines after are
# not utterances. Orca logs an utterance without a voice only when it has no
# speech server, and here it always has one.
SPEECH = re.compile(r" - SPEECH OUTPUT: '(.*?)'(?: voice=\S+)? ?\{(?:'|\}|$)")
# The language of the voice the speech server is asked for, where Orca logs
# it after each utterance (Orca 43: "SD rate 2, pitch 10, volume 100,
# language en-us").
VOICE = re.compile(r"^\s+SD rate .*, language (\S+)")


# Orca 51 leaves a question of the dialog shown again unsaid when the
# answer before came within a tenth of a second of that showing while Orca
# was still busy. Its filter of events that come too often drops the
# dialog's loss of the active state, its queue drops the dialog's
# deactivation as outdated by the activation queued behind it, and so it
# takes the dialog for never closed and the button's focus for no change.
# Orca 48 does as much, but then speaks the focused button's new name, the
# question; Orca 51 finds that name too like the last and says nothing.
# The question is there to be heard, as the focused button's name, which
# Orca's Where Am I reads. So a question left unsaid with each of these
# steps in Orca's log is asked for by Where Am I, as a player would, and
# must be spoken then; any other question Orca leaves unsaid fails the test.
DIALOG_INACTIVE = re.compile(r"EVENT MANAGER: object:state-changed:active for \[dialog: .*\) \(0, 0, ")
SPAM = "due to multiple instances in short time"
DIALOG_ACTIVATED = re.compile(r"EVENT MANAGER: Dequeued window:activate for \[dialog: ")
ALREADY_ACTIVE = "DEFAULT: Event is for active window."
FINISHED = "^^^^^ FINISHED"
WHERE_AM_I = "KP_Enter"  # in Orca's desktop layout, its default


class Unsaid:
    """Follows Orca's log from one answer on for the steps by which Orca
    leaves the next question unsaid; read line by line, as it grows."""

    def __init__(self, speech, words, start):
        self.speech = speech
        self.name = "The new name ('%s " % words
        self.read = start
        self.inactive_at = None  # the dialog's loss of the active state, not yet judged
        self.activation = False  # within Orca's handling of the dialog's activation
        self.steps = set()

    def __call__(self):
        log = self.speech.log
        for line in log[self.read:]:
            self.read += 1
            if self.inactive_at is not None:
                if SPAM in line:
                    self.steps.add("inactive dropped")
                if SPAM in line or self.read - self.inactive_at > 3:
                    self.inactive_at = None
            if self.activation:
                if ALREADY_ACTIVE in line:
                    self.steps.add("activation taken as none")
                if ALREADY_ACTIVE in line or line.startswith(FINISHED):
                    self.activation = False
            if DIALOG_INACTIVE.search(line):
                self.inactive_at = self.read
            elif DIALOG_ACTIVATED.search(line):
                self.activation = True
            elif self.name in line and "is too similar" in line:
                self.steps.add("name too similar")
        return len(self.steps) == 3


orca_log = []  # Orca's debug log, once it is started
words = {}  # the windows' words in the game's language (atspi_round.WORDS)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    kept = os.environ.get("ORCA_FAILED_LOG")
    if kept and orca_log:
        # Orca's own account of what it did, for finding out why.
        with open(orca_log[0], encoding="utf-8", errors="replace") as log, open(kept, "w") as out:
            out.write(log.read())
    sys.exit(1)


def normal(text):
    return " ".join(text.split())


class Speech:
    """What Orca has spoken so far, one utterance a line, from its log."""

    def __init__(self, path):
        self.path = path
        self.offset = 0
        self.pending = ""
        self.lines = []
        self.log = []  # every line of the log: what Orca did with each event
        self.voices = set()  # the voices' languages, where the log says them
        self.listening = False  # Orca has asked for the windows' events

    def read(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as log:
                log.seek(self.offset)
                chunk = log.read()
                self.offset = log.tell()
        except FileNotFoundError:
            return
        self.pending += chunk
        *complete, self.pending = self.pending.split("\n")
        self.log.extend(complete)
        for line in complete:
            if "registering listener for: window:activate" in line:
                self.listening = True
            found = SPEECH.search(line)
            if found:
                self.lines.append(found.group(1))
            voice = VOICE.search(line)
            if voice:
                self.voices.add(voice.group(1))

    def mark(self):
        self.read()
        return len(self.lines)

    def since(self, mark):
        self.read()
        return normal(" ".join(self.lines[mark:]))

    def between(self, start, end):
        return normal(" ".join(self.lines[start:end]))

    def log_mark(self):
        self.read()
        return len(self.log)

    def wait(self, mark, words, what, timeout=TIMEOUT, fatal=True, unsaid=None):
        """Waits until words are spoken after mark; False if they never are,
        or once unsaid() tells that they will not be."""
        deadline = time.monotonic() + timeout
        wanted = normal(words)
        while wanted not in self.since(mark):
            if unsaid and unsaid():
                return False
            if time.monotonic() > deadline:
                if fatal:
                    fail("Orca never spoke %s (%r); it spoke: %r" % (what, words, self.since(mark)))
                return False
            time.sleep(POLL)
        return True


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def key(name, hold):
    """Presses a key for real, through XTest: down, held, up."""
    xdotool("keydown", name)
    time.sleep(hold)
    xdotool("keyup", name)


def start_speech_dispatcher(work):
    config = os.path.join(work, "speechd")
    os.makedirs(os.path.join(config, "modules"), exist_ok=True)
    with open(os.path.join(config, "speechd.conf"), "w", encoding="utf-8") as out:
        # Speech goes nowhere: Orca's log says what it spoke, and the machine
        # needs no sound device. The dummy voice still opens an audio output;
        # libao's null driver is one that every machine has.
        out.write('AddModule "dummy" "sd_dummy" ""\nDefaultModule dummy\nDisableAutoSpawn\n'
                  'AudioOutputMethod "libao"\n')
    with open(os.path.join(os.environ["HOME"], ".libao"), "w", encoding="utf-8") as out:
        out.write("default_driver=null\n")
    socket = os.path.join(os.environ["XDG_RUNTIME_DIR"], "speech-dispatcher", "speechd.sock")
    server = subprocess.Popen(["speech-dispatcher", "--run-single", "--timeout", "0", "--config-dir", config,
                               "--log-dir", config, "--communication-method", "unix_socket",
                               "--socket-path", socket],
                              stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    deadline = time.monotonic() + TIMEOUT
    while not os.path.exists(socket):
        if server.poll() is not None or time.monotonic() > deadline:
            stop(server)
            fail("speech-dispatcher did not open %s" % socket)
        time.sleep(0.05)
    return server


def stuck(pid):
    """Where a game that shows nothing waits: each thread's state and kernel
    wait, and the windows the X server has, so that a window that never
    showed tells why."""
    threads = []
    for task in sorted(os.listdir("/proc/%d/task" % pid), key=int):
        def read(name):
            try:
                with open("/proc/%d/task/%s/%s" % (pid, task, name), encoding="utf-8", errors="replace") as f:
                    return f.read().strip()
            except OSError as error:
                return str(error)
        state = read("stat").rpartition(")")[2].split()[:1]
        threads.append("%s %s %s" % (read("comm"), "".join(state), read("wchan")))
    tree = subprocess.run(["xwininfo", "-root", "-children"], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                          text=True).stdout
    return "the game's threads (name, state, wait): %s; the X server's windows:\n%s" % ("; ".join(threads), tree)


def game_window(process):
    def search(*criteria):
        return subprocess.run(["xdotool", "search", "--onlyvisible", *criteria], stdout=subprocess.PIPE,
                              stderr=subprocess.DEVNULL, text=True).stdout.split()

    # A loaded machine may take its time: the game connects to the
    # accessibility bus before it shows anything.
    deadline = time.monotonic() + 2 * TIMEOUT
    while True:
        if process.poll() is not None:
            fail("the game exited with %d before it was played" % process.returncode)
        found = search("--pid", str(process.pid), "--name", "^Kartello$")
        if found:
            return found[0]
        if time.monotonic() > deadline:
            fail("the game's window never showed; windows of the game: %r, windows named Kartello: %r; %s"
                 % (search("--pid", str(process.pid)), search("--name", "^Kartello$"), stuck(process.pid)))
        time.sleep(0.05)


def menu_item(process, menu, item):
    """The game's menu item, found over AT-SPI.

    The menus are opened by AT-SPI actions, not keys: on Qt 6.4 with Orca
    listening, no key reaches an open menu (each waits in Qt's accessibility
    bridge for an answer that never comes), so a round could not even start.
    The questions, which are what is measured, are answered by real keys.
    """
    import pyatspi
    desktop = pyatspi.Registry.getDesktop(0)
    deadline = time.monotonic() + TIMEOUT
    while time.monotonic() < deadline:
        try:
            for app in atspi.children(desktop):
                if app is None or app.get_process_id() != process.pid:
                    continue
                entry = atspi.find(app, pyatspi.ROLE_MENU_ITEM, menu)
                found = entry and atspi.find(entry, pyatspi.ROLE_MENU_ITEM, item)
                if found and found is not entry:
                    return found
        except Exception:  # the tree changes under us while we look
            pass
        time.sleep(0.05)
    fail("no menu item %s, %s" % (menu, item))


def main():
    arguments = sys.argv[1:]
    language = "de"
    if arguments[:1] == ["--language"] and len(arguments) > 1:
        language = arguments[1]
        arguments = arguments[2:]
    if len(arguments) < 4 or language not in atspi.WORDS:
        fail("usage: orca_rounds.py [--language de|en] GAME EXPECTED_JSON WORK_DIR HOLD...")
    words.update(atspi.WORDS[language])
    game = os.path.realpath(arguments[0])
    with open(arguments[1], encoding="utf-8") as source:
        expected = json.load(source)
    work = arguments[2]
    holds = [float(hold) for hold in arguments[3:]]
    if len(expected["rounds"]) != len(holds):
        fail("%d rounds for %d holds" % (len(expected["rounds"]), len(holds)))
    here = os.path.dirname(os.path.realpath(__file__))
    log = os.path.join(work, "orca.log")
    try:
        import pyatspi  # noqa: F401  (used where the menus are reached)
    except ImportError as error:
        fail("pyatspi is missing (%s); ./build.sh installs python3-pyatspi" % error)

    started = []
    try:
        started.append(atspi.start_accessibility_bus())
        started.append(start_speech_dispatcher(work))
        # The game finds its card pictures by relative name in its own folder.
        process = subprocess.Popen(target_command(game), cwd=os.path.dirname(game),
                                   env=atspi.game_environment(language))
        started.append(process)
        window = game_window(process)
        speech = Speech(log)
        orca_log.append(log)
        orca = subprocess.Popen([sys.executable, os.path.join(here, "orca_launch.py"), "--debug-file", log,
                                 "--user-prefs", os.path.join(work, "orca")],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        started.append(orca)
        # Orca says so once it listens; then the game gets the focus.
        speech.wait(0, "Screen reader on", "that it started")
        mark = speech.mark()
        xdotool("windowactivate", window)
        # The window's name alone: Orca 43 and 48 follow it with "frame",
        # unstable's Orca says no role there.
        speech.wait(mark, "Kartello", "the main window")
        # Orca 48 asks for the applications' events only once it has a
        # script for the active one; a menu chosen before would go unheard.
        deadline = time.monotonic() + TIMEOUT
        while not speech.listening:
            if time.monotonic() > deadline:
                fail("Orca never asked for the windows' events")
            speech.read()
            time.sleep(POLL)
        results = play(speech, process, expected, holds)
        # The English game is heard in Orca's English voice, which its English
        # locale gives it (orca_rounds.sh).
        foreign = sorted(voice for voice in speech.voices if not voice.startswith("en"))
        if language == "en" and foreign:
            fail("Orca asked for voices in %s, not English" % ", ".join(foreign))
        transcript = os.environ.get("ORCA_TRANSCRIPT")
        if transcript:
            with open(transcript, "w", encoding="utf-8") as out:
                out.write("\n".join(speech.lines) + "\n")
    finally:
        # Whatever ended the play, nothing it started outlives the test.
        for process in reversed(started):
            stop(process)
    report(results, speech.voices)


def play(speech, process, expected, holds):
    set_up(speech, process, expected["seats"])
    results = []
    for hold, round_ in zip(holds, expected["rounds"]):
        results.append((hold, play_round(speech, process, hold, round_)))
    # Each round's end was waited for, and is the last thing a round says.
    mark = speech.mark()
    atspi.press(menu_item(process, words["file"], words["quit"]))
    try:
        process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        fail("%s, %s did not end the game" % (words["file"], words["quit"]))
    # A round's speech runs until the next round starts.
    ends = [result["start"] for _, result in results[1:]] + [speech.mark()]
    for (_, result), end in zip(results, ends):
        said = speech.between(result["start"], end)
        result["duplicates"] = [words for words in result["words"] if said.count(normal(words)) > 1]
    return results


def set_up(speech, process, seats):
    """Enters the seats over AT-SPI, as the menus are reached.

    Typed for real, the keys reach the player entry out of order: Qt passes
    each on only once Orca has answered for it, and some answers come only
    after Qt has given up waiting for them.
    """
    import pyatspi
    mark = speech.mark()
    atspi.press(menu_item(process, words["file"], words["new game"]))
    speech.wait(mark, words["entry"], "the player entry")
    desktop = pyatspi.Registry.getDesktop(0)
    app = next(app for app in atspi.children(desktop) if app is not None and app.get_process_id() == process.pid)
    entry = next(window for window in atspi.children(app) if window is not None and window.name == words["entry"])
    kinds = words["kinds"]
    for number, seat in enumerate(seats, 1):
        panel = atspi.find(entry, pyatspi.ROLE_PANEL, words["seat"] % number)
        if panel is None:
            fail("no panel %r in the player entry" % (words["seat"] % number))
        atspi.find(panel, pyatspi.ROLE_TEXT).queryEditableText().setTextContents(seat["name"])
        atspi.press(atspi.find(panel, pyatspi.ROLE_RADIO_BUTTON, kinds[seat["kind"]]))
    mark = speech.mark()
    atspi.press(atspi.find(entry, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    speech.wait(mark, "Kartello", "the main window after the player entry")


def play_round(speech, process, hold, utterances):
    start = speech.mark()
    mark = start
    atspi.press(menu_item(process, words["game"], words["new round"]))
    result = {"start": start, "words": [], "questions": [0, 0], "turns": [0, 0], "ends": [0, 0], "missed": [],
              "asked": []}
    answered = speech.log_mark()
    for utterance in utterances:
        said = utterance["words"]
        result["words"].append(said)
        kind = "questions" if utterance["answer"] else "ends" if said.startswith(words["round end"]) else "turns"
        result[kind][1] += 1
        unsaid = Unsaid(speech, said, answered) if kind == "questions" else None
        if speech.wait(mark, said, kind, timeout=SPOKEN, fatal=False, unsaid=unsaid):
            result[kind][0] += 1
        elif unsaid and unsaid():
            asked = speech.mark()
            key(WHERE_AM_I, hold)
            if speech.wait(asked, said, "the question on Where Am I", timeout=SPOKEN, fatal=False):
                result["asked"].append(said)
            else:
                result["missed"].append((said, speech.since(mark)))
        else:
            result["missed"].append((said, speech.since(mark)))
        if utterance["answer"]:
            mark = speech.mark()
            answered = speech.log_mark()
            key(utterance["answer"], hold)
    return result


def report(results, voices):
    if voices:
        print("Orca's voice: %s" % ", ".join(sorted(voices)))
    failed = False
    for hold, result in results:
        print("hold %.2f s: questions %d/%d, computer turns %d/%d, round ends %d/%d spoken fully" % (
            hold, *result["questions"], *result["turns"], *result["ends"]))
        for words in result["asked"]:
            print("  left unsaid by Orca's filters, spoken on Where Am I: %r" % words)
        for words, heard in result["missed"]:
            failed = True
            print("  not spoken: %r\n    Orca said: %r" % (words, heard))
        for words in result["duplicates"]:
            failed = True
            print("  spoken more than once: %r" % words)
    questions = [sum(result["questions"][i] for _, result in results) for i in (0, 1)]
    print("questions: %d of %d spoken, %d more on Where Am I after Orca's filters left them unsaid" % (
        questions[0], questions[1], sum(len(result["asked"]) for _, result in results)))
    if failed:
        fail("Orca did not speak every question, turn and round end exactly once")
    print("PASS")


if __name__ == "__main__":
    main()
