"""What the companion's model checks share: korvane-calc run under a chosen
locale, and the failures gathered so that one run reports every mismatch."""

import os
import subprocess

FAILURES = []


def fail(message):
    FAILURES.append(message)
    print("FAIL:", message)


def run(calc, args, lang="C"):
    """korvane-calc with LANG alone setting the locale: (status, stdout, stderr)."""
    env = {k: v for k, v in os.environ.items() if k not in ("LANG", "LC_ALL", "LC_NUMERIC")}
    env["LANG"] = lang
    done = subprocess.run([calc, *args], capture_output=True, env=env, check=False)
    return done.returncode, done.stdout.decode(), done.stderr.decode()
