#!/usr/bin/env python3
"""Runs a command where Qt's accessibility is switched on, as it is beside a
screen reader: on a virtual X screen, with the session and accessibility
buses up. Qt reports accessibility events only there, never offscreen.

    with_accessibility.py COMMAND [ARG...]

Exit status: the command's, or 2 when the session could not start.
"""

import shutil
import signal
import subprocess
import sys
import tempfile

from a11y_session import Session


def main():
    if len(sys.argv) < 2:
        print(__doc__)
        return 2
    # Stopped from outside (a test timeout), the session still goes down whole.
    signal.signal(signal.SIGTERM, lambda *_: sys.exit(2))
    work = tempfile.mkdtemp(prefix="rk-a11y-")
    session = Session(work)
    try:
        session.start_display()
        session.start_buses()
        env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        return subprocess.run(sys.argv[1:], env=env).returncode
    except (RuntimeError, subprocess.SubprocessError, OSError) as e:
        print(f"with_accessibility: the session did not start: {e} (logs in {work})")
        return 2
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    sys.exit(main())
