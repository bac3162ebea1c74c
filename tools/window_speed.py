#!/usr/bin/env python3
"""Opens the real window at 540 x 960 under xvfb-run, plays it with the mouse, and prints how fast it is.

    tools/window_speed.py [--launches 5] [--skip-match] [--shots FOLDER]

It launches a new save several times (the median time to the lobby's play button), then opens a save with a few
matches played, opens each tab and popup for the first time, measures the processor in the lobby and with the window
unmapped (as minimising does), plays a whole match, and reads the peak memory. The game writes each frame's times to
the file that BRONTEL_FRAME_TIMES names, and on SIGUSR1 what it shows to the one that BRONTEL_SCREEN_REPORT names, from
which the match's end is read: gold troops can stand where the results show gold. Run it in the project's root after a
release build.
"""
import argparse
import ctypes
import json
import os
import signal
import statistics
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from career import Game, dismissal_of, play_match

GAME = "build/release/brontel"
GOLD = (0xFF, 0xC8, 0x3D)
# Places on the 1080 x 1920 screen.
PLAY = (540, 1420)
PLAY_GOLD = (320, 1420)
CARDS = [(190, 1020), (540, 1020), (890, 1020)]
BATTLE_TAB = (540, 1705)
# What to open, in order, where to tap, and whether Escape closes it again.
SCREENS = [
    ("the Shop tab", (108, 1705), False), ("the Troops tab", (324, 1705), False),
    ("a troop of the deck", (157, 402), True),
    ("the Quests tab", (756, 1705), False), ("the lucky draw", (409, 454), True), ("achievements", (671, 454), True),
    ("the tracks", (933, 454), True), ("the gifts", (147, 454), True), ("the season pass", (409, 247), True),
    ("the Ranking tab", (972, 1705), True), ("the Battle tab", BATTLE_TAB, False), ("the deal", (992, 484), True),
    ("settings", (992, 91), True), ("the profile", (272, 91), True), ("the diamonds' shop", (740, 91), False),
]


class Screen:
    """Reads single pixels of a window straight from the X server, which is quick enough to poll every frame."""

    def __init__(self, window):
        self.x11 = ctypes.cdll.LoadLibrary("libX11.so.6")
        self.x11.XOpenDisplay.restype = ctypes.c_void_p
        self.x11.XGetImage.restype = ctypes.c_void_p
        self.x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_int] * 2 + [ctypes.c_uint] * 2 + [
            ctypes.c_ulong, ctypes.c_int]
        self.x11.XFree.argtypes = [ctypes.c_void_p]
        # A window that is not on screen has no pixels to read: the X server's complaint is not fatal here.
        self.ignore = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)(lambda *_: 0)
        self.x11.XSetErrorHandler(self.ignore)
        self.display = self.x11.XOpenDisplay(None)
        self.window = window

    def colour(self, at):
        image = self.x11.XGetImage(self.display, self.window, at[0] // 2, at[1] // 2, 1, 1, (1 << 64) - 1, 2)
        if not image:
            return (0, 0, 0)
        # An XImage begins with four ints and then the pointer to its pixels, here one word of blue, green, red.
        data = ctypes.c_void_p.from_address(image + 16).value
        blue, green, red = ctypes.string_at(data, 3)
        self.x11.XFree(data)
        self.x11.XFree(image)
        return (red, green, blue)

    def shows(self, at, colour):
        return all(abs(a - b) <= 4 for a, b in zip(self.colour(at), colour))


class Window:
    def __init__(self, home, extra_environment=None, game=GAME, log=None, patience=30):
        """`log` names a file for the game's standard error; `patience` is how long the window may take to show."""
        self.frames = Path(home) / "frames.txt"
        self.reports = Path(home) / "screen.json"
        self.patience = patience
        environment = dict(os.environ, XDG_DATA_HOME=str(home), BRONTEL_FRAME_TIMES=str(self.frames),
                           BRONTEL_SCREEN_REPORT=str(self.reports), **(extra_environment or {}))
        self.launched = time.time()
        with open(log or os.devnull, "w") as errors:
            self.process = subprocess.Popen([game], env=environment, stderr=errors)
        found = subprocess.run(["xdotool", "search", "--sync", "--onlyvisible", "--name", "^Brontel$"],
                               capture_output=True, text=True, timeout=patience, check=True)
        self.id = int(found.stdout.split()[0])
        self.screen = Screen(self.id)

    def await_colour(self, places, colour, what, seconds=30):
        deadline = time.time() + seconds
        while time.time() < deadline:
            if all(self.screen.shows(place, colour) for place in places):
                return time.time()
            time.sleep(0.005)
        raise SystemExit(f"{what} never showed")

    def report(self):
        """What the game says it shows, as brontel-drive's `screen` does; None once it has ended, or if it says nothing
        for as long as the window may take to show. It writes that at the end of the frame after a SIGUSR1."""
        self.reports.unlink(missing_ok=True)
        self.process.send_signal(signal.SIGUSR1)
        deadline = time.time() + self.patience
        while not self.reports.exists():
            if self.process.poll() is not None or time.time() > deadline:
                return None
            time.sleep(0.01)
        return json.loads(self.reports.read_text())

    def controls(self):
        """The centre of each control that a finger could hit now, by name, in the order they are drawn."""
        report = self.report() or {"controls": []}
        return {control["name"]: (control["x"] + control["width"] // 2, control["y"] + control["height"] // 2)
                for control in report["controls"]}

    def at_results(self):
        """Whether the match's results show, with the button that leads on."""
        return "ContinueButton" in self.controls()

    def in_lobby(self):
        return "PlayButton" in self.controls()

    def toward_lobby(self):
        """One step home from the results or what shows after them: the results' button, or what closes, claims or
        skips the popup on top (Escape cannot close all of them), or the battle tab, or else Escape. Says which."""
        controls = self.controls()
        for name in ["ContinueButton", dismissal_of(list(controls)), "TabBattle"]:
            if name in controls:
                self.tap(controls[name])
                return name
        self.xdotool("key", "--window", self.id, "Escape")
        return "Escape"

    def xdotool(self, *arguments):
        subprocess.run(["xdotool", *map(str, arguments)], check=True)

    def tap(self, at):
        self.xdotool("mousemove", "--window", self.id, at[0] // 2, at[1] // 2, "mousedown", 1, "sleep", 0.05,
                     "mouseup", 1)

    def frame_times(self):
        """(presented at, in seconds of the wall clock; milliseconds since the frame before) for each frame so far."""
        lines = self.frames.read_text().splitlines()
        return [(float(at) / 1000, float(since)) for at, since, *_ in map(str.split, lines)]

    def limiter_counts(self):
        """(presented at, in seconds; samples the sound device has played; of which the limiter held more than 1 dB
        down; and more than 3 dB) by frame."""
        lines = self.frames.read_text().splitlines()
        return [(float(at) / 1000, int(samples), int(held), int(deep))
                for at, _, _, _, samples, held, deep in map(str.split, lines)]

    def longest_frame(self, after, before=float("inf")):
        return max((since for at, since in self.frame_times() if after <= at <= before), default=0)

    def picture(self, folder, name):
        if folder:
            subprocess.run(["import", "-window", str(self.id), f"{folder}/{name}.png"], check=True)

    def processor(self, seconds):
        """The share of one core that the game used over that many seconds."""
        def ticks():
            fields = Path(f"/proc/{self.process.pid}/stat").read_text().rsplit(")", 1)[1].split()
            return int(fields[11]) + int(fields[12])
        began, at = ticks(), time.time()
        time.sleep(seconds)
        return (ticks() - began) / os.sysconf("SC_CLK_TCK") / (time.time() - at)

    def peak_megabytes(self):
        status = Path(f"/proc/{self.process.pid}/status").read_text()
        return int(next(line.split()[1] for line in status.splitlines() if line.startswith("VmHWM"))) / 1024

    def close(self):
        self.process.terminate()
        self.process.wait(timeout=30)


def launches(count):
    seconds, longest = [], []
    for _ in range(count):
        with tempfile.TemporaryDirectory() as home:
            window = Window(home)
            lobby = window.await_colour([PLAY_GOLD], GOLD, "the play button")
            seconds.append(lobby - window.launched)
            time.sleep(2)
            longest.append(window.longest_frame(0))
            window.close()
    print(f"launch to lobby, new save: median {statistics.median(seconds):.2f} s of "
          f"{', '.join(f'{s:.2f}' for s in seconds)}; longest frame {max(longest):.0f} ms")


def first_opens(window, shots):
    for name, place, closes in SCREENS:
        tapped = time.time()
        window.tap(place)
        time.sleep(2)
        print(f"first opening of {name}: longest frame {window.longest_frame(tapped):.0f} ms")
        window.picture(shots, name.replace(" ", "_"))
        if closes:
            window.xdotool("key", "--window", window.id, "Escape")
            time.sleep(1.5)


def match(window, mark=lambda what: None, pick=lambda: 0):
    """Plays a match to its end, taking the card that `pick` names, 0 to 2, at each deal."""
    window.tap(PLAY)
    began = time.time()
    mark("match began")
    deadline = began + 400
    while not window.at_results():
        if time.time() > deadline:
            raise SystemExit("the match never ended")
        window.tap(CARDS[pick()])
        time.sleep(1)
    ended = time.time()
    mark("match ended")
    frames = [(at, since) for at, since in window.frame_times() if began <= at <= ended]
    # The fewest frames presented in any one second of the match.
    times = [at for at, _ in frames]
    fewest = min(sum(1 for later in times[index:] if later < at + 1) for index, at in enumerate(times)
                 if at + 1 <= ended)
    print(f"a whole match, {ended - began:.0f} s: {len(frames) / (ended - began):.1f} frames a second, "
          f"at least {fewest} in any second; longest frame {max(since for _, since in frames):.0f} ms")


def on_a_display(shots):
    """Starts this program again under xvfb-run if there is no display, and makes the folder for the pictures."""
    if "DISPLAY" not in os.environ:
        os.execvp("xvfb-run", ["xvfb-run", "--auto-servernum", "--server-args=-screen 0 1280x1024x24", sys.executable,
                               *sys.argv])
    if shots:
        os.makedirs(shots, exist_ok=True)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--launches", type=int, default=5)
    parser.add_argument("--skip-match", action="store_true")
    parser.add_argument("--shots", help="a folder for a picture of each screen that it opens")
    options = parser.parse_args()
    on_a_display(options.shots)
    launches(options.launches)
    with tempfile.TemporaryDirectory() as home:
        session(home, options.shots, options.skip_match)


def session(home, shots=None, skip_match=False, extra_environment=None, mark=lambda what, window: None, seed=1,
            pick=lambda: 0):
    """One launch of a save with three matches played: every screen, the minimised window, then a whole match.

    `mark` is told of each turn, with the window: shown, minimised, restored, match began, match ended, closing. The
    save's matches are played on `seed`, and `pick` chooses the cards of the window's match."""
    # A save on today's date, past the first matches' guidance.
    game = Game(f"{home}/brontel", seed=seed, start=None)
    for _ in range(3):
        play_match(game, at_random=False)
    game.do("quit")
    game.process.wait()

    window = Window(home, extra_environment)
    mark("shown", window)
    window.await_colour([PLAY_GOLD], GOLD, "the play button")
    time.sleep(3)
    window.picture(shots, "Lobby")
    print(f"processor in the lobby: {window.processor(10):.0%} of a core")
    first_opens(window, shots)
    window.tap(BATTLE_TAB)
    time.sleep(1)
    mark("minimised", window)
    window.xdotool("windowunmap", window.id)
    time.sleep(1)
    unmapped = time.time()
    share = window.processor(10)
    drawn = sum(1 for at, _ in window.frame_times() if at > unmapped)
    print(f"processor while minimised: {share:.0%} of a core, {drawn} frames drawn")
    window.xdotool("windowmap", "--sync", window.id)
    mark("restored", window)
    time.sleep(2)
    if not skip_match:
        match(window, lambda what: mark(what, window), pick)
        window.picture(shots, "Result")
    print(f"peak memory: {window.peak_megabytes():.0f} MB")
    mark("closing", window)
    window.close()

if __name__ == "__main__":
    main()
