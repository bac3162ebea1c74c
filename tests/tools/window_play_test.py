"""How the window play reads the game's log: which errors fail a session, and which a stopped server explains."""
import tempfile
import types
import unittest
from pathlib import Path

from window_play import Session, log_time, unexplained_errors

URL = "http://127.0.0.1:40123"
STOPPED_AT = "2026-12-29T14:03:07.512"
GONE = "HTTP ERROR Couldn't connect to server http://127.0.0.1:40123/leaderboard/report-v3"


class UnexplainedErrors(unittest.TestCase):
    def test_each_error_fails_but_those_of_the_stopped_server_after_its_stop(self):
        cases = [
            ("a warning", f"2026-12-29T14:03:08.000Z [warning] {GONE}", URL, STOPPED_AT, False),
            ("the word error in a warning", "2026-12-29T14:03:08.000Z [warning] [error] x", URL, STOPPED_AT, False),
            ("the stopped server", f"2026-12-29T14:03:08.000Z [error] {GONE}", URL, STOPPED_AT, False),
            ("in the stop's millisecond", f"2026-12-29T14:03:07.512Z [error] {GONE}", URL, STOPPED_AT, False),
            ("before the stop", f"2026-12-29T14:03:07.511Z [error] {GONE}", URL, STOPPED_AT, True),
            ("a server that was not stopped", f"2026-12-29T14:03:08.000Z [error] {GONE}", URL, None, True),
            ("no server", f"2026-12-29T14:03:08.000Z [error] {GONE}", None, None, True),
            ("another server", f"2026-12-29T14:03:08.000Z [error] {GONE}".replace("40123", "40124"), URL,
             STOPPED_AT, True),
            ("another request", f"2026-12-29T14:03:08.000Z [error] {GONE}".replace("report-v3", "scores"), URL,
             STOPPED_AT, True),
            ("another failure", f"2026-12-29T14:03:08.000Z [error] {GONE}".replace("Couldn't connect", "Timeout"),
             URL, STOPPED_AT, True),
            ("a message that goes on", f"2026-12-29T14:03:08.000Z [error] {GONE}\nand something else", URL,
             STOPPED_AT, True),
            ("a planted error", "2026-12-29T14:03:08.000Z [error] Drawing the Image of /Canvas: planted", URL,
             STOPPED_AT, True),
        ]
        for name, log, url, stopped_at, fails in cases:
            with self.subTest(name):
                errors = unexplained_errors([log], url, stopped_at)
                self.assertEqual(errors, [log.split(" ", 1)[0] + log.split("]", 1)[1]] if fails else [])

    def test_the_stop_is_written_as_the_log_writes_its_time(self):
        self.assertEqual(log_time(1798552987.5129), STOPPED_AT)


class LoggedErrors(unittest.TestCase):
    def test_the_log_begun_again_and_standard_error_are_read_and_an_error_in_both_counts_once(self):
        with tempfile.TemporaryDirectory() as home:
            folder = Path(home, "brontel")
            folder.mkdir()
            (folder / "brontel.log.old").write_text(
                "2026-12-29T14:01:00.000Z [error] The store's ledger cannot be read: planted\n")
            (folder / "brontel.log").write_text(
                "2026-12-29T14:02:00.000Z [warning] slow\n"
                f"2026-12-29T14:04:00.000Z [error] {GONE}\n"
                "2026-12-29T14:05:00.000Z [error] Drawing the Image of /Canvas: planted\n"
                "  at the second line\n")
            Path(home, "log").write_text(
                "ALSA lib pcm.c:2666:(snd_pcm_open_noupdate) Unknown PCM default\n"
                "2026-12-29T14:05:00.000Z [error] Drawing the Image of /Canvas: planted\n"
                "2026-12-29T14:06:00.000Z [error] Before the world: planted\n")
            session = Session(None, home, None, types.SimpleNamespace(url=URL))
            session.server_stopped_at = STOPPED_AT
            self.assertEqual(session.logged_errors(), [
                "2026-12-29T14:01:00.000Z The store's ledger cannot be read: planted",
                "2026-12-29T14:05:00.000Z Drawing the Image of /Canvas: planted\n  at the second line",
                "2026-12-29T14:06:00.000Z Before the world: planted",
            ])


if __name__ == "__main__":
    unittest.main()
