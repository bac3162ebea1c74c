#!/usr/bin/env python3
"""Plays matches from a new save through brontel-drive, as a new player would, and prints how that goes.

    tools/career.py --matches 100 --seed 2 [--random]

It upgrades the deck whenever it can pay, and otherwise takes no rewards and buys nothing. Run it in the project's
root.
"""
import argparse
import json
import random
import re
import subprocess
import tempfile
import time
from collections import Counter
from pathlib import Path

# What raising troops by one level multiplies their strength by, roughly. Merging pays less: three troops become one
# that is worth a little more than the three.
LEVEL_GAIN = 1.8
MERGE_GAIN = 1.2


def dismissal_of(names):
    """Of the controls that can be hit now, the one that closes, claims or skips what is on top, if any."""
    # The search for an opponent ends by itself: its close control would only call it off.
    dismissals = [name for name in names if re.search("Close|Claim|Skip", name) and name != "SearchCloseButton"]
    return dismissals[-1] if dismissals else None


class Game:
    def __init__(self, folder, seed, start="2026-01-05T12:00:00", backend=None):
        """With no start, the game's clock is the wall clock; with no backend, the back end is the game's own."""
        command = ["build/release/brontel-drive", "--data", folder, "--seed", str(seed)] + (
            ["--start", start] if start else []) + (["--backend", backend] if backend else [])
        self.process = subprocess.Popen(
            command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.seconds = 0

    def do(self, what, **members):
        print(json.dumps({"do": what, **members}), file=self.process.stdin, flush=True)
        return json.loads(self.process.stdout.readline())

    def wait(self, seconds):
        self.seconds += seconds
        self.do("wait", seconds=seconds)

    def controls(self):
        return [control["name"] for control in self.do("screen")["controls"]]

    def reach(self, *goals):
        """Waits for one of the controls, dismissing whatever is in the way."""
        for _ in range(300):
            names = self.controls()
            if found := [goal for goal in goals if goal in names]:
                return found[0]
            if dismissal := dismissal_of(names):
                self.do("tap", name=dismissal)
            elif "PlayButton" in goals and "TabBattle" in names:
                self.do("tap", name="TabBattle")
            self.wait(1)
        raise SystemExit(f"Never reached {goals}; the controls are {names}")

    def tap(self, name, then_wait=1):
        self.do("tap", name=self.reach(name))
        self.wait(then_wait)

    def megabytes(self):
        return int(re.search(r"VmRSS:\s+(\d+)", Path(f"/proc/{self.process.pid}/status").read_text())[1]) / 1024


def dealt_cards(screen):
    """Each card's control, troop and effect, read off its face."""
    for card in screen["controls"]:
        if re.fullmatch(r"Card\d", card["name"]):
            troop, *words = [
                label["text"] for label in screen["texts"]
                if 0 <= label["x"] + label["width"] / 2 - card["x"] <= card["width"]
                and 0 <= label["y"] + label["height"] / 2 - card["y"] <= card["height"]]
            yield card["name"], troop, " ".join(words)


def army_after(army, troop, effect):
    """The army is counted by troop and level, in units of one adding card."""
    army = army.copy()
    if "Add" in effect:
        army[troop, 1] += 1
        return army
    level = int(re.search(r"level (\d)", effect)[1]) - ("Every" in effect)
    if "Double" in effect:
        army[troop, level] *= 2
    else:
        army[troop, level + 1] += army.pop((troop, level), 0) * (MERGE_GAIN if "Every" in effect else LEVEL_GAIN)
    return army


def play_match(game, at_random):
    """Whether the match was won, and against whom."""
    game.tap("PlayButton")
    opponent = game.do("state").get("opponentId")
    army = Counter()
    while game.reach("Card0", "ContinueButton") == "Card0":
        choices = [(name, army_after(army, troop, effect)) for name, troop, effect in dealt_cards(game.do("screen"))]
        random.shuffle(choices)
        name, army = choices[0] if at_random else max(choices, key=lambda choice: choice[1].total())
        game.tap(name)
    won = "Win" in game.do("screen")["views"]
    game.tap("ContinueButton", then_wait=6)
    return won, opponent


def deck_levels(game):
    return sum(troop["level"] for troop in game.do("state")["deck"])


def trophy_marks():
    """The trophies at which the trophy road gives a troop or a milestone's reward."""
    road = Path("assets/GameAssets/balance/trophy_road.yaml").read_text()
    return sorted({int(trophies) for trophies in re.findall(r"(?:Trophy|To): (\d+)", road)})


def upgrade_deck(game):
    """Upgrades what it can pay for, and says whether it could."""
    levels = deck_levels(game)
    game.reach("TabCollection")
    game.wait(3)
    game.tap("TabCollection")
    for place in range(4):
        game.tap(f"Deck{place}")
        if "UpgradeButton" in game.controls():
            game.tap("UpgradeButton", then_wait=2.5)
    return deck_levels(game) > levels


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawTextHelpFormatter)
    parser.add_argument("--matches", type=int, default=30)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--random", action="store_true", help="picks any card, not the one that adds most strength")
    parser.add_argument("--each", action="store_true", help="prints a line for every match")
    options = parser.parse_args()
    random.seed(options.seed)
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as folder:
        game = Game(folder, options.seed)
        wins, opponents = 0, set()
        # A match earns something when it brings an upgrade or a new mark on the trophy road.
        marks, best, waited, longest_wait = trophy_marks(), 0, 0, 0
        for match in range(1, options.matches + 1):
            won, opponent = play_match(game, options.random)
            wins += won
            opponents.add(opponent)
            upgraded = upgrade_deck(game)
            state = game.do("state")
            reached = any(best < mark <= state["elo"] for mark in marks)
            best = max(best, state["elo"])
            waited = 0 if upgraded or reached else waited + 1
            longest_wait = max(longest_wait, waited)
            if options.each:
                print(f"  match {match}: {'won' if won else 'lost'}, against {opponent}, now {state['elo']} trophies"
                      f"{', upgraded' if upgraded else ''}{', reached a mark' if reached else ''}", flush=True)
            if match % 10 == 0 or match == options.matches:
                print(f"match {match}: {wins} wins, {len(opponents)} opponents, {state['elo']} trophies, "
                      f"{state['errors']} errors, {state['nodes']} nodes, {game.megabytes():.1f} MB, "
                      f"at most {longest_wait} matches in a row with nothing new", flush=True)
        game.do("quit")
        game.process.wait()
    print(f"{game.seconds / (time.monotonic() - started):.0f} times as fast as real time")


if __name__ == "__main__":
    main()
