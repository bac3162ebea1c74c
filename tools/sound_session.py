#!/usr/bin/env python3
"""Records what the game gives out over one whole session in the real window, and measures its loudness.

    tools/sound_session.py [--seed 1] [--cards first|middle|last|random] [--keep FILE] [--shots FOLDER]

It plays the session of tools/window_speed.py (every screen of a save with three matches played, the window minimised
for a while, then a whole match) with SDL's disk audio driver, which writes the device's samples to a file as they are
played. `--seed` plays the save's matches on another seed, and `--cards` chooses the cards of the match in the window
(at random on that seed). The stretch from the window's showing to its closing is kept, but for the minimised one, and
build/release/brontel-sound-meter measures it: the whole session, its lobby and its match. The game's frame times carry
its limiter's counts, from which the share of the match that the limiter held more than 1 dB down follows, and the time
it held more than 3 dB down. It fails when a rule is broken. Run it in the project's root after a release build.
"""
import argparse
import random
import subprocess
import tempfile
from pathlib import Path

import window_speed

METER = "build/release/brontel-sound-meter"
SAMPLE_BYTES = 4  # Mono 32-bit float, as the game opens its device.
RATE = 44100
MOST_LIMITED = 0.003  # Of a match's samples, held more than 1 dB down.
MOST_DEEP = 0  # Samples of a match held more than 3 dB down.
CARDS = {"first": 0, "middle": 1, "last": 2}


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--keep", help="a file for the session's samples, raw mono 32-bit float at 44.1 kHz")
    parser.add_argument("--shots", help="a folder for a picture of each screen that it opens")
    parser.add_argument("--seed", type=int, default=1, help="of the save's matches, and of the cards taken at random")
    parser.add_argument("--cards", choices=[*CARDS, "random"], default="first", help="which card the match takes")
    options = parser.parse_args()
    chance = random.Random(options.seed)
    pick = (lambda: chance.randrange(3)) if options.cards == "random" else (lambda: CARDS[options.cards])
    window_speed.on_a_display(options.shots)

    with tempfile.TemporaryDirectory() as home:
        recording = Path(home) / "device.raw"
        # Where the recording had got to at each turn of the session, in samples, and the limiter's counts then.
        marks, limiter = {}, {}

        def mark(what, window):
            marks[what] = recording.stat().st_size // SAMPLE_BYTES if recording.exists() else 0
            counts = window.limiter_counts()
            limiter[what] = counts[-1][1:] if counts else (0, 0, 0)

        window_speed.session(home, options.shots, extra_environment={
            "SDL_AUDIODRIVER": "disk", "SDL_DISKAUDIOFILE": str(recording)}, mark=mark, seed=options.seed, pick=pick)
        samples = recording.read_bytes()

    def cut(begin, end):
        return samples[marks[begin] * SAMPLE_BYTES:marks[end] * SAMPLE_BYTES]

    kept = cut("shown", "minimised") + cut("restored", "closing")
    lobby_seconds = (marks["minimised"] - marks["shown"]) / RATE
    match_from = lobby_seconds + (marks["match began"] - marks["restored"]) / RATE
    match_to = lobby_seconds + (marks["match ended"] - marks["restored"]) / RATE
    left_out = (marks["restored"] - marks["minimised"]) / RATE
    print(f"recorded {len(samples) / SAMPLE_BYTES / RATE:.0f} s; kept {len(kept) / SAMPLE_BYTES / RATE:.0f} s, "
          f"leaving out the first {marks['shown'] / RATE:.1f} s and {left_out:.1f} s minimised")
    with tempfile.NamedTemporaryFile(suffix=".raw", delete=options.keep is None) as file:
        path = options.keep or file.name
        Path(path).write_bytes(kept)
        metered = subprocess.run([METER, "--session", path, "--part", f"the lobby and its screens:0-{lobby_seconds}",
                                  "--part", f"the match:{match_from}-{match_to}"])

    played = limiter["match ended"][0] - limiter["match began"][0]
    held = limiter["match ended"][1] - limiter["match began"][1]
    deep = limiter["match ended"][2] - limiter["match began"][2]
    share = held / played if played else 0
    print(f"the limiter held the match more than 1 dB down in {share:.2%} of its {played / RATE:.0f} s "
          f"(at most {MOST_LIMITED:.1%}), and more than 3 dB down for {deep / RATE * 1000:.0f} ms (at most "
          f"{MOST_DEEP / RATE * 1000:.0f})")
    if not played:
        raise SystemExit("the game's device played nothing during the match")
    if metered.returncode != 0 or share > MOST_LIMITED or deep > MOST_DEEP:
        raise SystemExit(1)


if __name__ == "__main__":
    main()
