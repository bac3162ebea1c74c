#!/usr/bin/env python3
"""Plays whole sessions of the real window with the mouse, for a build under a sanitizer, and fails on any report.

    tools/window_play.py --game build/tsan/brontel --minutes 5 [--session-minutes 2] [--seed 1] [--server]
        [--earlier N] [--shots FOLDER]

Under xvfb-run, each session starts a game of its own: a new save, or one that brontel-drive has already played some
matches on (--earlier), so that later matches field more troops. It picks cards at random, goes from match to match,
and opens a few screens between them; a session's first match is played to its end and through its results, whatever
the time. Where the game is (the lobby, the results, a popup and what closes it) it reads from the screen report that
the game writes on SIGUSR1, as no pixel can tell it: gold troops may stand where the results show gold.
With --server, every other session plays against a brontel-server, which it stops in the middle of a match. The game
writes what a sanitizer reports into a file, and the run fails if there is one, if the game does not quit cleanly, or
if its log holds an error, but for those that a stopped server causes: its score reports that found no one listening,
once it was gone; and if a session loses its way, when what it waits for never shows, with a picture of where. Run it
in the project's root after `scripts/build.sh release` and a sanitized build of the game.
"""
import argparse
import datetime
import random
import re
import signal
import socket
import subprocess
import sys
import tempfile
import time
from pathlib import Path

from career import Game, play_match
from window_speed import BATTLE_TAB, PLAY, SCREENS, Window, on_a_display

CARDS = [(190, 1020), (540, 1020), (890, 1020)]
# A sanitizer makes the game several times slower: this long for anything to show, and for a whole match.
PATIENCE = 120
LONGEST_MATCH = 600
SERVER = "build/release/brontel-server"


def sanitizer_options(reports):
    """Each sanitizer writes its reports to files that begin with `reports`, and the game goes on after one."""
    leaks, races = Path("cmake/leak_sanitizer.supp").resolve(), Path("cmake/thread_sanitizer.supp").resolve()
    return {
        "ASAN_OPTIONS": f"log_path={reports}",
        "LSAN_OPTIONS": f"suppressions={leaks} print_suppressions=0",
        "UBSAN_OPTIONS": f"log_path={reports} print_stacktrace=1",
        "TSAN_OPTIONS": f"log_path={reports} halt_on_error=0 second_deadlock_stack=1 suppressions={races}",
    }


def free_port():
    with socket.socket() as probe:
        probe.bind(("127.0.0.1", 0))
        return probe.getsockname()[1]


# Every line of the game's log begins with its time in UTC, to the millisecond, and its level. A message of several
# lines goes on in lines of its own.
LOG_LINE = re.compile(r"(\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d\.\d{3})Z \[(info|warning|error)\] (.*)")
# What the game logs of a request to a server that is gone, `{url}` standing for the server's address.
SERVER_GONE = [
    "HTTP ERROR Couldn't connect to server {url}/leaderboard/report-v3",
]


def log_entries(text):
    """(time, level, message) of each entry of a log's text, the time as the log writes it."""
    entries = []
    for line in text.splitlines():
        if found := LOG_LINE.fullmatch(line):
            entries.append(list(found.groups()))
        elif entries:
            entries[-1][2] += "\n" + line
    return [tuple(entry) for entry in entries]


def log_time(moment):
    """A moment, in seconds since the epoch, as the log writes its time."""
    at = datetime.datetime.fromtimestamp(moment, datetime.timezone.utc)
    return at.strftime("%Y-%m-%dT%H:%M:%S.") + f"{at.microsecond // 1000:03}"


def unexplained_errors(texts, server_url=None, server_stopped_at=None):
    """The errors of the logs' texts (the older first) but those of a server stopped at that time, in log_time."""
    gone = {pattern.format(url=server_url) for pattern in SERVER_GONE} if server_stopped_at else set()
    errors = {}
    for text in texts:
        for at, level, message in log_entries(text):
            # A line both in the file and on standard error is one error.
            if level == "error" and not (message in gone and at >= server_stopped_at):
                errors.setdefault((at, message.split("\n")[0]), f"{at}Z {message}")
    return list(errors.values())


class Stuck(Exception):
    """The mouse lost its way: what it waited for never showed. The session ends there, as a player's might."""


class Server:
    def __init__(self, folder):
        self.url = f"http://127.0.0.1:{free_port()}"
        self.process = subprocess.Popen(
            [SERVER, "--data", str(folder), "--listen", self.url.removeprefix("http://"), "--quiet"],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        deadline = time.time() + 30
        while True:
            try:
                socket.create_connection(("127.0.0.1", int(self.url.rsplit(":", 1)[1])), timeout=1).close()
                return
            except OSError:
                if time.time() > deadline:
                    raise SystemExit("brontel-server did not start")
                time.sleep(0.1)

    def stop(self):
        if self.process.poll() is None:
            self.process.kill()
            self.process.wait()


class Session:
    def __init__(self, game, home, chance, server, shots=None):
        self.game, self.home, self.chance, self.server, self.shots = game, Path(home), chance, server, shots
        self.frames = self.seconds = 0
        self.match_seconds = []
        # What each match's way home tapped, or Escape.
        self.ways_home = []
        self.server_stopped_at = None
        self.window = None
        self.stuck = None

    def prepare(self, earlier=None):
        """Plays some matches on the save first, without a window, so many or as the session's chance says."""
        earlier = self.chance.choice([0, 0, 2, 4, 7]) if earlier is None else earlier
        if self.server:
            (self.home / "brontel").mkdir(parents=True)
            (self.home / "brontel/settings.yaml").write_text(f"backendUrl: {self.server.url}\n")
        if earlier:
            driver = Game(f"{self.home}/brontel", seed=self.chance.randrange(1000), start=None,
                          backend=self.server.url if self.server else None)
            for _ in range(earlier):
                play_match(driver, at_random=self.chance.random() < 0.5)
            driver.do("quit")
            driver.process.wait()
        return earlier

    def play(self, seconds, reports):
        environment = sanitizer_options(reports)
        self.window = Window(self.home, environment, game=self.game, log=self.home / "log", patience=PATIENCE)
        self.began = time.time()
        deadline = self.began + seconds
        try:
            self.until(self.window.in_lobby, self.head_home, "the lobby at launch", first_wait=10)
            while time.time() < deadline and self.window.process.poll() is None:
                self.match(deadline)
                if time.time() < deadline:
                    self.look_around()
        except Stuck as stuck:
            self.stuck = str(stuck)
            self.window.picture(self.shots, f"stuck-{self.home.name}")
        faults = self.close()
        # A session that loses its way has played less than it was to, which fails the run as an error does.
        lost = f"it lost its way, as {self.stuck} never showed (see stuck-{self.home.name}.png in {self.shots})"
        return ([lost] if self.stuck else []) + faults

    def match(self, deadline):
        window = self.window
        # The first tap may come before the button listens.
        self.until(lambda: not window.in_lobby(), lambda: window.tap(PLAY), "the match")
        began = time.time()
        stop_server_at = began + 15 if self.server and not self.server_stopped_at else None
        while not window.at_results():
            if time.time() > began + LONGEST_MATCH:
                raise Stuck("the match's end")
            # A session may well end in the middle of a match, but not of its first: the results are played in each.
            if window.process.poll() is not None or (time.time() > deadline and self.match_seconds):
                return
            if stop_server_at and time.time() > stop_server_at:
                self.server_stopped_at = log_time(time.time())
                self.server.stop()
                stop_server_at = None
            window.tap(self.chance.choice(CARDS))
            time.sleep(self.chance.uniform(0.3, 1.5))
        self.match_seconds.append(time.time() - began)
        # Rewards, popups and the trophy road come in their own time, after the results.
        way = []
        self.ways_home.append(way)
        self.until(window.in_lobby, lambda: self.head_home(way), "the lobby after a match")

    def head_home(self, way=None):
        step = self.window.toward_lobby()
        if way is not None:
            way.append(step)
        time.sleep(1)

    def look_around(self):
        for name, place, closes in self.chance.sample(SCREENS, 3):
            self.window.tap(place)
            time.sleep(self.chance.uniform(1, 3))
            if closes:
                self.window.xdotool("key", "--window", self.window.id, "Escape")
                time.sleep(1)
        self.window.tap(BATTLE_TAB)
        self.until(self.window.in_lobby, self.head_home, "the lobby")

    def stop(self):
        """Ends a game that a failure left running."""
        if self.window and self.window.process.poll() is None:
            self.window.process.kill()
            self.window.process.wait()

    def until(self, condition, step, what, first_wait=0):
        deadline = time.time() + PATIENCE
        time.sleep(first_wait if not condition() else 0)
        while not condition():
            if self.window.process.poll() is not None:
                return
            if time.time() > deadline:
                raise Stuck(what)
            step()
            time.sleep(0.5)

    def close(self):
        """The faults of the session: the game's end, and its errors."""
        process = self.window.process
        if process.poll() is None:
            process.send_signal(signal.SIGTERM)
            try:
                process.wait(timeout=PATIENCE)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
                return ["it did not quit within two minutes"]
        self.frames = len(self.window.frame_times()) if self.window.frames.exists() else 0
        self.seconds = time.time() - self.began
        faults = [] if process.returncode == 0 else [f"it ended with status {process.returncode}"]
        return faults + [f"it logged: {error}" for error in self.logged_errors()]

    def logged_errors(self):
        """The game's errors, from its log (which it may have begun again) and from standard error, where it writes
        what comes before and after its world, but those that the stopped server explains."""
        folder = self.home / "brontel"
        logs = [folder / "brontel.log.old", folder / "brontel.log", self.home / "log"]
        texts = [log.read_text(errors="replace") for log in logs if log.exists()]
        return unexplained_errors(texts, self.server and self.server.url, self.server_stopped_at)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--game", default="build/sanitize/brontel")
    parser.add_argument("--minutes", type=float, default=4, help="of play in the window, over all sessions")
    parser.add_argument("--session-minutes", type=float, default=2)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--server", action="store_true", help="every other session against a server that stops")
    parser.add_argument("--earlier", type=int, help="matches played on each save first (by chance: 0, 2, 4 or 7)")
    parser.add_argument("--shots", default="build/window-play",
                        help="a folder for a picture of where a session lost its way (%(default)s)")
    options = parser.parse_args()
    on_a_display(options.shots)
    chance = random.Random(options.seed)
    random.seed(options.seed)  # the driver's picks at random
    faults, played, sessions, finish = [], 0, 0, time.time() + options.minutes * 60
    with tempfile.TemporaryDirectory() as work:
        reports = Path(work) / "report"
        while time.time() < finish - 30 and not faults:
            sessions += 1
            home = Path(work) / f"session{sessions}"
            home.mkdir()
            server = Server(home / "server") if options.server and sessions % 2 == 0 else None
            session = Session(options.game, home, chance, server, options.shots)
            try:
                earlier = session.prepare(options.earlier)
                seconds = min(options.session_minutes * 60, finish - time.time())
                faults += session.play(seconds, reports)
            finally:
                session.stop()
                if server:
                    server.stop()
            played += len(session.match_seconds)
            ways_home = [" then ".join(way) or "no step" for way in session.ways_home]
            print(f"session {sessions}: {earlier} matches played before, {len(session.match_seconds)} in the window"
                  f"{''.join(f', {seconds:.0f} s' for seconds in session.match_seconds)}, "
                  f"{''.join(f'home by {way}, ' for way in ways_home)}"
                  f"{session.frames} frames in {session.seconds:.0f} s"
                  f"{', the server stopped in the first' if session.server_stopped_at else ''}"
                  f"{''.join(f'; {fault}' for fault in faults)}", flush=True)
        found = sorted(Path(work).glob("report*"))
        for report in found:
            print(report.read_text(errors="replace"), file=sys.stderr)
    print(f"{sessions} sessions, {played} matches in the window, {len(found)} sanitizer reports")
    if found or faults:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
