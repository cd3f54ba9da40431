"""Remakes levels/tuning.csv from the bot's play, and checks it on other seeds.

    tune.py [NAME...] [--all] [--jobs N] [--runs N]      measure the levels that have changed, or those named, or all
    tune.py --check [--jobs N] [--runs N]                play the baked levels, report each band and plot the curve

Each run is played with moves to spare, so it tells how many it needed, and thereby how it ends with any number.
"""

import argparse
import csv
import os
import subprocess
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor, as_completed
from dataclasses import dataclass, replace
from pathlib import Path

import curve
from bake_levels import level_files, write_files
from catalogue import SOURCES, Catalogue, is_challenge, number_of
from generator import PRESSURES

TUNING_SEED, CHECKING_SEED = 1000, 5000
FEWEST_MOVES, MOST_MOVES = 15, 45
COMFORTABLE_MOVES = range(20, 41)  # generated levels are pressed into these; a skilled player gets five fewer
AMPLE_MOVES = 50
SKILLED_HANDICAP = 5
LOWEST_WINS = 20  # percent
PROBE_RUNS = 5  # enough to tell that a level is far off
MOST_TAKES = 12


@dataclass
class Run:
    result: str
    moves: int
    score: int
    stars: int

    def wins_within(self, moves):
        return self.result == "won" and self.moves <= moves


class Bot:
    def __init__(self, playtest):
        self.playtest = playtest

    def play(self, name, seed, runs, *options):
        command = [self.playtest, "levels", f"{number_of(name)}-{number_of(name)}", "--seed", seed, "--runs", runs,
                   *options] + ["--challenge"] * is_challenge(name)
        lines = subprocess.run(list(map(str, command)), stdout=subprocess.PIPE, text=True, check=False).stdout
        played = [Run(row["result"], int(row["moves_used"]), int(row["score"]), int(row["stars"]))
                  for row in csv.DictReader(lines.splitlines())]
        if len(played) != runs:
            raise RuntimeError(f"the bot did not finish level {name}")
        return played

    def measure(self, level, tuning, first, count, until_goal=True):
        """Runs up to the goal with moves to spare, or to the end, bonus sweep and all, with the level's own moves."""
        moves, options = (AMPLE_MOVES, ["--until-goal"]) if until_goal else (tuning.moves, [])
        with tempfile.TemporaryDirectory() as folder:
            write_files(Path(folder), level_files(level, replace(tuning, moves=moves)))
            runs = self.play(tuning.name, TUNING_SEED + first, count, *options, "--resources", folder)
        if any(run.result == "error" for run in runs):
            raise RuntimeError(f"the game failed in level {tuning.name}")
        return runs


def win_percent(runs, moves):
    return 100 * sum(run.wins_within(moves) for run in runs) / len(runs)


def moves_for(runs, aim):
    """The moves that win aim percent of further runs: the k-th shortest of n is beaten by k in n + 1."""
    needs = sorted(run.moves if run.result == "won" else AMPLE_MOVES + 10 for run in runs)
    rank = min(max(aim / 100 * (len(needs) + 1) - 1, 0), len(needs) - 1)
    lower, upper = needs[int(rank)], needs[min(int(rank) + 1, len(needs) - 1)]
    return int(lower + (upper - lower) * (rank % 1))


def star_scores(played, runs, moves):
    """One star for any likely win, two for the better two thirds, three for the best third.

    played are whole games with the level's moves, whose scores count the bonus sweep as it falls on that board; runs
    are those that measured the moves."""
    scores = sorted(run.score for run in played if run.result == "won")
    if not scores:
        raise RuntimeError("no game with the level's own moves was won")
    # The lowest score is that of a win with the last move, played as poorly as the poorest run.
    one = min(scores[0], moves * min(run.score // run.moves for run in runs)) * 8 // 1000
    two = max(one + 1, scores[len(scores) // 3] // 100 - 1)
    three = max(two + 1, (scores[len(scores) * 2 // 3] + scores[(len(scores) * 2 - 1) // 3]) // 200)
    return {"star1": one * 100, "star2": two * 100, "star3": three * 100}


class Tuner:
    def __init__(self, catalogue, bot, runs):
        self.catalogue, self.bot, self.runs = catalogue, bot, runs
        self.layouts = {}  # to the level that has it

    def is_current(self, tuning):
        level = self.catalogue.build(tuning)
        return self.claim(level, tuning) and level.digest() == tuning.digest

    def claim(self, level, tuning):
        return self.layouts.setdefault(level.layout(), tuning.name) == tuning.name

    def run_count(self, name):
        """More for the levels that every player sees, and for those that few runs win."""
        return self.runs * (3 if is_challenge(name) or number_of(name) <= 100 else 1)

    def tune(self, tuning):
        if self.catalogue.is_drawn(tuning.name):
            level = self.catalogue.build(tuning)
            return self.settled(tuning, level, self.bot.measure(level, tuning, 0, self.run_count(tuning.name)))
        for take in range(tuning.take, tuning.take + MOST_TAKES):
            if tuned := self.press(replace(tuning, take=take)):
                return tuned
        raise RuntimeError(f"no layout of level {tuning.name} can be tuned")

    def settled(self, tuning, level, runs):
        moves = min(max(moves_for(runs, curve.aim(tuning.name)), FEWEST_MOVES), MOST_MOVES)
        while win_percent(runs, moves) < LOWEST_WINS:
            moves += 1
            if moves > MOST_MOVES:
                raise RuntimeError(f"level {tuning.name} is too hard")
        tuned = replace(tuning, moves=moves, wins=round(win_percent(runs, moves)), runs=len(runs), digest=level.digest())
        played = self.bot.measure(level, tuned, 0, len(runs), until_goal=False)
        return replace(tuned, **star_scores(played, runs, moves))

    def press(self, tuning):
        """Seeks the pressure at which the level needs a comfortable number of moves. None if there is none."""
        aim, lowest, highest = curve.aim(tuning.name), 0, len(PRESSURES) - 1
        while lowest <= highest:
            level = self.catalogue.build(tuning)
            runs = self.bot.measure(level, tuning, 0, PROBE_RUNS) if self.claim(level, tuning) else []
            if runs and moves_for(runs, aim) in COMFORTABLE_MOVES:
                runs += self.bot.measure(level, tuning, PROBE_RUNS, self.run_count(tuning.name) - PROBE_RUNS)
            if not runs or any(run.result == "stuck" for run in runs):
                return None

            moves = moves_for(runs, aim)
            if len(runs) > PROBE_RUNS and COMFORTABLE_MOVES.start <= moves <= MOST_MOVES:
                if win_percent(runs, moves - SKILLED_HANDICAP) > 0:
                    return self.settled(tuning, level, runs)
            if moves < COMFORTABLE_MOVES.stop:
                lowest = tuning.pressure + 1
                wanted = lowest + (moves < FEWEST_MOVES)
            else:
                highest = tuning.pressure - 1
                wanted = highest - (moves > AMPLE_MOVES)
            tuning = replace(tuning, pressure=min(max(wanted, lowest), highest))
        return None


def tune(catalogue, bot, options):
    tuner = Tuner(catalogue, bot, options.runs)
    stale = [name for name, tuning in catalogue.tunings.items() if not tuner.is_current(tuning) or options.all]
    failures = 0
    with ThreadPoolExecutor(options.jobs) as pool:
        jobs = [pool.submit(tuner.tune, catalogue.tunings[name]) for name in options.names or stale]
        for done, job in enumerate(as_completed(jobs), 1):
            if job.exception():
                print(f"tune: {job.exception()}", file=sys.stderr)
                failures += 1
                continue
            tuning = catalogue.tunings[job.result().name] = job.result()
            catalogue.save_tunings()  # so that an interrupted run loses nothing
            print(f"{done}/{len(jobs)} level {tuning.name}: {tuning.moves} moves win {tuning.wins}%", flush=True)
    return failures


def check(catalogue, bot, options):
    def play(name):
        runs = bot.play(name, CHECKING_SEED, options.runs)
        sample = list(runs)
        while len(runs) < 30 and not any(run.result == "won" for run in runs):
            runs += bot.play(name, CHECKING_SEED + len(runs), 1)
        return sample, runs

    with ThreadPoolExecutor(options.jobs) as pool:
        played = dict(zip(catalogue.names, pool.map(play, catalogue.names)))
    faults = [f"level {name}: {result}" for name, (_, runs) in played.items()
              for result in {run.result for run in runs} - {"won", "lost"}]
    faults += [f"level {name}: never won" for name, (_, runs) in played.items() if not win_percent(runs, MOST_MOVES)]

    wins = {name: win_percent(sample, MOST_MOVES) for name, (sample, _) in played.items()}
    for band in curve.BANDS:
        runs = [run for name in band.names for run in played[name][0]]
        stars = [run.stars for run in runs if run.result == "won"]
        percent = win_percent(runs, MOST_MOVES)
        print(f"{band.title}: {percent:.1f}% of {len(runs)} runs won (aim {band.aim}%); wins by stars:",
              *(f"{100 * stars.count(count) / max(1, len(stars)):.1f}%" for count in range(4)))
        if abs(percent - band.aim) > curve.TOLERANCE:
            faults.append(f"{band.title}: off its aim")
    (SOURCES.parent / "docs/difficulty.svg").write_text(curve.plot(wins), encoding="utf-8")
    for fault in faults:
        print(fault, file=sys.stderr)
    return len(faults)


def main():
    parser = argparse.ArgumentParser(description="Sets each level's moves and stars from the bot's play.")
    parser.add_argument("names", nargs="*", metavar="NAME", help="17, or c17 for a challenge level")
    parser.add_argument("--all", action="store_true", help="measure every level, as after a change of the rules")
    parser.add_argument("--check", action="store_true", help="play the baked levels on other seeds instead")
    parser.add_argument("--runs", type=int, default=30, help="of each level (default: 30)")
    parser.add_argument("--jobs", type=int, default=os.cpu_count())
    parser.add_argument("--playtest", type=Path, default=SOURCES.parent / "build/release/playtest")
    options = parser.parse_args()
    sys.exit(1 if (check if options.check else tune)(Catalogue(), Bot(options.playtest), options) else 0)


if __name__ == "__main__":
    main()
