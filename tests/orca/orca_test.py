#!/usr/bin/env python3
"""The game played by keyboard beside the Orca screen reader, and checked against what Orca
says: the real program and Debian's orca on a private X server with a window manager (Orca
follows the active window), a private session bus and accessibility bus. Speech is off
(`-d speech`); Orca still logs every utterance as "SPEECH OUTPUT: '...'" in its debug file,
and that is what is read. Keys go in through the X server, as a player's would.

usage: orca_test.py GAME QUESTION_BASE_TOOL GAME_DATA_DIR

Exits 77 (skipped) when orca or another program it needs is not installed.
"""

import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "..", "access"))
from access_test import make_bases  # noqa: E402  (the sums the access test asks too)

SKIPPED = 77
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
ORCA = "/usr/bin/orca"
# Orca's own Python: it needs the AT-SPI bindings of Debian's python3-pyatspi.
PYTHON = "/usr/bin/python3"


def skip(why):
    print("SKIPPED: " + why)
    sys.exit(SKIPPED)


class Failure(Exception):
    pass


class Speech:
    """What Orca has said, read from its debug log as it grows, one utterance at a time."""

    # An utterance may run over several lines of the log.
    LINE = re.compile(r"^\S+ - SPEECH OUTPUT: '(.*?)'(?: voice=\w+)? ?\{'", re.M | re.S)

    def __init__(self, log):
        self.log = log
        self.read = 0  # utterances taken from the log
        self.waiting = []  # taken from the log, not yet looked at
        self.heard = []  # every utterance, for the transcript

    def _fetch(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as f:
                said = [m.group(1) for m in self.LINE.finditer(f.read())]
        except FileNotFoundError:
            return
        fresh = said[self.read:]
        self.read = len(said)
        self.heard += fresh
        self.waiting += fresh

    def new(self):
        """Everything said and not yet looked at."""
        self._fetch()
        out, self.waiting = self.waiting, []
        return out

    def settle(self, quiet=0.7, seconds=5):
        """Everything said until Orca has been silent for `quiet` seconds (or `seconds` have
        passed): what a key made it say, however late it comes."""
        deadline = time.monotonic() + seconds
        out = self.new()
        last = time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - last < quiet:
            time.sleep(0.1)
            fresh = self.new()
            if fresh:
                out += fresh
                last = time.monotonic()
        return out

    def expect(self, pattern, seconds, what):
        """Waits until an utterance from now on matches; returns the match and what was said
        on the way. What comes after it stays to be looked at."""
        rx = re.compile(pattern)
        deadline = time.monotonic() + seconds
        said = []
        while True:
            self._fetch()
            while self.waiting:
                line = self.waiting.pop(0)
                said.append(line)
                m = rx.search(line)
                if m:
                    return m, said
            if time.monotonic() > deadline:
                raise Failure("%s: Orca did not say /%s/ within %d s; it said %r"
                              % (what, pattern, seconds, said))
            time.sleep(0.1)


class Session:
    def __init__(self, work):
        self.work = work
        self.processes = []
        run = os.path.join(work, "run")
        os.mkdir(run, 0o700)
        self.env = dict(os.environ, XDG_RUNTIME_DIR=run, HOME=work, LANG="C.UTF-8",
                        PULSE_SERVER="unix:" + os.path.join(work, "no-sound"))
        for name in ("QT_QPA_PLATFORM", "AT_SPI_BUS_ADDRESS", "PYTHONPATH", "PYTHONHOME"):
            self.env.pop(name, None)

    def start(self, args, log=None, **kwargs):
        out = open(os.path.join(self.work, log), "wb") if log else subprocess.DEVNULL
        p = subprocess.Popen(args, env=self.env, stdout=out, stderr=subprocess.STDOUT, **kwargs)
        self.processes.append(p)
        return p

    def display(self):
        read, write = os.pipe()
        x = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                              "-nolisten", "tcp"], pass_fds=[write], stderr=subprocess.DEVNULL)
        self.processes.append(x)
        os.close(write)
        number = b""
        while not number.endswith(b"\n"):  # written once the server listens
            chunk = os.read(read, 16)
            if not chunk:
                break
            number += chunk
        os.close(read)
        if not number.strip():
            raise Failure("Xvfb gives no display")
        self.env["DISPLAY"] = ":" + number.decode().strip()

    def wait_for_window_manager(self, seconds=20):
        """Until the window manager keeps the active window: before that a new window would
        not be activated, and Orca would not follow it."""
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            said = subprocess.run(["xdotool", "getactivewindow"], env=self.env,
                                  capture_output=True, text=True)
            if "claims not to support" not in said.stderr:
                return
            time.sleep(0.2)
        raise Failure("the window manager did not start within %d s" % seconds)

    def key(self, *keys):
        for k in keys:
            subprocess.run(["xdotool", "key", "--clearmodifiers", k], env=self.env, check=True)
            time.sleep(0.25)

    def type(self, text):
        subprocess.run(["xdotool", "type", "--delay", "120", text], env=self.env, check=True)

    def stop(self):
        for p in reversed(self.processes):
            if p.poll() is None:
                p.terminate()
                try:
                    p.wait(5)
                except subprocess.TimeoutExpired:
                    p.kill()
                    p.wait()


def tab_to(session, speech, pattern, what, tabs=12):
    """Tab until the focus reaches a control Orca reads as matching `pattern`."""
    rx = re.compile(pattern)
    # A window read as it opens may still be saying where its focus is: that is where a Tab
    # starts from, and it may be the control wanted.
    said = speech.settle()
    for line in said:
        m = rx.search(line)
        if m:
            return m
    for _ in range(tabs):
        session.key("Tab")
        for line in speech.settle():
            said.append(line)
            m = rx.search(line)
            if m:
                return m
    raise Failure("%s: Tab never reached /%s/; Orca said %r" % (what, pattern, said))


def play(session, speech, log):
    # The splash, and the main window after it: the start prompt and the keys.
    speech.expect(r"^ВИКТОРИНУС dialog", 30, "the splash")
    session.key("space")
    speech.expect(r"^Клавиши: F2 — новая игра; A, B, C, D — ответы; 1, 2, 3 — подсказки; "
                  r"Ctrl\+M — забрать деньги", 15, "the main window says its keys")
    speech.expect(r"^notification Нажмите F2 .* Tab — к следующей кнопке", 5,
                  "the main window announces the start")
    log("main window: the start prompt and the keys were announced")

    # Tab reaches the controls of the main window.
    m = tab_to(session, speech, r"(Пятьдесят на пятьдесят|Выход|Забрать деньги) push button",
               "Tab in the main window", tabs=4)
    log("Tab: %r" % m.string)

    # F10 opens the menu.
    session.key("F10")
    m, _ = speech.expect(r"^Игра\b", 5, "F10 opens the menu")
    session.key("Down")
    m2, _ = speech.expect(r"^Новая\b", 5, "Down in the menu")
    log("F10: %r, Down: %r" % (m.string, m2.string))
    session.key("Escape")
    session.key("Escape")
    time.sleep(1)
    speech.new()
    # So does Alt pressed and let go alone.
    session.key("alt")
    m, _ = speech.expect(r"^Игра\b", 5, "Alt opens the menu")
    log("Alt: %r" % m.string)
    session.key("Escape")
    session.key("Escape")
    time.sleep(1)
    speech.new()
    # A menu's own key, in the Russian layout: Alt+И is «Игра».
    session.key("alt+Cyrillic_i")
    m, _ = speech.expect(r"^Новая\b", 5, "Alt+И opens «Игра»")
    session.key("Down")
    m2, _ = speech.expect(r"^Информация\b", 5, "Down in «Игра»")
    log("Alt+И: %r, Down: %r" % (m.string, m2.string))
    session.key("Escape")
    session.key("Escape")
    time.sleep(1)
    speech.new()

    # F2: the qualifying round. Its window reads the task first.
    session.key("F2")
    m, _ = speech.expect(r"^Отборочный тур dialog .*Отборочный тур\. Расположите числа по "
                         r"возрастанию A: 30\. B: 10\. C: 40\. D: 20\.", 15,
                         "the qualifying window reads its task")
    log("qualifying: %r" % m.string)
    time.sleep(4.5)  # the items appear one a second
    speech.new()
    for place, (letter, value) in enumerate([("B", 10), ("D", 20), ("A", 30), ("C", 40)], 1):
        tab_to(session, speech, r"^%s: %d" % (letter, value), "the item %s" % letter)
        session.key("space")
        speech.expect(r"notification %s: %d, место %d\." % (letter, value, place), 5,
                      "marking %s says its place" % letter)
    log("qualifying: the four places were announced")
    tab_to(session, speech, r"^Хорошо push button", "«Хорошо»")
    session.key("space")

    # Level 1: the round's outcome, the level and the question with its variants.
    m, _ = speech.expect(r"notification Отборочный тур пройден\. .*Вопрос 1 на 100 рублей\. "
                         r"Сколько будет (\d+) \+ (\d+)\? A: (\d+)\. B: (\d+)\. C: (\d+)\. "
                         r"D: (\d+)\.", 15, "the first question is announced")
    log("level 1: %r" % m.string)
    total = int(m.group(1)) + int(m.group(2))
    variants = [int(m.group(i)) for i in range(3, 7)]
    right = "ABCD"[variants.index(total)]
    time.sleep(4.5)  # the answers appear
    speech.new()
    m = tab_to(session, speech, r"^[ABCD]: \d+ push button", "Tab to an answer")
    log("Tab to an answer: %r" % m.string)

    # Fifty-fifty: the two variants left, the right one among them.
    session.key("1")
    m, _ = speech.expect(r"notification Пятьдесят на пятьдесят: остались ([ABCD]): (\d+) и "
                         r"([ABCD]): (\d+)\.", 5, "fifty-fifty says what is left")
    log("fifty-fifty: %r" % m.string)
    if right not in (m.group(1), m.group(3)):
        raise Failure("fifty-fifty left %s and %s, not the right %s"
                      % (m.group(1), m.group(3), right))

    # A right answer: the verdict, then the money, the next level and its question.
    session.key(right.lower())
    m, _ = speech.expect(r"notification Верно! Правильный ответ — %s: %d\." % (right, total), 10,
                         "the right answer is confirmed")
    log("right answer: %r" % m.string)
    m, _ = speech.expect(r"У вас 100 рублей\. Вопрос 2 на 200 рублей\. Сколько будет (\d+) \+ "
                         r"(\d+)\? A: (\d+)\. B: (\d+)\. C: (\d+)\. D: (\d+)\.", 15,
                         "the second question is announced")
    log("level 2: %r" % m.string)
    total = int(m.group(1)) + int(m.group(2))
    variants = [int(m.group(i)) for i in range(3, 7)]
    right = "ABCD"[variants.index(total)]
    wrong = "ABCD"[(variants.index(total) + 1) % 4]

    # The friend: the call window, then the answer.
    time.sleep(4.5)
    speech.new()
    session.key("2")
    speech.expect(r"^Звонок .* dialog", 10, "the call window")
    tab_to(session, speech, r"^Позвонить push button", "«Позвонить»", tabs=4)
    session.key("space")
    m, _ = speech.expect(r"^notification Звонок другу: \S.+", 15, "the friend's answer is read")
    log("friend: %r" % m.string)

    # The audience: a share for every letter.
    session.key("3")
    m, _ = speech.expect(r"notification Мнение зала: A \d+,\d %, B \d+,\d %, C \d+,\d %, "
                         r"D \d+,\d %\.", 15, "the audience's shares are read")
    log("audience: %r" % m.string)

    # The clock is heard as the time left, and not every second.
    m, said = speech.expect(r"notification Осталось 30 секунд\.", 40, "the clock at 30 s left")
    ticks = [s for s in said if re.search(r"percent|Прошл|Осталось \d+ секунд", s)]
    if len(ticks) > 1:
        raise Failure("the clock was heard more than once on the way: %r" % ticks)
    log("clock: %r" % m.string)

    # A wrong answer: the right one is named, and the game's end opens the name entry.
    session.key(wrong.lower())
    m, _ = speech.expect(r"notification Неверно\. Правильный ответ — %s: %d\." % (right, total),
                         10, "the wrong answer is told")
    log("wrong answer: %r" % m.string)
    m, _ = speech.expect(r"Ввод имени dialog Игра окончена\. Ваш выигрыш — 0 рублей\.", 15,
                         "the end of the game")
    log("game over: %r" % m.string)

    # The name, and the leaderboard that reads the new row.
    time.sleep(1)
    session.type("Orca")
    session.key("Return")
    m, said = speech.expect(r"Таблица лидеров dialog Ваш результат в таблице лидеров: (\d+) "
                            r"место, Orca, 0", 15, "the leaderboard reads the new row")
    log("leaderboard: %r" % m.string[:200])
    place = int(m.group(1))
    # The keyboard starts on the new row, read cell by cell, and walks the table a row at a
    # time.
    speech.expect(r"^table with 50 rows 4 columns", 5, "the list is a table")
    row = [speech.expect(r".", 5, "the new row")[0].string for _ in range(4)]
    if row[:3] != ["%d." % place, "Orca.", "0."]:
        raise Failure("the new row reads %r" % row)
    log("the focused row: %r" % row)
    session.key("Up")
    m, more = speech.expect(r"^%d\.$" % (place - 1), 5, "Up reads the row above")
    said += more
    above = [m.string] + [speech.expect(r".", 5, "the row above")[0].string for _ in range(3)]
    log("Up: %r" % above)
    for line in said:
        if len(line) > 1500:
            raise Failure("the leaderboard is read as one dump of %d characters" % len(line))
    session.key("Escape")
    speech.expect(r"ВИКТОРИНУС frame", 10, "back in the main window")


def wait_for_orca(path, seconds=30):
    """Until Orca has set up its registry, and a moment more for its listeners."""
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        try:
            with open(path, errors="replace") as f:
                if "ORCA: ATSPI registry initialized" in f.read():
                    time.sleep(1)
                    return
        except FileNotFoundError:
            pass
        time.sleep(0.2)
    raise Failure("Orca did not start within %d s" % seconds)


def main():
    if len(sys.argv) != 4:
        print(__doc__)
        return 2
    game, tool, data = (os.path.abspath(a) for a in sys.argv[1:])
    if os.environ.get("ORCA_TEST_PRIVATE_BUS") != "1":
        runner = shutil.which("dbus-run-session")
        if not runner:
            skip("dbus-run-session is missing (dbus-daemon)")
        env = dict(os.environ, ORCA_TEST_PRIVATE_BUS="1")
        env.pop("AT_SPI_BUS_ADDRESS", None)
        os.execve(runner, [runner, "--", sys.executable] + sys.argv, env)
    for program, package in [(ORCA, "orca"), (LAUNCHER, "at-spi2-core"), ("Xvfb", "xvfb"),
                             ("openbox", "openbox"), ("xdotool", "xdotool"),
                             ("setxkbmap", "x11-xkb-utils")]:
        if not shutil.which(program):
            skip("%s is missing (%s)" % (program, package))
    if subprocess.run([PYTHON, "-c", "import pyatspi"], capture_output=True).returncode != 0:
        skip("python3-pyatspi is missing for %s" % PYTHON)

    started = time.monotonic()
    log = lambda s: print("[%5.1f s] %s" % (time.monotonic() - started, s), flush=True)
    work = tempfile.mkdtemp(prefix="viktorinus-orca-")
    session = Session(work)
    speech = Speech(os.path.join(work, "orca-debug.out"))
    try:
        session.display()
        session.start([LAUNCHER, "--launch-immediately"])
        session.start(["openbox"], log="openbox.log")
        session.wait_for_window_manager()
        # A Russian player's keyboard: the Latin and the Russian layouts. (Without the Russian
        # one, xdotool lends a key the Cyrillic letter for a moment, and a menu it opens closes
        # again as the key is given back.)
        subprocess.run(["setxkbmap", "-layout", "us,ru"], env=session.env, check=True)
        prefs = os.path.join(work, "orca-prefs")
        os.mkdir(prefs)
        session.start([PYTHON, os.path.join(HERE, "orca_unbuffered.py"), "-d", "speech", "-u",
                       prefs, "--debug-file=" + speech.log], log="orca.log")
        wait_for_orca(speech.log)
        log("orca runs")

        folder = os.path.join(work, "game")
        os.mkdir(folder)
        for name in os.listdir(data):
            if not name.lower().startswith("base"):
                shutil.copy(os.path.join(data, name), folder)
        make_bases(tool, folder)
        session.env["QT_LINUX_ACCESSIBILITY_ALWAYS_ON"] = "1"
        session.start([game], log="game.log", cwd=folder)
        play(session, speech, log)
        print("PASSED")
        return 0
    except Failure as f:
        print("FAILED: %s" % f)
        return 1
    finally:
        speech.new()
        print("Orca said, in order:")
        for line in speech.heard:
            print("  " + (line if len(line) < 400 else line[:400] + " (...)"))
        session.stop()
        if os.environ.get("ORCA_TEST_KEEP"):
            print("kept: " + work)
        else:
            shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
