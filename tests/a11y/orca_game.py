#!/usr/bin/env python3
"""A whole game with keys alone, heard through the Orca screen reader, in the
program's window or on the web page.

Starts a virtual X screen, a session bus with the accessibility bus, Orca
with its speech going to a null sound device, and the program (or the page,
served on the loopback, in a browser with a fresh profile) on a roster of two
mechs. Then it plays the keyboard game of keyboard-game.tsv with real X key
presses (xdotool), step by step, and compares what Orca spoke for each
step's last key, read from its debug log, with what the player must hear.

    orca_game.py PROGRAM [--keep DIR]
    orca_game.py --page BROWSER SITE [--keep DIR]

PROGRAM is the built stompfield-rivetkeeper; SITE is the built page
(build-web/site), played in BROWSER, firefox or chromium. Exit status 0 when
everything was heard, 1 when something was missing, 2 when the session could
not start.
"""

import collections
import functools
import http.server
import json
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

# The step table every runner of the keyboard game plays; its comments say
# what each column means.
TABLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "keyboard-game.tsv")


# One step as played: its keys, what Orca spoke, what of the step it lacked
# (or, marked "(not) ", spoke though it must not), the seconds from the last
# key to the step's speech, the events Orca received, whether the live region
# spoke.
Played = collections.namedtuple("Played", "title keys heard missing after events said")


class Step:
    def __init__(self, title, presses, until, required, never, said, unselected=False):
        self.title = title
        self.unselected = unselected  # what the step reaches is never heard as selected
        self.said = said          # whether the step's live region speaks
        # A button's new caption heard, the next key follows at once.
        self.hurries = said and bool(presses) and presses[-1] == "space"
        self.presses = presses    # the keys, one entry per press
        self.until = until        # pressed until heard, at most len(presses) times
        self.required = required  # heard in the last key's speech, in this order
        self.never = never        # not heard from the first key to the next step's speech


def orca_pieces(row, moved, changed, target):
    """What Orca must say for a step, in order: the window, as the target
    names it; what the live region said, alone, as a notification; on
    reaching a control its name, role and value, in the target's order;
    where the value changed in place, the value alone; in a step that names
    no place, each hit box's state and name, as flat review reads them, and
    what where am I reads of the control the keyboard is on."""
    pieces = [target.window_piece(text) for kind, _, text in row["checks"] if kind == "window"]
    if row["said"]:
        pieces.append("notification " + row["said"])
    elif moved:
        pieces += target.reached_pieces(row["at"][:3], row["name"], row["value"])
    elif changed:
        pieces.append(row["value"])
    if not row["at"]:
        pieces += [text for kind, _, text in row["checks"] if kind == "box"]
        pieces += [word for kind, _, text in row["checks"] if kind == "where" for word in text.split()]
    return [piece for piece in pieces if piece]


def read_steps(target, path=TABLE):
    """The steps Orca plays on the target, with the target's keys."""
    with open(path, encoding="utf-8") as f:
        lines = [line.rstrip("\n") for line in f if line.strip() and not line.startswith("#")]
    columns = lines[0].split("\t")
    steps, place, value = [], None, None
    for line in lines[1:]:
        cells = line.split("\t")
        row = dict(zip(columns, cells + [""] * (len(columns) - len(cells))))
        if any(note.startswith(runner + ":") for note in row["not"].split("; ") for runner in target.runners):
            continue
        checks = []
        for item in filter(None, row["checks"].split("; ")):
            left, _, text = item.partition(" = ")
            kind, _, control = left.partition(" ")
            checks.append((kind, control, text))
        row["checks"] = checks
        presses, until = [], False
        for word in target.keys(row).split():
            key, _, times = word.partition("*")
            until = until or times.startswith("≤")
            presses += [key] * int(times.lstrip("≤") or 1)
        moved = changed = False
        if row["at"]:
            moved = place is None or row["at"] != place
            changed = not moved and row["value"] != value
            place, value = row["at"], row["value"]
        # Where nothing is said, Orca announces nothing either; a locked
        # field's text is read, never spoken as a selection, nor as one
        # undone on leaving it.
        never = [text for text in row["never"].split("; ") if text] + ([] if row["said"] else ["notification"])
        locked_field = row["at"].startswith("txt")
        if locked_field:
            never.append("unselected")
        steps.append(Step(row["step"], presses, until, orca_pieces(row, moved, changed, target), never,
                          bool(row["said"]), locked_field))
    return steps


class Program:
    """The program's window: the program runs from a folder of its own with
    the roster beside it, and ends with status 0 after 終了."""

    runners = ["orca", "desktop"]
    tools = ()
    focus_window = True

    def __init__(self, path):
        self.path = path
        self.title = "the program " + path
        self.process = None

    def keys(self, row):
        return row["orca keys"] or row["keys"]

    def window_piece(self, title):
        return title + " frame"

    # The game's text fields are all locked by then.
    def reached_pieces(self, kind, name, value):
        if kind == "cbo":
            return [name + " combo box", value]
        if kind == "cmd":
            return [name + " push button"]
        if kind == "txt":
            return [name + " read only text", value]
        return [name, value]

    def start(self, session, log, work):
        folder = os.path.join(work, "program")
        os.makedirs(folder, exist_ok=True)
        shutil.copy2(self.path, os.path.join(folder, "stompfield-rivetkeeper"))
        with open(os.path.join(folder, "KOVA.txt"), "wb") as f:
            f.write(ROSTER)
        # A sanitizer build is checked for its own leaks, not the D-Bus library's.
        suppressions = os.path.join(os.path.dirname(os.path.abspath(__file__)), "system-leaks.supp")
        lsan = ":".join(filter(None, [os.environ.get("LSAN_OPTIONS"), "suppressions=" + suppressions]))
        self.process = session.start([os.path.join(folder, "stompfield-rivetkeeper")],
                                     extra_env={"LSAN_OPTIONS": lsan})
        found = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^" + re.escape(TITLE) + "$")
        window = found.stdout.split()[0] if found.stdout.split() else None
        if not window:
            raise RuntimeError("the window did not open")
        log.wait_quiet()
        return window

    def finish(self, log, since):
        """After the last step: whether the window has gone, and what is
        wrong at the end, if anything."""
        try:
            status = self.process.wait(timeout=30)
        except subprocess.TimeoutExpired:
            return False, "the program still runs after 終了"
        return True, None if status == 0 else f"the program ended with status {status} after 終了"

    def stop(self):
        pass


class Site(http.server.SimpleHTTPRequestHandler):
    """The built page as a static host serves it, on the loopback, with the
    game's roster as its KOVA.txt."""

    extensions_map = {".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8",
                      ".css": "text/css; charset=utf-8", ".wasm": "application/wasm", ".txt": "text/plain",
                      ".png": "image/png", ".svg": "image/svg+xml",
                      ".webmanifest": "application/manifest+json", "": "application/octet-stream"}

    def do_GET(self):
        if self.path.split("?")[0] != "/KOVA.txt":
            return super().do_GET()
        self.send_response(200)
        self.send_header("Content-Type", "text/plain")
        self.send_header("Content-Length", str(len(ROSTER)))
        self.end_headers()
        self.wfile.write(ROSTER)

    def log_message(self, *args):
        pass


# A fresh profile that asks nothing at its first start and reaches nothing
# but the loopback: every other address goes to a proxy that is not there.
FIREFOX_PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.aboutwelcome.enabled": False,
    "browser.startup.page": 0,
    "browser.newtab.preload": False,
    "browser.newtabpage.enabled": False,
    "datareporting.policy.firstRunURL": "",
    "startup.homepage_welcome_url": "",
    "startup.homepage_welcome_url.additional": "",
    "browser.sessionstore.resume_from_crash": False,
    "browser.tabs.warnOnClose": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "app.normandy.enabled": False,
    "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "network.proxy.type": 1,
    "network.proxy.http": "127.0.0.1",
    "network.proxy.http_port": 9,
    "network.proxy.ssl": "127.0.0.1",
    "network.proxy.ssl_port": 9,
    "network.proxy.allow_hijacking_localhost": False,
    "accessibility.force_disabled": 0,
}

BROWSERS = {
    "firefox": lambda profile, url: (
        ["firefox-esr", "--no-remote", "--new-instance", "--profile", profile, "--kiosk", url]),
    "chromium": lambda profile, url: (
        ["chromium", "--user-data-dir=" + profile, "--no-first-run", "--no-default-browser-check",
         "--no-sandbox", "--disable-gpu", "--force-renderer-accessibility", "--disable-background-networking",
         "--disable-component-update", "--disable-sync", "--disable-features=Translate",
         "--proxy-server=127.0.0.1:9",
         "--kiosk", url]),
}


# Chromium's own, for a fresh profile: no offer to translate the page (a
# bubble of its own, in a window of its own, at the start).
CHROMIUM_PREFS = {"translate": {"enabled": False}}


def page_window(session, timeout):
    """The browser's window once it shows the page's title, or None. A
    search that meets a window going as the browser starts fails and finds
    nothing: it is made again until the time is up."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        try:
            found = session.xdotool("search", "--sync", "--onlyvisible", "--name", "^" + re.escape(TITLE))
        except subprocess.TimeoutExpired:
            continue
        if found.stdout.split():
            return found.stdout.split()[0]
        time.sleep(0.5)
    return None


LOAD_COMPLETE = re.compile(r"Dequeued document:load-complete \[document web \| " + re.escape(TITLE) + r"\]")

# Orca's reading of the whole page, begun, and done or cut short.
SAY_ALL_BEGINS = re.compile(r" - WEB: Doing SayAll$")
SAY_ALL_ENDS = re.compile(r" - (WEB: textLines complete\. Verifying SayAll status|DEFAULT: Not in SayAll)$")

LINE_PLACE = re.compile(r"^(.*) (\d+ 行中 \d+ 行目)$")


class Page:
    """The web page in a browser with a fresh profile, served on the
    loopback. 終了 ends the program but leaves the page, and the browser,
    where they are."""

    # What the page cannot do and what Orca cannot do, it cannot do either;
    # "orca page" names what Orca cannot do on the page alone.
    runners = ["orca", "page", "orca page"]
    # The browser has the keyboard from its start, with the page in it:
    # focusing its window again would have Orca announce the window anew
    # over the first key.
    focus_window = False

    def __init__(self, browser, site):
        self.browser = browser
        self.site = site
        self.title = f"the page {site} in {browser}"
        self.tools = (BROWSERS[browser]("", "")[0],)
        self.server = None
        self.process = None

    # Orca's keys where Orca needs them, the page's where the page does.
    def keys(self, row):
        return row["orca keys"] or row["page keys"] or row["keys"]

    def window_piece(self, title):
        return title

    def reached_pieces(self, kind, name, value):
        if kind == "cbo":
            return [name + " combo box", value]
        if kind == "cmd":
            return [name + " push button"]
        if kind == "txt":
            return [name, "entry", value]
        # A line's place is its description, which Orca says after the
        # line's state ("not selected" where the keyboard's line is not the
        # selected one).
        if kind == "lst" and value:
            line, place = LINE_PLACE.match(value).groups()
            return [name, line, place]
        return [name, value]

    def start(self, session, log, work):
        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(Site, directory=self.site))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        profile = os.path.join(work, "profile")
        os.makedirs(profile, exist_ok=True)
        if self.browser == "firefox":
            with open(os.path.join(profile, "user.js"), "w", encoding="utf-8") as f:
                for name, value in FIREFOX_PREFS.items():
                    f.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")
        else:
            os.makedirs(os.path.join(profile, "Default"), exist_ok=True)
            with open(os.path.join(profile, "Default", "Preferences"), "w", encoding="utf-8") as f:
                json.dump(CHROMIUM_PREFS, f)
        self.process = session.start(BROWSERS[self.browser](profile, url),
                                     extra_env={"GNOME_ACCESSIBILITY": "1", "MOZ_CRASHREPORTER_DISABLE": "1"})
        window = page_window(session, STEP_TIMEOUT * 2)
        if not window:
            raise RuntimeError("the page did not open")
        # The page is ready once Orca has taken the end of its load and met
        # its first control, the strip's tab of its sheet; then Orca is done once its log falls quiet.
        # Whether Orca says "Finished loading" depends on the order the
        # browser's events come in: where the first list's selection came
        # first, Orca is on that list in focus mode and keeps quiet.
        if not log.wait_for(LOAD_COMPLETE, STEP_TIMEOUT * 2):
            raise RuntimeError("Orca did not hear the page load")
        if not log.wait_for(r"\[page tab \| QX-4R ボルテン\]", STEP_TIMEOUT):
            raise RuntimeError("Orca did not find the page's first control")
        log.wait_quiet()
        # Orca reads a page it has loaded from the top, and a Tab pressed
        # while it reads goes on from where the reading got to. Its reading
        # may wait on the speech longer than the log's quiet.
        lines = log.since(0)
        reading = next((i for i in range(len(lines) - 1, -1, -1) if SAY_ALL_BEGINS.search(lines[i])), None)
        if reading is not None:
            if not log.wait_for(SAY_ALL_ENDS, STEP_TIMEOUT, since=reading):
                raise RuntimeError("Orca did not finish reading the page")
            log.wait_quiet()
        return window

    def finish(self, log, since):
        return self.process.poll() is not None, None

    def stop(self):
        if self.server:
            self.server.shutdown()
            self.server.server_close()


# Once it has the keyboard, the window must be found as the active one all
# along.
FORBIDDEN = [r"Unable to find active window"]

# Orca falling so far behind that it thinks of dropping events: what it
# drops, the player never hears. Neither the program nor the page must ever
# make it.
FLOODED = re.compile(r"EVENT MANAGER: (FLOOD\?|DELUGE)|Pruning event queue|Ignoring event type due to deluge")

# Orca announcing an object it moved to: before the player's first key it
# may only be the browser's or the program's window, or the page. Anything
# else means Orca went into the window on its own, and the player's first
# key then no longer enters the window, which goes unnamed.
WENT_TO = re.compile(r" - ORCA: Changing locusOfFocus from .* to (\[(?!frame \||document web \|).*\])\. Notify: True$")

# Each accessibility event Orca receives, before it decides what to do with it.
RECEIVED = re.compile(r" - EVENT MANAGER: [a-z]+:[a-z:-]* for ")
LOGGED_AT = re.compile(r"^(\d\d):(\d\d):(\d\d(?:\.\d+)?) - ")

# What a player must hear within half a second of the key, as a goal the
# figures are read against, never a test.
HEARD_WITHIN = 0.5

# What Orca logs once the program that had the keyboard has gone.
WINDOW_GONE = r"EVENT MANAGER: Clearing active window"

# Orca refuses to start beside another Orca of the same user, and would kill
# it if told to replace it. In a process namespace of its own it sees no
# other: the player's own screen reader and a check running beside this one
# are left alone. The namespace goes, Orca and its speech with it, when the
# check stops it.
ORCA_ALONE = ["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"] + (
    [] if os.geteuid() == 0 else ["--map-current-user"])

QUIET_SECONDS = 0.8   # the next key goes once Orca's log has been quiet this long
STEP_TIMEOUT = 30.0
WINDOW_GONE_TIMEOUT = 10.0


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

    def line(self, number):
        with self._lock:
            return self.lines[number] if 0 <= number < len(self.lines) else ""

    def wait_quiet(self, timeout=STEP_TIMEOUT):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            with self._lock:
                quiet = time.monotonic() - self.last_growth
            if quiet >= QUIET_SECONDS:
                return True
            time.sleep(0.1)
        return False

    def wait_for(self, pattern, timeout, since=0):
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            if any(re.search(pattern, line) for line in self.since(since)):
                return True
            time.sleep(0.1)
        return False


SPOKEN = re.compile(r" - SPEECH OUTPUT: '(.*?)' ?\[?\{")
# An utterance that holds a line break (a page's block ends with one in
# flat review) goes on over the log's next lines, up to its end.
SPOKEN_BEGINS = re.compile(r" - SPEECH OUTPUT: '(.*)$")
SPOKEN_ENDS = re.compile(r"^(.*?)' ?\[?\{")

# On a page Orca says what a live region says alone, between these lines of
# its log; the runner hears it as the desktop's notification.
LIVE_REGION = re.compile(r"^(vvvvv|\^\^\^\^\^) PRESENT LIVE REGION MESSAGE ")


def spoken(lines, first=0):
    """What Orca spoke in these log lines, each with its line's number."""
    heard, live, pending = [], False, None
    for i, line in enumerate(lines):
        if pending is not None:
            ends = SPOKEN_ENDS.match(line.strip())
            pending = (pending[0], pending[1] + " " + (ends.group(1) if ends else line.strip()))
            if ends:
                heard.append((pending[0], pending[1].strip()))
                pending = None
            continue
        mark = LIVE_REGION.match(line)
        if mark:
            live = mark.group(1) == "vvvvv"
            continue
        found = SPOKEN.search(line) or SPOKEN_BEGINS.search(line)
        if found:
            utterance = (first + i, ("notification " if live else "") + found.group(1).strip())
            if found.re is SPOKEN:
                heard.append(utterance)
            else:
                pending = utterance
    return heard


def as_text(utterances):
    """The utterances as one text, with the log line each character came
    from. Orca speaks one control in several pieces (name and role, value,
    description), so the pieces of one key are searched as one text."""
    text, origin = "", []
    for number, utterance in utterances:
        piece = utterance.rstrip(".")
        if text:
            text += " "
            origin.append(number)
        text += piece
        origin += [number] * len(piece)
    return text, origin


def seconds_after(pressed, line):
    """The seconds from the wall-clock time `pressed` to the time Orca's log
    gives the line, which has the time of day alone."""
    found = LOGGED_AT.match(line)
    if not found:
        return None
    logged = int(found.group(1)) * 3600 + int(found.group(2)) * 60 + float(found.group(3))
    local = time.localtime(pressed)
    at = local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec + pressed % 1
    after = logged - at
    if after < -43200:  # past midnight
        after += 86400
    # Heard before the key (the step's text was already spoken): no figure.
    return after if after >= 0 else None


def heard_in_order(utterances, required):
    """The required texts not heard in order, each searched as whole words
    from the end of the one before it, and the log line where the first one
    heard begins (None when none was)."""
    text, origin = as_text(utterances)
    missing, at, begins = [], 0, None
    for piece in required:
        # Whole words, and "checked …" never inside "not checked …".
        found = re.compile(r"(?<![^ ])(?<!not )" + re.escape(piece) + r"(?![^ ])").search(text, at)
        if found is None:
            missing.append(piece)
            continue
        if begins is None:
            begins = origin[found.start()]
        at = found.end()
    return missing, begins


# A selection spoken: "20 selected", but not a line's "not selected".
SELECTED = re.compile(r"(?<![^ ])(?<!not )selected(?![^ ])")


def heard_any(utterances, never):
    """The texts of `never` that were heard."""
    text, _ = as_text(utterances)
    return [piece for piece in never if piece in text]


def play_step(session, log, window, step, start=None, focus=False):
    """Plays one step: its keys, each once Orca is done with the one before.
    Returns the keys pressed, all Orca spoke meanwhile, what of the step's
    required texts its last key's own speech lacks, the log line where the
    first of them was heard, the seconds from the last key to that line, and
    the accessibility events Orca received from the last key on. In the
    first step what must be heard is searched from the log line `start` on,
    where the target began, and with `focus` the window is given the keyboard
    before the step's keys."""
    keys, heard, last, pressed = [], [], None, None
    # No window manager: at the start the window gets the keyboard itself.
    presses = ([None] if focus else []) + step.presses
    for i, key in enumerate(presses):
        if last is not None:
            heard += spoken(log.since(last), last)
        last = log.count()
        if key is None:
            session.xdotool("windowfocus", "--sync", window)
        else:
            keys.append(key)
            pressed = time.time()
            session.xdotool("key", "--clearmodifiers", key)
        if i + 1 < len(presses):
            log.wait_quiet()
            if step.until and not heard_in_order(spoken(log.since(last), last), step.required)[0]:
                break
    if last is None:
        return keys, heard, list(step.required), None, None, 0
    # The last key's own speech: until everything is heard or the time is
    # up, then until Orca is done with it; but a player who has heard a
    # button's new caption goes on at once, while Orca may still be busy
    # with the sheet the button built.
    searched = last if start is None else start
    deadline = time.monotonic() + STEP_TIMEOUT
    while heard_in_order(spoken(log.since(searched), searched), step.required)[0] and time.monotonic() < deadline:
        time.sleep(0.02 if step.hurries else 0.1)
    if not step.hurries:
        log.wait_quiet()
    speech = spoken(log.since(last), last)
    missing, begins = heard_in_order(spoken(log.since(searched), searched), step.required)
    events = sum(1 for line in log.since(last) if RECEIVED.search(line))
    after = seconds_after(pressed, log.line(begins)) if pressed and begins is not None and not missing else None
    return keys, heard + speech, missing, begins, after, events


class NotStarted(RuntimeError):
    """The session, Orca or the target did not come up: no key was pressed."""


def play(target, work):
    session = Session(work)
    log = OrcaLog(os.path.join(work, "orca-debug.log"))
    report = []
    try:
        try:
            session.start_display()
            session.start_buses()
            orca = session.start(ORCA_ALONE + ["orca", "--debug-file=" + log.path])
            if not log.wait_for(r"SPEECH OUTPUT: 'Screen reader on", 60):
                raise RuntimeError("Orca did not start")
            started_at = log.count()
            window = target.start(session, log, work)
        except (RuntimeError, subprocess.SubprocessError, OSError) as e:
            raise NotStarted(str(e)) from e

        failed = False
        focused_at = log.count()
        went_alone = [f"before any key Orca went to {m.group(1)}"
                      for m in map(WENT_TO.search, log.since(started_at)) if m]
        # The steps whose "must not be heard" waits for later speech: (report
        # entry, log line of the step's first key, texts).
        waiting = []

        def settle(until):
            """Once Orca has spoken up to log line `until`, it has spoken all
            the waiting steps had it say."""
            nonlocal failed
            for entry, first, never in waiting:
                for text in heard_any(spoken(log.since(first)[:until - first], first), never):
                    entry.missing.append("(not) " + text)
                    failed = True
            waiting.clear()

        for number, step in enumerate(read_steps(target)):
            first = log.count()
            keys, heard, missing, begins, after, events = play_step(session, log, window, step,
                                                                    started_at if number == 0 else None,
                                                                    number == 0 and target.focus_window)
            if begins is not None:
                settle(begins)
            if step.unselected and SELECTED.search(as_text(heard)[0]):
                missing.append("(not) selected")
            entry = Played(step.title, keys, [utterance for _, utterance in heard], missing, after, events, step.said)
            report.append(entry)
            failed = failed or bool(missing)
            if step.never:
                waiting.append((entry, first, step.never))

        gone, problem = target.finish(log, focused_at)
        if waiting:
            # An end marker for the last steps: Orca lets go of the ended
            # program's window only once it has spoken all the program had it
            # say; a window still there has Orca echo a key it sends. A
            # program gone from the bus before Orca asked after its window
            # (seen on a loaded machine) leaves no such line: then Orca's log
            # falling quiet after the program's end is the end.
            if not gone:
                since, marker = log.count(), r"SPEECH OUTPUT: 'left shift"
                session.xdotool("key", "--clearmodifiers", "shift")
                timeout = STEP_TIMEOUT
            else:
                since, marker, timeout = waiting[-1][1], WINDOW_GONE, WINDOW_GONE_TIMEOUT
            if log.wait_for(marker, timeout, since=since):
                settle(next(since + i for i, line in enumerate(log.since(since)) if re.search(marker, line)))
            elif gone and log.wait_quiet():
                settle(log.count())
            else:
                report.append(Played("the end marker", [], [], [marker], None, 0, False))
                failed = True
        forbidden = went_alone + [line for line in log.since(focused_at)
                                  if FLOODED.search(line) or any(re.search(p, line) for p in FORBIDDEN)]
        orca.terminate()
        return report, problem, forbidden, failed
    finally:
        target.stop()
        session.stop()


MOVES = ("Up", "Down", "Home", "End")


def key_to_speech(report):
    """The figures of the game: from each kind of key a player waits on to
    the speech it brings, the slowest, against the goal; and the events one
    selection sent. Where am I is told apart by the key of the step before:
    a Tab, or a change where the keyboard is."""
    kinds = [
        ("選択 and 再選択", lambda keys, said, before: keys[-1] == "space" and said),
        ("a Tab", lambda keys, said, before: keys[-1].endswith("Tab")),
        ("a change of entry or line", lambda keys, said, before: keys[-1] in MOVES),
        ("a hit", lambda keys, said, before: keys[-1] in ("Return", "KP_Enter") and said),
        ("where am I as Tab left it",
         lambda keys, said, before: keys[-1] == "KP_Enter" and not said and before.endswith("Tab")),
        ("where am I after a change",
         lambda keys, said, before: keys[-1] == "KP_Enter" and not said and before in MOVES + ("Return",)),
    ]
    lines = []
    for name, kind in kinds:
        times = [step.after for before, step in zip([None] + report, report)
                 if step.keys and step.after is not None
                 and kind(step.keys, step.said, before.keys[-1] if before and before.keys else "")]
        if times:
            slowest = max(times)
            lines.append(f"key to speech, {name}: slowest {slowest:.2f} s of {len(times)}, median "
                         f"{sorted(times)[len(times) // 2]:.2f} s (goal {HEARD_WITHIN} s"
                         f"{'' if slowest <= HEARD_WITHIN else ', missed'})")
    selects = [step.events for step in report if step.keys and step.keys[-1] == "space" and step.said]
    if selects:
        lines.append("accessibility events Orca received for 選択 and 再選択: " + ", ".join(map(str, selects)))
    return lines


def main():
    args = sys.argv[1:]
    keep = None
    if len(args) >= 2 and args[-2] == "--keep":
        keep, args = args[-1], args[:-2]
    if len(args) == 3 and args[0] == "--page" and args[1] in BROWSERS:
        target = Page(args[1], os.path.abspath(args[2]))
    elif len(args) == 1 and not args[0].startswith("-"):
        target = Program(os.path.abspath(args[0]))
    else:
        print(__doc__)
        return 2
    for tool in ("Xvfb", "dbus-daemon", "dbus-send", "orca", "xdotool", "speech-dispatcher") + target.tools:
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
    work = top = keep or tempfile.mkdtemp(prefix="rk-orca-")
    os.makedirs(work, exist_ok=True)
    try:
        try:
            report, problem, forbidden, failed = play(target, work)
        except NotStarted as e:
            # A session that did not come up (Xvfb, the buses, Orca or the
            # target) before any key: one made anew is a start, not a second
            # try at the game.
            print(f"orca_game: the session did not start ({e}; logs in {work}); starting it once more")
            work = os.path.join(work, "again")
            os.makedirs(work, exist_ok=True)
            report, problem, forbidden, failed = play(target, work)
    except (RuntimeError, subprocess.SubprocessError, OSError) as e:
        print(f"orca_game: the session did not start: {e} (logs in {work})")
        return 2
    print(f"orca_game: {target.title}")
    for title, keys, heard, missing, after, events, _ in report:
        mark = "MISSING" if missing else "ok"
        figures = (f" (heard after {after:.2f} s; {events} events)" if after is not None
                   else f" ({events} events)" if keys else "")
        print(f"[{mark}] {title}: {' '.join(keys) or '(focus)'}{figures}")
        for utterance in heard:
            print(f"        heard: {utterance}")
        for pattern in missing:
            print(f"        {'HEARD' if pattern.startswith('(not) ') else 'NOT HEARD'}: {pattern}")
    for line in forbidden:
        print(f"[FORBIDDEN] {line}")
    if problem:
        print(f"[FAILED] {problem}")
    for line in key_to_speech(report):
        print("orca_game: " + line)
    ok = not failed and not forbidden and not problem
    print("orca_game: " + ("everything was heard" if ok else f"something was not heard (logs in {work})"))
    if ok and not keep:
        shutil.rmtree(top, ignore_errors=True)
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
