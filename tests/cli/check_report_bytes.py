#!/usr/bin/env python3
"""korvane-calc's --report and --report --json, byte for byte as scripts read
them, for a table of option sets under the C and Russian locales.

Each file of report_bytes/ is one run: its first line the LANG and the
arguments (a JSON list), the rest the standard output expected. The text
report stays English whatever the locale; only the numbers take its
separators.

usage: check_report_bytes.py KORVANE_CALC
"""

import difflib
import json
import os
import subprocess
import sys

CALC = sys.argv[1]
HERE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "report_bytes")

failures = 0
names = sorted(os.listdir(HERE))
for name in names:
    with open(os.path.join(HERE, name), "rb") as fh:
        head, expected = fh.read().split(b"\n", 1)
    lang, args = head.decode().split(" ", 1)
    args = json.loads(args)
    env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LC_ALL", "LC_NUMERIC")}
    env["LANG"] = lang
    done = subprocess.run([CALC, *args], capture_output=True, env=env, check=False)
    if done.returncode != 0 or done.stdout != expected:
        failures += 1
        print(f"{name}: LANG={lang} korvane-calc {' '.join(args)} (status {done.returncode})")
        sys.stdout.writelines(difflib.unified_diff(
            expected.decode().splitlines(True), done.stdout.decode(errors="replace").splitlines(True),
            "expected", "printed", n=1))
        sys.stdout.write(done.stderr.decode(errors="replace"))

print(f"{len(names) - failures} passed, {failures} failed")
sys.exit(1 if failures else 0)
