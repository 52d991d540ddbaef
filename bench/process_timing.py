"""Whole processes timed from outside, for the benchmark scripts that race
korvane-calc against a peer program."""

import os
import time


def run(argv, env, stdin=os.devnull, stdout=os.devnull):
    """One whole process, spawn to exit: (wall seconds, exit status, CPU
    seconds of the process and its children). Standard error is discarded."""
    actions = [(os.POSIX_SPAWN_OPEN, 0, stdin, os.O_RDONLY, 0),
               (os.POSIX_SPAWN_OPEN, 1, stdout, os.O_WRONLY | os.O_CREAT | os.O_TRUNC, 0o644),
               (os.POSIX_SPAWN_OPEN, 2, os.devnull, os.O_WRONLY, 0)]
    start = time.perf_counter()
    pid = os.posix_spawn(argv[0], argv, env, file_actions=actions)
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    return wall, os.waitstatus_to_exitcode(status), usage.ru_utime + usage.ru_stime
