#!/usr/bin/env python3
"""A whole game with keys alone, heard through the Orca screen reader.

Starts a virtual X screen, a session bus with the accessibility bus, Orca
with its speech going to a null sound device, and the program on a roster of
two mechs. Then it plays the game with real X key presses (xdotool), step by
step, and compares what Orca spoke during each step, read from its debug log,
with what the player must hear.

    orca_game.py PROGRAM [--keep DIR]

PROGRAM is the built stompfield-rivetkeeper. Exit status 0 when everything
was heard, 1 when something was missing, 2 when the session could not start.
"""

import os
import pty
import re
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
import tty

from a11y_session import Session

# The worked example (two ammunition bins) and a second mech, in code page
# 932 as the rosters come.
ROSTER = (
    "\"QX-4R,ボルテン,20,6,9,6,10,3,6,5,5,3,3,4,4,6,8,2,6,2,6,2,4,4,6,6,"
    "2,1,7,13,1,3,17,0.5,5,25,2,3,31,1,8,30,1,9,30,1,9,29,1,1,33,1,7\"\r\n"
    "\"HM-1,ハンマー,65,4,6,0,10,3,21,15,15,10,10,15,15,"
    "9,30,10,20,8,20,8,20,20,25,25,4,1,4,21,2,3,30,1,2\"\r\n"
).encode("cp932")

TITLE = "Stompfield Rivetkeeper Ver.1.04"

# What the player does, what must be heard meanwhile, in this order, and,
# where a fourth item stands, what must not be heard. Each is a regular
# expression searched in what Orca spoke during the step. Keys given as
# (key, most) are pressed until everything is heard, at most that often.
STEPS = [
    ("the window takes the keyboard", [], [
        TITLE + r".*frame|frame.*" + TITLE,
        r"メック型式.*combo box.*QX-4R",
    ]),
    ("Down picks the second mech", ["Down"], [r"HM-1"]),
    ("Up picks the first mech again", ["Up"], [r"QX-4R"]),
    ("Shift+Tab to the button", ["shift+Tab"] * 10, [r"選択.*push button"]),
    ("Space selects the mech", ["space"], [r"notification 再選択"]),
    ("Shift+Tab to the second ammunition counter", ["shift+Tab"], [r"弾薬：LRM20/右胴 combo box.*\b12\b.*残弾あり"]),
    ("Shift+Tab to the first counter", ["shift+Tab"], [r"弾薬：MG/左胴 combo box.*\b100\b.*残弾あり"]),
    ("Home empties it", ["Home"], [r"\b0\b.*弾切れ"]),
    ("Shift+Tab to the locked tonnage", ["shift+Tab"], [r"メック重量.*\b20\b|\b20\b.*メック重量"]),
    ("Shift+Tab past 終了 to the left torso's rear track", ["shift+Tab"] * 2, [r"左胴（背）.*combo box.*\b2\b.*装甲"]),
    ("Shift+Tab to the right torso's rear track", ["shift+Tab"], [r"右胴（背）.*combo box.*\b2\b.*装甲"]),
    ("Home destroys it", ["Home"], [r"\b0\b.*破壊"]),
    ("Shift+Tab to the centre torso's rear track", ["shift+Tab"], [r"胴中央（背）.*combo box.*\b2\b.*装甲"]),
    ("Up lowers it to its last armour point", ["Up"], [r"\b1\b.*装甲"]),
    ("Up lowers it into the structure", ["Up"], [r"\b6\b.*内部構造"]),
    ("Shift+Tab to the centre torso's front track, moved along",
     ["shift+Tab"] * 7, [r"胴中央 combo box.*\b6\b.*内部構造"]),
    ("Shift+Tab to the head's track", ["shift+Tab"], [r"頭 combo box.*\b6\b.*装甲"]),
    ("Shift+Tab to the locked heat sinks", ["shift+Tab"], [r"放熱器数.*\b10\b|\b10\b.*放熱器数"]),
    ("Shift+Tab to the locked jumping MP", ["shift+Tab"], [r"ジャンプ時MP.*\b6\b|\b6\b.*ジャンプ時MP"]),
    ("Shift+Tab to the locked running MP", ["shift+Tab"], [r"走行時MP.*\b9\b|\b9\b.*走行時MP"]),
    ("Shift+Tab to the locked walking MP", ["shift+Tab"], [r"歩行時MP.*\b6\b|\b6\b.*歩行時MP"]),
    ("Shift+Tab past the weapons to the head's slots", ["shift+Tab"] * 2, [r"1：生命維持装置.*6 行中 1 行目"]),
    ("Down to the first sensor", ["Down"], [r"2：センサー.*6 行中 2 行目"]),
    ("Return marks a sensor hit", ["Return"], [r"notification 2：致命的命中 エンジン正常 ジャイロ正常 射撃修正＋2"]),
    ("Shift+Tab to the centre torso's slots", ["shift+Tab"], [r"1-1：エンジン.*12 行中 1 行目"]),
    # Keypad Enter is Orca's own "where am I" key, so Orca keeps it.
    ("Return marks an engine hit", ["Return"], [r"notification 1-1：致命的命中 熱＋5点 ジャイロ正常 射撃修正＋2"]),
    ("Down to the first gyro", ["Down"] * 3, [r"1-4：ジャイロ.*12 行中 4 行目"]),
    ("Return marks a gyro hit", ["Return"], [r"notification 1-4：致命的命中 熱＋5点 操縦ロール＋3 射撃修正＋2"]),
    # Orca's flat review reads the window line by line; the hit boxes can be
    # reached no other way, being disabled. Orca+keypad 9 goes to the last
    # line, keypad 7 up a line at a time.
    ("flat review at the bottom: the sensor boxes", ["Insert+KP_Page_Up"],
     [r"checked センサー損傷 1 not checked センサー損傷 2"]),
    ("flat review up to the gyro and engine boxes", ("KP_Home", 12),
     [r"checked ジャイロ損傷 1 not checked ジャイロ損傷 2",
      r"checked エンジン損傷 1 not checked エンジン損傷 2 not checked エンジン損傷 3"]),
    ("Space on a line marks nothing", ["space"], [], [r"致命的命中"]),
    ("Shift+Tab back to the button", ["shift+Tab"] * 7, [r"再選択.*push button"]),
    ("Space reselects", ["space"], [r"notification 選択 エンジン正常 ジャイロ正常 センサー正常"]),
    ("Shift+Tab to 終了", ["shift+Tab"] * 2, [r"終了.*push button"]),
    ("Space ends the program", ["space"], []),
]

# Once it has the keyboard, the window must be found as the active one all
# along.
FORBIDDEN = [r"Unable to find active window"]

# Orca refuses to start beside another Orca of the same user, and would kill
# it if told to replace it. In a process namespace of its own it sees no
# other: the player's own screen reader and a check running beside this one
# are left alone. The namespace goes, Orca and its speech with it, when the
# check stops it.
ORCA_ALONE = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"] + (
    [] if os.geteuid() == 0 else ["--map-current-user"])

QUIET_SECONDS = 0.8   # Orca has done with a key once its log is quiet this long
STEP_TIMEOUT = 30.0


class OrcaLog:
    """Orca's debug log, read as it is written: on a terminal Orca writes it a
    line at a time, where into a file it would only write whole blocks."""

    def __init__(self, copy_path):
        self.master, slave = pty.openpty()
        tty.setraw(slave)
        self.path = os.ttyname(slave)
        self._slave = slave
        self.lines = []
        self.last_growth = time.monotonic()
        self._lock = threading.Lock()
        self._copy = open(copy_path, "w", encoding="utf-8")
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        pending = b""
        while True:
            try:
                chunk = os.read(self.master, 65536)
            except OSError:
                return
            if not chunk:
                return
            pending += chunk
            *whole, pending = pending.split(b"\n")
            with self._lock:
                for raw in whole:
                    line = raw.decode("utf-8", "replace").rstrip("\r")
                    self.lines.append(line)
                    self._copy.write(line + "\n")
                self._copy.flush()
                self.last_growth = time.monotonic()

    def count(self):
        with self._lock:
            return len(self.lines)

    def since(self, start):
        with self._lock:
            return list(self.lines[start:])

    def wait_quiet(self, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                quiet = time.monotonic() - self.last_growth
            if quiet >= QUIET_SECONDS:
                return True
            time.sleep(0.1)
        return False

    def wait_for(self, pattern, timeout):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(re.search(pattern, line) for line in self.since(0)):
                return True
            time.sleep(0.1)
        return False


SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?\[?\{")


def spoken(lines):
    return [m.group(1).strip() for m in map(SPOKEN.search, lines) if m]


def heard_in_order(utterances, required):
    """The required items not heard in order. Orca speaks one control in
    several pieces (name and role, value, description), so the pieces of a
    step are searched as one text."""
    text = " ".join(u.rstrip(".") for u in utterances)
    missing, at = [], 0
    for pattern in required:
        found = re.compile(pattern).search(text, at)
        if found is None:
            missing.append(pattern)
        else:
            at = found.start()
    return missing


def play(program, work):
    session = Session(work)
    log = OrcaLog(os.path.join(work, "orca-debug.log"))
    report = []
    try:
        session.start_display()
        session.start_buses()
        orca = session.start(ORCA_ALONE + ["orca", "--debug-file=" + log.path])
        if not log.wait_for(r"SPEECH OUTPUT: 'Screen reader on", 60):
            raise RuntimeError("Orca did not start")
        folder = os.path.join(work, "program")
        os.makedirs(folder, exist_ok=True)
        shutil.copy2(program, os.path.join(folder, "stompfield-rivetkeeper"))
        with open(os.path.join(folder, "KOVA.txt"), "wb") as f:
            f.write(ROSTER)
        # A sanitizer build is checked for its own leaks, not the D-Bus library's.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system-leaks.supp")
        lsan = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
        app = session.start([os.path.join(folder, "stompfield-rivetkeeper")], extra_env={"LSAN_OPTIONS": lsan})
        found = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^" + re.escape(TITLE) + "$")
        window = found.stdout.split()[0] if found.stdout.split() else None
        if not window:
            raise RuntimeError("the window did not open")
        log.wait_quiet()

        failed = False
        focused_at = log.count()
        for title, keys, required, *never in STEPS:
            start = log.count()
            if not keys:
                # No window manager: the window gets the keyboard itself.
                session.xdotool("windowfocus", "--sync", window)
            if isinstance(keys, tuple):
                key, most = keys
                keys = []
                while len(keys) < most and heard_in_order(spoken(log.since(start)), required):
                    keys.append(key)
                    session.xdotool("key", "--clearmodifiers", key)
                    log.wait_quiet()
            else:
                for key in keys:
                    session.xdotool("key", "--clearmodifiers", key)
                    log.wait_quiet()
            # Until everything is heard, or the time is up; then until Orca
            # is done with the step.
            deadline = time.monotonic() + STEP_TIMEOUT
            while heard_in_order(spoken(log.since(start)), required) and time.monotonic() < deadline:
                time.sleep(0.1)
            log.wait_quiet()
            heard = spoken(log.since(start))
            missing = heard_in_order(heard, required)
            missing += ["(not) " + p for p in sum(never, []) if not heard_in_order(heard, [p])]
            failed = failed or bool(missing)
            report.append((title, keys, heard, missing))

        try:
            status = app.wait(timeout=30)
        except subprocess.TimeoutExpired:
            status = None
        forbidden = [line for line in log.since(focused_at) if any(re.search(p, line) for p in FORBIDDEN)]
        orca.terminate()
        return report, status, forbidden, failed
    finally:
        session.stop()


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    program = os.path.abspath(sys.argv[1])
    keep = sys.argv[3] if len(sys.argv) > 3 and sys.argv[2] == "--keep" else None
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "orca", "xdotool", "speech-dispatcher"):
        if not shutil.which(tool):
            print(f"orca_game: {tool} is missing; scripts/setup-debian.sh installs it")
            return 2
    # Orca runs once per user, and replacing it would silence the screen
    # reader of whoever runs this check.
    if subprocess.run(ORCA_ALONE + ["true"], capture_output=True).returncode != 0:
        ORCA_ALONE.clear()
        if subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"], capture_output=True).returncode == 0:
            print("orca_game: another Orca runs for this user; the check needs Orca to itself")
            return 2
    # Stopped from outside (a test timeout), the session still goes down whole.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    work = keep or tempfile.mkdtemp(prefix="rk-orca-")
    os.makedirs(work, exist_ok=True)
    try:
        report, status, forbidden, failed = play(program, work)
    except (RuntimeError, subprocess.SubprocessError, OSError) as e:
        print(f"orca_game: the session did not start: {e} (logs in {work})")
        return 2
    for title, keys, heard, missing in report:
        mark = "MISSING" if missing else "ok"
        print(f"[{mark}] {title}: {' '.join(keys) or '(focus)'}")
        for utterance in heard:
            print(f"        heard: {utterance}")
        for pattern in missing:
            print(f"        {'HEARD' if pattern.startswith('(not) ') else 'NOT HEARD'}: {pattern}")
    for line in forbidden:
        print(f"[FORBIDDEN] {line}")
    if status != 0:
        print(f"[FAILED] the program ended with status {status} after 終了")
    ok = not failed and not forbidden and status == 0
    print("orca_game: " + ("everything was heard" if ok else f"something was not heard (logs in {work})"))
    if ok and not keep:
        shutil.rmtree(work, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
