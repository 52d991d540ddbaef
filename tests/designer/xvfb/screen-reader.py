#!/usr/bin/python3
"""screen-reader.py DESIGNER: the designer as a screen reader meets it.

Run on a display with a session bus (with-x-server.sh under
dbus-run-session). Starts the designer with Qt's accessibility on, finds it
through AT-SPI (the accessibility bus every Linux screen reader reads), then
finds each field by its accessible name, types into R through the text
interface, reads the figures back from the Summary table, and reads a bad
value's reason as the field's description. Exits 0 when all holds.
"""

import os
import subprocess
import sys
import tempfile
import time

import pyatspi

# The inputs a user names to a screen reader, by their accessible names.
FIELDS = [
    "R, load resistance in ohms",
    "F, cut-off frequency in hertz",
    "DCR, resistance of each inductor in ohms",
    "fsw, switching frequency in hertz",
    "Supply PVCC in volts",
    "Zobel network resistance in ohms",
]


def fail(message):
    print(f"screen-reader.py: {message}", file=sys.stderr)
    sys.exit(1)


def find(node, wanted, depth=0):
    """The first accessible under `node` (depth first) for which `wanted` holds."""
    if node is None or depth > 40:
        return None
    if wanted(node):
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), wanted, depth + 1)
        if found is not None:
            return found
    return None


def wait_for(what, probe, seconds=20):
    deadline = time.monotonic() + seconds
    while time.monotonic() < deadline:
        found = probe()
        if found:
            return found
        time.sleep(0.2)
    fail(f"{what} did not appear")


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        child = desktop.getChildAtIndex(i)
        if child is not None and child.name == "korvane-designer":
            return child
    return None


def table_rows(table):
    cells = table.queryTable()
    return [[cells.getAccessibleAt(r, c).name for c in range(cells.nColumns)]
            for r in range(cells.nRows)]


def main():
    designer = sys.argv[1]
    env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               XDG_CONFIG_HOME=tempfile.mkdtemp(prefix="korvane-a11y-"))
    process = subprocess.Popen([designer, "--btl", "--fsw", "400000", "4", "20000"], env=env)
    try:
        app = wait_for("the designer on the accessibility bus", application)

        def field(name):
            return find(app, lambda a: a.getRoleName() == "text" and a.name == name)

        for name in FIELDS:
            wait_for(f"the field '{name}'", lambda: field(name), 10)
        r = field(FIELDS[0])
        text = r.queryText()
        if text.getText(0, -1) != "4":
            fail(f"R reads '{text.getText(0, -1)}', not 4")

        # Typed through the field's text interface, as a screen reader's
        # user types; the table says the new figures.
        r.queryEditableText().setTextContents("8")
        summary = wait_for("the Summary table",
                           lambda: find(app, lambda a: a.getRoleName() == "table" and a.name == "Summary"))
        rows = wait_for("R = 8 in the Summary table",
                        lambda: (lambda rows: rows if ["Load resistance R (Ω)", "8"] in rows else None)(
                            table_rows(summary)), 10)
        if ["Cut-off frequency F (Hz)", "20,000"] not in rows:
            fail(f"the Summary table reads {rows}")
        # Tables are named by what they hold, in the whole report too.
        report = find(app, lambda a: a.getRoleName() == "table"
                      and a.name == "L and C of the single-ended filter")
        if report is None:
            fail("no table of the filter's L and C")

        # A bad value: its reason is the field's description.
        r.queryEditableText().setTextContents("0")
        reason = wait_for("the reason of a bad R", lambda: r.description, 10)
        if reason != "Must be above zero.":
            fail(f"a bad R is described as '{reason}'")
        print(f"found {len(FIELDS)} fields by name, typed R, read {rows[0]}, heard '{reason}'")
    finally:
        process.terminate()
        process.wait(10)


if __name__ == "__main__":
    main()
