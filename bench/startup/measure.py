#!/usr/bin/env python3
"""Start-up benchmark: korvane against a bare Qt Widgets program.

    bench/startup/measure.py [--runs N] [--build-dir DIR] [--names A B] [KORVANE [BARE]]

Starts its own Xvfb and runs the two programs alternately, each as a whole
process measured from outside:

- map time: from just before the process is spawned until the X server
  reports its top-level window mapped (MapNotify, watched on the root window
  through SubstructureNotify; there is no window manager, so the map is the
  program's own);
- peak RSS: ru_maxrss of the process as wait4 reports it after it ended.

After the map it lets the program settle (paint, idle) for a moment, then
closes the window with WM_DELETE_WINDOW as a window manager would, and the
program exits on its own. Nothing in the programs knows it is measured.

Prints the medians of both figures for each program and the two ratios
korvane / bare Qt. By default the executables come from the build directory
DIR (default: <repository>/build): DIR/src/app/korvane and
DIR/bench/startup/korvane_bare_qt. Give the same path twice to compare a
program with itself, or two other programs with --names for the table, as
for korvane-designer against Korvane's own window:

    bench/startup/measure.py --names designer korvane \
        build/src/designer/korvane-designer build/src/app/korvane

Both programs get the same fresh configuration folder (XDG_CONFIG_HOME), so
that what a program remembers comes from the runs before it in this one.

Python 3 standard library only; talks to the X server through libX11.
"""

import argparse
import ctypes
import os
import resource
import select
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

REPOSITORY = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))

# X11 constants.
SUBSTRUCTURE_NOTIFY_MASK = 1 << 19
MAP_NOTIFY = 19
CLIENT_MESSAGE = 33


class XMapEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("event", ctypes.c_ulong), ("window", ctypes.c_ulong),
                ("override_redirect", ctypes.c_int)]


class XClientMessageEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xmap", XMapEvent), ("xclient", XClientMessageEvent),
                ("pad", ctypes.c_long * 24)]


class XServer:
    """A private Xvfb and one connection to it that watches top-level maps."""

    def __init__(self):
        if not shutil.which("Xvfb"):
            sys.exit("measure.py: Xvfb is not installed (scripts/setup.sh installs it)")
        read_end, write_end = os.pipe()
        self.process = subprocess.Popen(
            ["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1280x1024x24", "-nolisten", "tcp"],
            pass_fds=[write_end], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write_end)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(read_end, 16)
            if not chunk:
                sys.exit("measure.py: Xvfb did not start")
            number += chunk
        os.close(read_end)
        self.name = ":" + number.decode().strip()

        self.x = ctypes.CDLL("libX11.so.6")
        x = self.x
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XSelectInput.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_long]
        x.XConnectionNumber.argtypes = [ctypes.c_void_p]
        x.XPending.argtypes = [ctypes.c_void_p]
        x.XNextEvent.argtypes = [ctypes.c_void_p, ctypes.POINTER(XEvent)]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(XEvent)]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        # A window may be gone by the time a message reaches it; Xlib's
        # default handler would end this script for that.
        self.error_handler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda d, e: 0)
        x.XSetErrorHandler(self.error_handler)

        self.display = x.XOpenDisplay(self.name.encode())
        if not self.display:
            sys.exit(f"measure.py: cannot open display {self.name}")
        x.XSelectInput(self.display, x.XDefaultRootWindow(self.display), SUBSTRUCTURE_NOTIFY_MASK)
        x.XSync(self.display, 0)
        self.fd = x.XConnectionNumber(self.display)
        self.wm_protocols = x.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        self.wm_delete_window = x.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)

    def maps(self):
        """Yields the top-level windows mapped since the last call, without waiting."""
        event = XEvent()
        while self.x.XPending(self.display):
            self.x.XNextEvent(self.display, ctypes.byref(event))
            if event.type == MAP_NOTIFY and not event.xmap.override_redirect:
                yield event.xmap.window

    def wait(self, timeout):
        """Waits until an event arrives or the timeout (seconds) passes."""
        select.select([self.fd], [], [], timeout)

    def close_window(self, window):
        event = XEvent()
        event.xclient.type = CLIENT_MESSAGE
        event.xclient.window = window
        event.xclient.message_type = self.wm_protocols
        event.xclient.format = 32
        event.xclient.data[0] = self.wm_delete_window
        event.xclient.data[1] = 0  # CurrentTime
        self.x.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.x.XFlush(self.display)

    def stop(self):
        self.x.XCloseDisplay(self.display)
        self.process.terminate()
        self.process.wait()


class RunFailed(Exception):
    pass


def run_once(server, program, env, log, settle, timeout):
    """One whole process: returns (map time in ms, peak RSS in KiB). The
    program's output goes to the file log."""
    list(server.maps())  # drop events of earlier runs
    output = [(os.POSIX_SPAWN_OPEN, 0, os.devnull, os.O_RDONLY, 0),
              (os.POSIX_SPAWN_OPEN, 1, log, os.O_WRONLY | os.O_CREAT | os.O_APPEND, 0o600),
              (os.POSIX_SPAWN_DUP2, 1, 2)]
    start = time.monotonic_ns()
    pid = os.posix_spawn(program, [program], env, file_actions=output)
    window = None
    try:
        while window is None:
            server.wait(0.05)
            now = time.monotonic_ns()
            for mapped in server.maps():
                window = mapped
                mapped_at = now
                break
            if window is None:
                done, status, _ = os.wait4(pid, os.WNOHANG)
                if done:
                    pid = None
                    raise RunFailed(f"{program} ended ({status:#x}) before mapping a window")
                if now - start > timeout * 1e9:
                    raise RunFailed(f"{program} mapped no window in {timeout} s")
        # Let it paint and go idle, then close it like a window manager.
        deadline = time.monotonic() + settle
        while time.monotonic() < deadline:
            server.wait(deadline - time.monotonic())
            list(server.maps())
        server.close_window(window)
        deadline = time.monotonic() + timeout
        while True:
            done, status, usage = os.wait4(pid, os.WNOHANG)
            if done:
                pid = None
                break
            if time.monotonic() > deadline:
                raise RunFailed(f"{program} did not exit after its window was closed")
            time.sleep(0.01)
        if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
            raise RunFailed(f"{program} exited with status {status:#x}")
        return (mapped_at - start) / 1e6, usage.ru_maxrss
    finally:
        if pid is not None:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("korvane", nargs="?", help="the korvane executable")
    parser.add_argument("bare", nargs="?", help="the bare Qt program")
    parser.add_argument("--build-dir", default=os.path.join(REPOSITORY, "build"),
                        help="where the default executables are (default: %(default)s)")
    parser.add_argument("--runs", type=int, default=11, help="runs of each program (default: %(default)s)")
    parser.add_argument("--settle", type=float, default=1.0,
                        help="seconds a program stays up after its map (default: %(default)s)")
    parser.add_argument("--timeout", type=float, default=20.0, help="seconds before a run counts as hung")
    parser.add_argument("--verbose", action="store_true", help="print every run")
    parser.add_argument("--names", nargs=2, metavar=("A", "B"), default=["korvane", "bare Qt"],
                        help="what to call the two programs (default: korvane, bare Qt)")
    args = parser.parse_args()
    if args.runs < 1:
        parser.error("--runs must be at least 1")

    korvane = os.path.abspath(args.korvane or os.path.join(args.build_dir, "src", "app", "korvane"))
    bare = os.path.abspath(args.bare or os.path.join(args.build_dir, "bench", "startup", "korvane_bare_qt"))
    for path in (korvane, bare):
        if not os.access(path, os.X_OK):
            parser.error(f"{path} is not an executable; build it or give its path")

    server = XServer()
    env = {k: v for k, v in os.environ.items() if k not in ("WAYLAND_DISPLAY", "QT_QPA_PLATFORM")}
    env.update(DISPLAY=server.name, QT_QPA_PLATFORM="xcb")
    # Both programs get the same runtime directory, fresh for this run, so
    # neither finds the other's leftovers nor the user's session.
    runtime = tempfile.mkdtemp(prefix="korvane-startup-")
    os.chmod(runtime, 0o700)
    env["XDG_RUNTIME_DIR"] = runtime
    env["XDG_CONFIG_HOME"] = os.path.join(runtime, "config")

    log = os.path.join(runtime, "output.log")
    first, second = args.names
    programs = [(first, korvane), (second, bare)]
    samples = {name: [] for name, _ in programs}
    try:
        # One unmeasured run each fills the page cache and fontconfig's cache.
        for name, path in programs:
            run_once(server, path, env, log, args.settle, args.timeout)
        for i in range(args.runs):
            # Alternate which goes first, so that neither always follows the other.
            for name, path in (programs if i % 2 == 0 else programs[::-1]):
                result = run_once(server, path, env, log, args.settle, args.timeout)
                samples[name].append(result)
                if args.verbose:
                    print(f"run {i + 1:2} {name:8} {result[0]:8.1f} ms {result[1] / 1024:8.1f} MiB", flush=True)
    except RunFailed as failure:
        if os.path.exists(log):
            with open(log, errors="replace") as f:
                sys.stderr.write(f.read()[-4000:])
        sys.exit(f"measure.py: {failure}")
    finally:
        server.stop()
        shutil.rmtree(runtime, ignore_errors=True)

    medians = {name: (statistics.median(t for t, _ in s), statistics.median(r for _, r in s) / 1024)
               for name, s in samples.items()}
    own_peak = resource.getrusage(resource.RUSAGE_SELF).ru_maxrss / 1024
    print(f"Start-up in Xvfb, {args.runs} runs of each, alternating; medians")
    print(f"  {first}: {korvane}")
    print(f"  {second}: {bare}")
    print(f"  {'':18} {'exec to map':>12} {'peak RSS':>12}")
    for name, _ in programs:
        time_ms, rss = medians[name]
        spread = [t for t, _ in samples[name]]
        print(f"  {name:18} {time_ms:9.1f} ms {rss:8.1f} MiB   (map time {min(spread):.1f}..{max(spread):.1f} ms)")
    ratio = f"{first} / {second}"
    print(f"  {ratio:18} {medians[first][0] / medians[second][0]:12.3f} "
          f"{medians[first][1] / medians[second][1]:12.3f}")
    # A spawned process's peak RSS counts the spawning process's memory until
    # exec; it only matters if this script were the larger of the two.
    if min(r for s in samples.values() for _, r in s) / 1024 <= own_peak:
        print(f"  warning: a peak RSS is no larger than this script's own ({own_peak:.1f} MiB): it may be "
              "this script's, not the program's")


if __name__ == "__main__":
    main()
