#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Kartello developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Plays a round of Kartello as a screen reader's user would, by AT-SPI alone.

    atspi_round.py [--in FOLDER] [--language de|en] GAME EXPECTED_JSON [TREE_DIR]

Runs inside a D-Bus session of its own (atspi_round.sh starts it) with
DISPLAY set: starts the accessibility bus, then the game in its own folder,
where its card pictures are, as its desktop entry and ./build.sh run start
it, or in FOLDER, in German or in English (LANGUAGE), German by default.
Through accessible actions only it builds a game
with the player entry's defaults (Datei, Neue Spielrunde, OK), plays a round
(Spiel, Neues Spiel), answers the first question "Ja" and the second "Nein",
and checks the words each question leads its buttons with, each strip's text
and the text changes each strip announced against EXPECTED_JSON, the words
written out as a player hears them. Finally it quits by the menu and expects the game to end cleanly.
With TREE_DIR, it also writes the accessible tree at the first question and
after the round there.
"""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.realpath(__file__)), "..", "..", "support"))
from emulator import target_command  # noqa: E402
from stop_program import stop  # noqa: E402

TIMEOUT = 30.0  # seconds for any one thing to happen
POLL = 0.05

failures = []
shown_on_failure = []  # the game's accessible tree, once it is known

# The windows' words that a screen reader's user finds things by, in each
# language the game speaks.
WORDS = {
    "de": {"file": "Datei", "new game": "Neue Spielrunde", "quit": "Beenden", "game": "Spiel",
           "new round": "Neues Spiel", "entry": "Spielereingabe", "seat": "Spieler %d", "strip": "Spieler %d:",
           "kinds": ["Spieler", "Computer", "nicht anwesend"], "question": "Karte ziehen?", "yes": "Ja",
           "no": "Nein", "round end": "Runde beendet"},
    "en": {"file": "File", "new game": "New Game", "quit": "Quit", "game": "Game",
           "new round": "New Round", "entry": "Players", "seat": "Player %d", "strip": "Player %d:",
           "kinds": ["Human", "Computer", "Empty"], "question": "Draw a card?", "yes": "Yes",
           "no": "No", "round end": "Round over"},
}


def game_environment(language):
    """The environment the game starts in: accessibility on, X11, and the
    language, whatever the test's own terminal carries."""
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb",
                       LANGUAGE=language, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    environment.pop("QT_SCALE_FACTOR", None)
    environment.pop("LC_MESSAGES", None)
    return environment


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    for root in shown_on_failure:
        try:
            print("The game's accessible tree:\n" + tree(root), file=sys.stderr)
        except Exception as error:
            print("(the tree could not be read: %s)" % error, file=sys.stderr)
    sys.exit(1)


def wait_for(what, condition, timeout=TIMEOUT, found=None):
    """Polls condition until it gives something true, and gives that.

    Fails after timeout, saying what was awaited and, with found, what
    found() says there is instead.
    """
    deadline = time.monotonic() + timeout
    last_error = None
    while True:
        try:
            value = condition()
            if value:
                return value
        except Exception as error:  # the tree changes under us while we look
            last_error = error
        if time.monotonic() > deadline:
            message = "timed out waiting for " + what
            if last_error:
                message += " (%s)" % last_error
            if found:
                message += "; " + found()
            fail(message)
        pump(POLL)


def pump(seconds):
    """Waits, passing on the events that arrive meanwhile to their listeners."""
    from gi.repository import GLib
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if not context.iteration(False):
            time.sleep(0.005)


def start_accessibility_bus():
    from gi.repository import Gio, GLib

    # --launch-immediately is the one option every at-spi2-core from 2.46 to
    # 2.62 takes: 2.62 refuses --a11y=1, which the game does not need, as it
    # is started with accessibility on.
    launcher = subprocess.Popen(
        ["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"],
        stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
    session = Gio.bus_get_sync(Gio.BusType.SESSION, None)

    def address():
        if launcher.poll() is not None:
            fail("at-spi-bus-launcher exited: " + launcher.stderr.read().decode(errors="replace"))
        reply = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress",
                                  None, GLib.VariantType.new("(s)"), Gio.DBusCallFlags.NO_AUTO_START,
                                  1000, None)
        return reply.unpack()[0]

    try:
        bus = wait_for("the accessibility bus", address)
    except BaseException:
        stop(launcher)
        raise
    accessibility_bus.append(Gio.DBusConnection.new_for_address_sync(
        bus, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION,
        None, None))
    return launcher


def children(accessible):
    return [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]


def descendants(accessible):
    stack = [accessible]
    while stack:
        node = stack.pop()
        if node is None:
            continue
        yield node
        stack.extend(reversed(children(node)))


def find(root, role, name=None, showing=False):
    import pyatspi
    for node in descendants(root):
        if node.getRole() != role or (name is not None and node.name != name):
            continue
        if showing and not node.getState().contains(pyatspi.STATE_SHOWING):
            continue
        return node
    return None


accessibility_bus = []  # the connection press() sends on


def press(accessible):
    """Does the accessible's press action without waiting for its end.

    An action that opens a modal dialog returns only when the dialog closes,
    and so does the game's reply to DoAction; a caller waiting for it would
    time out. So the call goes out expecting no reply, and the caller waits
    for what the action brings about instead.
    """
    from gi.repository import Gio, GLib
    action = accessible.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    for wanted in ("Press", "press", "click", "Toggle"):
        if wanted in names:
            break
    else:
        fail("%s %r offers no press action, only %r" % (accessible.getRoleName(), accessible.name, names))
    message = Gio.DBusMessage.new_method_call(accessible.app.bus_name, accessible.path,
                                              "org.a11y.atspi.Action", "DoAction")
    message.set_body(GLib.Variant("(i)", (names.index(wanted),)))
    message.set_flags(Gio.DBusMessageFlags.NO_REPLY_EXPECTED)
    connection = accessibility_bus[0]
    connection.send_message(message, Gio.DBusSendMessageFlags.NONE)
    connection.flush_sync(None)


def text_of(accessible):
    text = accessible.queryText()
    return text.getText(0, text.characterCount)


def tree(root):
    import pyatspi
    lines = []

    def walk(node, depth):
        parts = [node.getRoleName(), repr(node.name)]
        if node.description:
            parts.append("description=%r" % node.description)
        try:
            text = text_of(node)
            if text and text != node.name:
                parts.append("text=%r" % text)
        except NotImplementedError:
            pass
        states = node.getState()
        shown = [pyatspi.stateToString(s) for s in states.getStates()
                 if s in (pyatspi.STATE_FOCUSED, pyatspi.STATE_IS_DEFAULT, pyatspi.STATE_SENSITIVE,
                          pyatspi.STATE_CHECKED, pyatspi.STATE_SHOWING)]
        parts.append("[%s]" % " ".join(shown))
        labelled = [r for r in node.getRelationSet() if r.getRelationType() == pyatspi.RELATION_LABELLED_BY]
        for relation in labelled:
            parts.append("labelled-by=%r" % [relation.getTarget(i).name for i in range(relation.getNTargets())])
        lines.append("  " * depth + " ".join(parts))
        for child in children(node):
            walk(child, depth + 1)

    walk(root, 0)
    return "\n".join(lines) + "\n"


def dump(root, path):
    with open(path, "w", encoding="utf-8") as out:
        out.write(tree(root))


def main():
    arguments = sys.argv[1:]
    folder = None
    language = "de"
    while arguments[:1] in (["--in"], ["--language"]) and len(arguments) > 1:
        if arguments[0] == "--in":
            folder = arguments[1]
        else:
            language = arguments[1]
        arguments = arguments[2:]
    if len(arguments) not in (2, 3) or language not in WORDS:
        fail("usage: atspi_round.py [--in FOLDER] [--language de|en] GAME EXPECTED_JSON [TREE_DIR]")
    game = os.path.realpath(arguments[0])
    with open(arguments[1], encoding="utf-8") as source:
        expected = json.load(source)
    tree_dir = arguments[2] if len(arguments) == 3 else None
    if folder is None:
        folder = os.path.dirname(game)
    if not os.environ.get("DISPLAY"):
        fail("no DISPLAY")

    launcher = start_accessibility_bus()
    process = None
    try:
        try:
            import pyatspi
        except ImportError as error:
            fail("pyatspi is missing (%s); ./build.sh installs python3-pyatspi" % error)

        # What a screen reader hears of the strips' changes. Qt sends the
        # events only once some client listens for them, and it learns of
        # listeners by asking the registry once as it starts, and from then
        # on by the registry's signal; a listener that registers in between
        # goes unnoticed. A screen reader runs before the game; so does this.
        changes = []  # (object path, new text)

        def text_changed(event):
            if event.type == "object:text-changed:insert":
                changes.append((event.source.path, event.any_data))
        pyatspi.Registry.registerEventListener(text_changed, "object:text-changed")

        process = subprocess.Popen(target_command(game), cwd=folder, env=game_environment(language))
        play(pyatspi, process, expected, tree_dir, changes, WORDS[language])
    finally:
        # Whatever ended the round, nothing it started outlives the test.
        if process is not None:
            stop(process)
        stop(launcher)
    if failures:
        for failure in failures:
            print("FAIL: " + failure, file=sys.stderr)
        sys.exit(1)
    print("PASS: questions %r, strips %r" % (expected["questions"], expected["strips"]))


def play(pyatspi, process, expected, tree_dir, changes, words_of):
    desktop = pyatspi.Registry.getDesktop(0)

    def application():
        if process.poll() is not None:
            fail("the game exited with %d before it was played" % process.returncode)
        for app in children(desktop):
            if app is not None and app.get_process_id() == process.pid:
                return app
        return None

    app = wait_for("the game on the accessibility bus", application)
    shown_on_failure.append(app)
    main = wait_for("the main window", lambda: find(app, pyatspi.ROLE_FRAME, "Kartello", showing=True))

    def menu_item(menu, item):
        bar = wait_for("the menu bar", lambda: find(main, pyatspi.ROLE_MENU_BAR))
        # Qt shows a menu bar's entries as menu items, each holding its menu.
        entry = wait_for("menu " + menu, lambda: find(bar, pyatspi.ROLE_MENU_ITEM, menu))
        return wait_for("menu item " + item, lambda: (lambda found: found if found is not entry else None)(
            find(entry, pyatspi.ROLE_MENU_ITEM, item)))

    def strips():
        found = []
        for seat in range(1, 5):
            strip = find(main, pyatspi.ROLE_PARAGRAPH, words_of["strip"] % seat)
            if strip is None:
                fail("no strip named %r" % (words_of["strip"] % seat))
            found.append(strip)
        return found

    def dialog(title):
        for window in children(app):
            if window is not None and window.name == title and window.getState().contains(pyatspi.STATE_SHOWING):
                return window
        return None

    # A game with the player entry's defaults.
    press(menu_item(words_of["file"], words_of["new game"]))
    entry = wait_for("the player entry", lambda: dialog(words_of["entry"]))
    ok = wait_for("OK", lambda: find(entry, pyatspi.ROLE_PUSH_BUTTON, "OK"))
    if not ok.getState().contains(pyatspi.STATE_IS_DEFAULT):
        failures.append("OK is not the default button")
    press(ok)
    wait_for("the player entry to close", lambda: dialog(words_of["entry"]) is None)

    # The round: "Ja" to the first question, "Nein" to the second. The same
    # dialog asks each time; a new question has new words, since each answer
    # "Ja" adds a card. The words lead the name of either button, the one a
    # screen reader says as it gets the focus.
    no = " " + words_of["no"]

    def words(question):
        for node in descendants(question):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and node.name.endswith(no):
                return node.name[:-len(no)]
        return None

    def button(question, caption):
        for node in descendants(question):
            if node.getRole() == pyatspi.ROLE_PUSH_BUTTON and (node.name == caption or node.name.endswith(" " + caption)):
                return node
        return None

    def question_other_than(previous):
        question = dialog(words_of["question"])
        return question if question is not None and words(question) not in (None, previous) else None

    press(menu_item(words_of["game"], words_of["new round"]))
    heard = []
    previous = None
    for answer in (words_of["yes"], words_of["no"]):
        question = wait_for("question %d" % (len(heard) + 1), lambda: question_other_than(previous))
        previous = words(question)
        heard.append(previous)
        if tree_dir and len(heard) == 1:
            dump(app, os.path.join(tree_dir, "tree-at-question.txt"))
        press(wait_for(answer, lambda: button(question, answer)))
    if heard != expected["questions"]:
        failures.append("questions said %r, expected %r" % (heard, expected["questions"]))

    # The round ends with the computer's hand; no question follows.
    wait_for("the question to close",
             lambda: dialog(words_of["question"]) is None or question_other_than(previous) is not None)
    third = dialog(words_of["question"])
    if third is not None:
        fail("a third question came: %r" % words(third))
    wait_for("the strips to show the round's end",
             lambda: [text_of(strip) for strip in strips()] == expected["strips"],
             found=lambda: "strips say %r, expected %r" % ([text_of(s) for s in strips()], expected["strips"]))
    if tree_dir:
        dump(app, os.path.join(tree_dir, "tree-after-round.txt"))

    # Each strip announced each of its changes once: seat 1 its total, then
    # its card with the new total; the computer its whole hand at once, as it
    # plays without a pause; the absent seats nothing. One sender's events
    # arrive in order, so once the computer's is here, all are.
    paths = [strip.path for strip in strips()]

    def announced(seat):
        return [text for path, text in changes if path == paths[seat - 1]]

    computer = [expected["strips"][1]]
    deadline = time.monotonic() + TIMEOUT
    while announced(2) != computer and time.monotonic() < deadline:
        pump(POLL)
    heard_strips = [announced(seat) for seat in range(1, 5)]
    # Seat 1 was asked about each of its hands just after it was shown.
    wanted = [[question.split(": ", 1)[1].rstrip(".") for question in expected["questions"]],
              computer, [], []]
    if heard_strips != wanted:
        failures.append("strips announced %r, expected %r" % (heard_strips, wanted))

    # Closing by the menu as well: the game must end by itself.
    press(menu_item(words_of["file"], words_of["quit"]))
    try:
        process.wait(timeout=TIMEOUT)
    except subprocess.TimeoutExpired:
        failures.append("%s, %s did not end the game:\n%s" % (words_of["file"], words_of["quit"], tree(app)))
        return
    if process.returncode != 0:
        failures.append("the game exited with %d" % process.returncode)


if __name__ == "__main__":
    main()
