"""How the window's tools read where the game is: the match's end, the way home from it, and a session that loses it."""
import json
import struct
import tempfile
import unittest
import zlib
from pathlib import Path
from unittest import mock

import window_play
from window_speed import GOLD, Screen, Window

FIXTURES = Path(__file__).parent / "fixtures"
# Where the tools once took the UI's gold for the results' Continue button, on the 1080 x 1920 screen.
GOLD_AS_RESULTS = [(280, 1360), (800, 1360)]


def png_pixels(path):
    """The width and the rows of red, green, blue (and alpha) bytes of an 8-bit, non-interlaced PNG."""
    data = Path(path).read_bytes()
    at, chunks, header = 8, b"", None
    while at < len(data):
        length, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + length]
        header = body if kind == b"IHDR" else header
        chunks += body if kind == b"IDAT" else b""
        at += 12 + length
    width, height, depth, colour = struct.unpack(">IIBB", header[:10])
    assert depth == 8 and colour in (2, 6), "an 8-bit RGB or RGBA picture"
    step = 3 if colour == 2 else 4
    raw, rows, above = zlib.decompress(chunks), [], bytearray(width * step)
    for y in range(height):
        begins = y * (width * step + 1)
        kind, line = raw[begins], bytearray(raw[begins + 1:begins + 1 + width * step])
        for x in range(len(line)):
            left, up = line[x - step] if x >= step else 0, above[x]
            corner = above[x - step] if x >= step else 0
            guess = left + up - corner
            nearest = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))[2]
            line[x] = (line[x] + [0, left, up, (left + up) // 2, nearest][kind]) & 0xFF
        rows.append(bytes(line))
        above = line
    return width, step, rows


class PictureScreen(Screen):
    """A saved picture of the 540 x 960 window, read as the window is."""

    def __init__(self, path):
        self.width, self.step, self.rows = png_pixels(path)

    def colour(self, at):
        x, y = at[0] // 2, at[1] // 2
        return tuple(self.rows[y][x * self.step:x * self.step + 3])


class SavedWindow(Window):
    """A window as it once was: its picture, if one was kept, and the game's own report of it."""

    def __init__(self, name):
        picture = FIXTURES / f"{name}.png"
        self.screen = PictureScreen(picture) if picture.exists() else None
        self.saved = json.loads((FIXTURES / f"{name}.json").read_text())
        self.id, self.taps, self.keys = 1, [], []

    def report(self):
        return self.saved

    def tap(self, at):
        self.taps.append(at)

    def xdotool(self, *arguments):
        self.keys.append(arguments[0] + " " + str(arguments[-1]))


class RunningGame:
    """A game that runs until it is sent a signal, and then quits cleanly."""

    returncode = None

    def poll(self):
        return self.returncode

    def send_signal(self, _):
        self.returncode = 0

    def wait(self, timeout=None):
        return self.returncode


class MatchEnd(unittest.TestCase):
    def test_gold_troops_where_the_results_show_gold_are_not_the_results(self):
        # A battle of a save with six matches played, as the game drew it, and its report: gold-armoured knights stand
        # on both points, and the old reading took it for the results.
        window = SavedWindow("gold_troops")
        self.assertTrue(all(window.screen.shows(place, GOLD) for place in GOLD_AS_RESULTS))
        self.assertFalse(window.at_results())
        self.assertFalse(window.in_lobby())

    def test_the_results_are_the_results(self):
        window = SavedWindow("results")
        self.assertTrue(window.at_results())
        self.assertFalse(window.in_lobby())


class WayHome(unittest.TestCase):
    def test_each_step_leads_on_claims_closes_skips_or_goes_back(self):
        cases = [
            ("results", "tap ContinueButton"),
            ("milestone", "tap ClaimButton"),
            ("new_troop", "tap CloseButton"),
            ("advert", "tap AdvertSkipButton"),
            ("shop_tab", "tap TabBattle"),
            ("nothing_to_touch", "key Escape"),
        ]
        for name, step in cases:
            with self.subTest(name):
                window = SavedWindow(name)
                window.toward_lobby()
                controls = {control["name"]: control for control in window.saved["controls"]}
                taps = [f"tap {name}" for name, control in controls.items() for x, y in window.taps
                        if 0 <= x - control["x"] <= control["width"] and 0 <= y - control["y"] <= control["height"]]
                self.assertEqual(taps + window.keys, [step])


class LostWay(unittest.TestCase):
    def test_a_session_that_never_sees_what_it_waits_for_fails_with_a_picture(self):
        with tempfile.TemporaryDirectory() as home:
            window = SavedWindow("milestone")
            window.process = RunningGame()
            window.frames = Path(home, "frames.txt")
            pictures = []
            window.picture = lambda folder, name: pictures.append(f"{folder}/{name}.png")
            # Escape alone never closes the milestone.
            window.toward_lobby = lambda: window.xdotool("key", "Escape")
            session = window_play.Session(None, Path(home, "session1"), None, None, shots="shots")
            with mock.patch.object(window_play, "Window", lambda *_, **__: window), \
                    mock.patch.object(window_play, "PATIENCE", 0.1), mock.patch("time.sleep"):
                faults = session.play(60, Path(home, "report"))
            self.assertEqual(faults, ["it lost its way, as the lobby at launch never showed "
                                      "(see stuck-session1.png in shots)"])
            self.assertEqual(pictures, ["shots/stuck-session1.png"])


if __name__ == "__main__":
    unittest.main()
